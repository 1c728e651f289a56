/*
 * Opens the result page with and without a photo and checks its bindings, its picture, its sounds
 * and what the next button sets off. The fixture puts a recording analysis into the analytics
 * manager before any page opens, so finished missions can be read from a vector. Tests pass the
 * photo as the page data of ShowUI and reach the live view and mediator through the static page
 * record.
 */
#include "core/data/Currency.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "screens/ads/GameSdkCenter.h"
#include "screens/analytics/AnalysisManager.h"
#include "screens/result/ResultMediator.h"
#include "screens/result/ResultView.h"
#include "screens/tips/MakerTipsMediator.h"
#include "tests/screens/PageTest.h"
#include "ui/facade/AppFacade.h"
#include "ui/page/UIManager.h"
#include "world/state/GameData.h"

namespace Kel {

// Writes down the missions reported as finished.
class FinishedMissions : public BaseAnalysis {
  ENG_TYPE(FinishedMissions, BaseAnalysis)

 public:
  std::vector<int> finished;
  // Repeated reports are appended, so the size of the list is the number of reports.
  void LevelComplete(int level, const Args&) override { finished.push_back(level); }
};
ENG_REGISTER(FinishedMissions) {}

namespace {

class ResultScreenTest : public screens_test::PageTest {
 protected:
  void SetUp() override {
    // The base set-up has to run first: the objects created below and the frame at the end use its
    // engine.
    PageTest::SetUp();
    eng::GameObject* sdk = eng::GameObject::Create("GameSdkCenter");
    auto* analysis = sdk->AddComponent<AnalysisManager>();
    missions = sdk->AddComponent<FinishedMissions>();
    analysis->analysesList.emplace_back(missions);
    sdk->AddComponent<GameSdkCenter>()->analysisMgr = eng::Ref<AnalysisManager>(analysis);
    engine->RunFrame(0.02);
  }
  // The empty default stands for a page opened without data; the frame afterwards lets the new
  // page update before a test looks at it.
  void Open(std::any data = {}) {
    UIManager::Instance().ShowUI(BaseResultMediator::s_view(), {}, std::move(data), true);
    engine->RunFrame(0.02);
  }
  std::shared_ptr<ResultView> View() const {
    return std::dynamic_pointer_cast<ResultView>(BaseResultMediator::s_view()->view);
  }
  bool Shown() const {
    eng::GameObject* page = BaseResultMediator::s_view()->uiObj.get();
    return page && page->activeInHierarchy();
  }
  // A photo of a toy: a blue disc on a light ground.
  static std::shared_ptr<eng::Texture2D> Photo() {
    auto photo = std::make_shared<eng::Texture2D>(64, 64, eng::TextureFormat::RGBA32, false);
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x) {
        // The disc has radius 22 around (32, 30), so the middle texel (32, 32) is blue, since 4 <
        // 484, and the corners are light.
        const bool disc = (x - 32) * (x - 32) + (y - 30) * (y - 30) < 22 * 22;
        photo->SetPixel(x, y, disc ? eng::Color(0.3f, 0.55f, 0.95f, 1) : eng::Color(0.95f, 0.93f, 0.85f, 1));
      }
    photo->Apply();
    return photo;
  }

