/*
 * Exercises the small helpers that screens share: toasts, alerts, rising tips and pictures loaded
 * by name. SetUp opens the package first, as the pages, templates and pictures come from its
 * bundles. The timed parts are driven by running frames for a number of seconds, so the sums of
 * those seconds decide what a test may expect. Alerts and tips are watched through the lists their
 * managers keep, where an entry can outlive what it shows.
 */
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "screens/utils/AlterManager.h"
#include "screens/utils/TipManager.h"
#include "screens/utils/UIUtility.h"
#include "tests/screens/ScreensFixture.h"
#include "ui/page/UI.h"
#include "ui/page/UIManager.h"
#include "ui/screens/Alter.h"
#include "ui/screens/ToastView.h"
#include "ui/view/UITemplates.h"

namespace Kel {
namespace {

class UIUtilitiesTest : public screens_test::ScreensTest {
 protected:
  void SetUp() override { OpenPackage(); }
  // The text the toast page shows, empty when it is not open.
  std::string Toast() const {
    // The toast is looked up in the page record each time. A missing or hidden object, a view of
    // another type and an unset text all count as no toast.
    const auto& info = UI::s_toastView();
    if (!info->uiObj || !info->uiObj->activeInHierarchy()) return "";
    auto view = std::dynamic_pointer_cast<Game::ToastView>(info->view);
    return view && view->m_tipText ? view->m_tipText->text() : "";
  }
  // The pointer is moved first, so that the press lands on the target. Press and release get a
  // frame each, because fed into one frame they might not be seen as two steps of a click.
  void Tap(float x, float y) {
    engine->input().Feed(eng::InputEvent::MouseMove(x, y));
    engine->input().Feed(eng::InputEvent::MouseButtonDown(0));
    engine->RunFrame(0.02);
    engine->input().Feed(eng::InputEvent::MouseButtonUp(0));
    engine->RunFrame(0.02);
  }
};

TEST_F(UIUtilitiesTest, ToastsFollowEachOtherNoCloserThanASecondAndAHalf) {
  UIUtility::ShowToast("第一条", 5);
  EXPECT_EQ(Toast(), "第一条") << "even at the very start of the run";
  // The second toast comes 1.0 s after the first, inside the gap of 1.5 s, and is dropped, not
  // queued. The third comes at 2.0 s and replaces the first, although that one still had time
  // left.
  Frames(1.0);
  UIUtility::ShowToast("第二条", 5);
  EXPECT_EQ(Toast(), "第一条");
  Frames(1.0);
  UIUtility::ShowToast("第三条", 5);
  EXPECT_EQ(Toast(), "第三条");
  const eng::PixelBuffer& screen = Screen("toast");
  EXPECT_LT(screen.GetPixel(150, 667 - 380).r, 0.3f) << "the dark strip beside the text";
  EXPECT_GT(screen.GetPixel(150, 667 - 380).r, 0.05f) << "lighter than the black behind";
  // This empty text falls inside the gap and would be refused anyway. The one after another 1.6 s
  // is past it, so there the emptiness alone must hold it back.
  UIUtility::ShowToast("", 5);
  Frames(1.6);
  UIUtility::ShowToast("", 5);
  EXPECT_EQ(Toast(), "第三条") << "an empty text shows nothing";
  // Together with the 1.6 s before, 5.6 s have passed since the third toast, more than its 5 s. An
  // empty text that had renewed the toast would keep it open here.
  Frames(4);
  EXPECT_EQ(Toast(), "") << "closed after its time";
}

TEST_F(UIUtilitiesTest, AlertsRunTheirActionsAndCloseTogether) {
  AlterManager alerts;
  int deleted = 0, kept = 0;
  alerts.ShowAlter("提示", "确定要把这个玩具送走吗？", [&] { ++deleted; }, [&] { ++kept; }, "送走", "再想想");
  ASSERT_EQ(alerts.alters().size(), 1u);
  // The raw pointer is good while the alert is open. After the answer the test goes back to the
  // list, whose reference then reads as empty.
  Game::Alter* alert = alerts.alters()[0].get();
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(alert->transform()->parent(), root->GetLayerByIndex(2));
  EXPECT_EQ(alert->m_txtTitle->text(), "提示");
  EXPECT_EQ(alert->m_txtCtx->text(), "确定要把这个玩具送走吗？");
  EXPECT_EQ(alert->m_txtSure->text(), "送走");
  EXPECT_EQ(alert->m_txtCancel->text(), "再想想");
  engine->RunFrame(0.02);
  const eng::PixelBuffer& screen = Screen("alert");
  // The confirm button sits right of the cancel button in the panel's bottom row.
  const eng::Vector3 sure = alert->m_btnSure->transform()->position();
  const eng::Vector3 cancel = alert->m_btnCancel->transform()->position();
  EXPECT_GT(sure.x, cancel.x);
  // This is the point (510, 523), the same one that is tapped below, so the colour check also
  // proves that the tap will hit the confirm button.
  const eng::Color sureColour = screen.GetPixel(int(375 + 135), int(667 - 230 + 40 + 46));
  EXPECT_GT(sureColour.g, sureColour.r) << "the green confirm button";
  Tap(375 + 135, 667 - 230 + 40 + 46);  // screen pixels from the bottom left
  EXPECT_EQ(deleted, 1);
  EXPECT_EQ(kept, 0);
  engine->RunFrame(0.02);
  EXPECT_FALSE(alerts.alters()[0]) << "an answered alert closes";

  alerts.ShowAlter("提示", "只能确定", [&] { ++deleted; }, nullptr, "好的", "");
  // The answered alert has left an empty entry at the front, so the new one is taken from the
  // back.
  Game::Alter* single = alerts.alters().back().get();
  EXPECT_FALSE(single->m_btnCancel->gameObject()->activeSelf()) << "a button without an action is hidden";
  EXPECT_TRUE(single->m_btnSure->gameObject()->activeSelf());
  // With this one, CloseAll meets two open alerts and the empty entry of the answered one, and
  // must clear all three.
  alerts.ShowAlter("提示", "另一个", nullptr, nullptr, "", "");
  alerts.CloseAll();
  engine->RunFrame(0.02);
  EXPECT_TRUE(alerts.alters().empty());
  EXPECT_EQ(eng::GameObject::Find("alertView(Clone)"), nullptr);
}

TEST_F(UIUtilitiesTest, TipsRiseFadeAndComeBackToThePool) {
  TipManager& tips = TipManager::Instance();
  eng::GameObject* holder = eng::GameObject::Create("TipHolder");
  eng::GameObject* model = UITemplates::Instantiate("base", "tipItem", holder->transform());
  ASSERT_NE(model, nullptr);
  // Place, parent and inactive state are set on the model before Init, because the pooled tips are
  // expected to start out with them.
  model->transform()->SetLocalPosition({10, 20, 0});
  model->SetActive(false);
  tips.preObj = eng::Ref<eng::GameObject>(model);
  tips.pooledAmount = 3;
  tips.Init();
  ASSERT_EQ(tips.pool().size(), 3u);
  for (const auto& tip : tips.pool()) {
    EXPECT_EQ(tip->transform()->parent(), holder->transform());
    EXPECT_EQ(tip->transform()->localPosition(), eng::Vector3(10, 20, 0));
    EXPECT_FALSE(tip->activeSelf());
  }

  tips.Show("+10");
  eng::GameObject* first = tips.pool()[0].get();
  eng::Text* text = first->GetComponent<eng::Text>();
  EXPECT_TRUE(first->activeSelf());
  EXPECT_EQ(text->text(), "+10");
  Frames(0.5);
  // Half of a one-second rise: y has gone from 20 to 120, and alpha from 1 to 0.5.
  EXPECT_NEAR(first->transform()->localPosition().y, 120, 1.0f) << "halfway up, linear";
  EXPECT_NEAR(text->color().a, 0.5f, 0.02f);
  // One of the three tips is still rising. "+20" and "+30" take the two idle ones, and "+40" finds
  // none left and makes a fourth.
  for (const char* t : {"+20", "+30", "+40"}) tips.Show(t);
  EXPECT_EQ(tips.pool().size(), 4u) << "all busy: the pool grows";
  // 0.5 s and 0.55 s make 1.05 s, just past the first tip's end, while the three later ones are
  // still on their way.
  Frames(0.55);
  EXPECT_FALSE(first->activeSelf());
  EXPECT_EQ(first->transform()->localPosition(), eng::Vector3(10, 20, 0)) << "back where it rose from";
  EXPECT_FLOAT_EQ(text->color().a, 1.0f) << "visible again for its next use";
  EXPECT_EQ(text->text(), "");

  // The later tips have now had 1.55 s, so all four are idle again before the pool is locked.
  Frames(1.0);
  tips.lockPoolSize = true;
  // Five requests meet four idle tips: the fifth is dropped, since a locked pool may not grow.
  for (int i = 0; i < 5; ++i) tips.Show("+1");
  EXPECT_EQ(tips.pool().size(), 4u) << "a locked pool shows nothing more";
  int active = 0;
  for (const auto& tip : tips.pool()) active += tip->activeSelf();
  EXPECT_EQ(active, 4);
}

TEST_F(UIUtilitiesTest, PicturesAreLoadedByName) {
  eng::GameObject* go = eng::GameObject::Create("Picture");
  auto* image = go->AddComponent<eng::Image>();
  UIUtility::LoadSprite(image, "alert_panel", "base", false, true);
  ASSERT_NE(image->sprite(), nullptr);
  EXPECT_EQ(image->sprite()->name(), "alert_panel");
  // A failed load is logged in any case. The fourth argument decides about the picture: false
  // keeps the old one, true clears it.
  UIUtility::LoadSprite(image, "nothing_here", "base", false, true);
  EXPECT_TRUE(console.Contains("找不到图片：nothing_here"));
  EXPECT_EQ(image->sprite()->name(), "alert_panel") << "kept without isUseNull";
  UIUtility::LoadSprite(image, "nothing_here", "base", true, true);
  EXPECT_EQ(image->sprite(), nullptr);

  // An Image can't show a bare texture, so it gets a sprite over the whole 320 by 320 picture,
  // with its pivot in the corner and one pixel per unit. A RawImage takes the texture itself.
  UIUtility::LoadTexture(image, "loading_logo", "Loading", true, true);
  ASSERT_NE(image->sprite(), nullptr);
  EXPECT_EQ(image->sprite()->rect(), eng::Rect(0, 0, 320, 320));
  EXPECT_EQ(image->sprite()->pivot(), eng::Vector2(0, 0));
  EXPECT_FLOAT_EQ(image->sprite()->pixelsPerUnit(), 1.0f);
  auto* raw = go->AddComponent<eng::RawImage>();
  UIUtility::LoadTexture(raw, "loading_logo", "Loading", true, false);
  ASSERT_NE(raw->texture(), nullptr);
  EXPECT_EQ(raw->texture()->width(), 320);
  UIUtility::LoadTexture(raw, "missing", "Loading", true, false);
  EXPECT_EQ(raw->texture(), nullptr);
}

}  // namespace
}  // namespace Kel