  // Not owned: the component belongs to the game object made in SetUp.
  FinishedMissions* missions = nullptr;
};

TEST_F(ResultScreenTest, ThePageBindsEveryElementAndShowsThePhotoItIsGiven) {
  Currency gold;
  gold.gold = 1234;
  // The gold is added before the page opens, because the mediator's m_gold is checked against it;
  // exactly 1234 also needs a balance that starts at zero.
  GameData::Instance().AddCurrency(gold);
  // This pointer keeps the texture alive for the address comparison below.
  const auto photo = Photo();
  Open(photo);
  ASSERT_TRUE(View());
  const ResultView& v = *View();
  const std::pair<const char*, bool> bound[] = {
      {"top", bool(v.m_top)}, {"bottom", bool(v.m_bottom)}, {"left", bool(v.m_left)}, {"right", bool(v.m_right)},
      {"topLeft", bool(v.m_topLeft)}, {"topRight", bool(v.m_topRight)}, {"bottomLeft", bool(v.m_bottomLeft)},
      {"bottomRight", bool(v.m_bottomRight)}, {"center", bool(v.m_center)}, {"img_bg", bool(v.m_img_bg)},
      {"img_win", bool(v.m_img_win)}, {"img_photo_bg", bool(v.m_img_photo_bg)}, {"img_photo", bool(v.m_img_photo)},
      {"btn_next", bool(v.m_btn_next)}, {"img_next", bool(v.m_img_next)},
  };
  for (const auto& [path, found] : bound) EXPECT_TRUE(found) << path;
  EXPECT_FALSE(console.Contains("can't not find"));
  EXPECT_EQ(BaseResultMediator::s_view()->uiObj->transform()->parent(),
            root->GetLayerByIndex(static_cast<int>(UILayer::MidLayer)));
  auto mediator = View()->mediator();
  EXPECT_EQ(mediator->m_gold, 1234);
  EXPECT_EQ(mediator->m_multiple, 1);
  EXPECT_EQ(mediator->m_reward, 50);
  EXPECT_EQ(v.m_img_photo->texture(), photo.get());

  const eng::PixelBuffer& screen = Screen("result");
  const eng::Vector2 centre = CentreOf(v.m_img_photo.get());
  // The middle of the frame shows the middle of the photo, which lies inside the disc.
  const eng::Color disc = screen.GetPixel(int(centre.x), int(centre.y));
  EXPECT_GT(disc.b, 0.8f) << "the photo's blue toy in the frame";
  EXPECT_LT(disc.r, 0.5f);
  const eng::Vector2 next = CentreOf(v.m_btn_next.get());
  // Screen y grows upwards, so a smaller y is lower on the page.
  EXPECT_LT(next.y, centre.y - 250) << "the next button below the photo";
  const eng::Color green = screen.GetPixel(int(next.x) - 150, int(next.y));
  EXPECT_GT(green.g, green.r + 0.2f) << "the green next button";
}

TEST_F(ResultScreenTest, WithoutPageDataThePhotoHasNoTexture) {
  Open();
  EXPECT_EQ(View()->m_img_photo->texture(), nullptr);
  UIManager::Instance().CloseUI(BaseResultMediator::s_view());
  const auto photo = Photo();
  // The data is an eng::Ref here and a shared_ptr in the test above; the page takes both forms.
  Open(eng::Ref<eng::Texture2D>(photo.get()));
  EXPECT_EQ(View()->m_img_photo->texture(), photo.get()) << "a new page for each opening";
}

TEST_F(ResultScreenTest, TheVictorySoundPlaysEachTimeThePageGainsFocus) {
  Open();
  EXPECT_EQ(Played(), std::vector<std::string>{"victory"});
  // A page stacked above it and closed again gives it the focus back.
  UIManager::Instance().ShowUI(MakerTipsMediator::s_view(), {}, {}, true);
  engine->RunFrame(0.02);
  UIManager::Instance().CloseUI(MakerTipsMediator::s_view());
  engine->RunFrame(0.02);
  EXPECT_TRUE(Shown());
  // The list isn't cleared in between: the first entry is from the opening, the second from the
  // focus coming back.
  EXPECT_EQ(Played(), (std::vector<std::string>{"victory", "victory"}));
}

TEST_F(ResultScreenTest, NextClosesThePageReportsTheMissionAndMovesOn) {
  GameData::Instance().SetCurId(7);
  Open();
  std::vector<int> next;
  bool closedFirst = false;
  ObjEvtCallback listener([&](const std::any& payload) {
    next.push_back(std::any_cast<int>(payload));
    // Read while the event is being sent, so it records whether the mediator was already removed
    // by then; a check after the tap couldn't tell the order.
    closedFirst = !AppFacade::Instance()->HasMediator(BaseResultMediator::NameMediator);
  });
  GameCtxEvtManager::AddEvtListener("TryNext", listener);
  Tap(View()->m_btn_next.get());
  // The listener refers to locals of this test, so it must be removed before they go out of scope.
  GameCtxEvtManager::RemoveEvtListener("TryNext", listener);
  // One event with the payload 0, not the current id 7; the cast above would throw on a payload
  // that isn't an int.
  EXPECT_EQ(next, std::vector<int>{0});
  EXPECT_TRUE(closedFirst);
  EXPECT_FALSE(Shown());
  ASSERT_EQ(missions->finished.size(), 1u);
  EXPECT_EQ(Played(), (std::vector<std::string>{"victory", "button"}));
}

}  // namespace
}  // namespace Kel
