// The level helper: the list and finish-button events it publishes, and the texture merge.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/app/ResetCoreServicesForTests.h"
#include "core/events/CrossCtxEvtManager.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Engine.h"
#include "paint/level/LvMgr.h"

namespace Kel {
namespace {

// Records what is published on the two events as it arrives, so the tests compare whole sequences
// and not just the last value.
class LvMgrTest : public ::testing::Test {
 protected:
  LvMgrTest() {
    ResetCoreServicesForTests();
    eng::SceneManager::Get().RegisterScene("main", [](eng::Scene&) { return true; });
    eng::SceneManager::Get().LoadScene("main");
    level = eng::GameObject::Create("Level")->AddComponent<LvMgr>();
    CrossCtxEvtManager::AddEvtListener("showFinish", ObjEvtCallback([this](const std::any& p) {
                                         // The cast throws for any other payload type, so the
                                         // event has to carry exactly a bool. The list event below
                                         // needs a std::string in the same way; a plain character
                                         // pointer would throw.
                                         finishes.push_back(std::any_cast<bool>(p));
                                       }));
    CrossCtxEvtManager::AddEvtListener("showUIList", ObjEvtCallback([this](const std::any& p) {
                                         lists.push_back(std::any_cast<std::string>(p));
                                       }));
  }
  ~LvMgrTest() override { ResetCoreServicesForTests(); }

  static std::shared_ptr<eng::Texture2D> Solid(int w, int h, const eng::Color& c) {
    auto t = std::make_shared<eng::Texture2D>(w, h, eng::TextureFormat::RGBA32, false);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) t->SetPixel(x, y, c);
    t->Apply();
    return t;
  }
  // The tolerance of 0.02 is about five 8-bit steps, enough for a value such as 0.5 that has no
  // exact 8-bit form.
  static bool Near(const eng::Color& a, const eng::Color& b) {
    return std::fabs(a.r - b.r) < 0.02f && std::fabs(a.g - b.g) < 0.02f && std::fabs(a.b - b.b) < 0.02f &&
           std::fabs(a.a - b.a) < 0.02f;
  }

  eng::Engine engine;
  LvMgr* level = nullptr;
  std::vector<bool> finishes;
  std::vector<std::string> lists;
};

TEST_F(LvMgrTest, TheFinishButtonIsPublishedOnlyWhenItsShownStateChanges) {
  // The rows build on each other: each starts from the shown state the one before has left, so
  // their order matters.
  struct Case {
    const char* what;
    bool val, isReset;
    std::vector<bool> published;
  };
  const Case cases[] = {
      {"shown", true, false, {true}},
      {"shown again", true, false, {}},
      {"shown again with reset", true, true, {true}},
      {"hidden", false, false, {false}},
      {"hidden again", false, false, {}},
  };
  for (const Case& c : cases) {
    finishes.clear();
    // With isReset the state is published even when it has not changed, as in the third row.
    level->ShowFinish(c.val, c.isReset);
    EXPECT_EQ(finishes, c.published) << c.what;
  }
}

TEST_F(LvMgrTest, ATapOrAStepsOwnPublicationIsTheButtonsStateToo) {
  level->ShowFinish(true, false);
  CrossCtxEvtManager::PubEvt("finishClicked", std::any());  // the screen hid the button
  // Drops the first publication, so that only what follows the tap is compared.
  finishes.clear();
  level->ShowFinish(true, false);
  EXPECT_EQ(finishes, std::vector<bool>{true}) << "shown again after the tap hid it";

  CrossCtxEvtManager::PubEvt("showFinish", std::any(false));  // a step hides it directly
  // The fixture hears the event published above as well, so its false is removed before the next
  // call.
  finishes.clear();
  level->ShowFinish(true, false);
  EXPECT_EQ(finishes, std::vector<bool>{true});
  // Leaves the button hidden before the level helper is destroyed.
  level->ShowFinish(false, false);
  finishes.clear();
  eng::Object::DestroyImmediate(level->gameObject());
  CrossCtxEvtManager::PubEvt("finishClicked", std::any());  // nobody left to hear it
  EXPECT_TRUE(finishes.empty());
}

TEST_F(LvMgrTest, ListsOpenByTheirKindAsDecimalTextAndNoneClosesThem) {
  level->PubEvt(EItemType::kModel);
  level->PubEvt(EItemType::kCookieColor);
  level->PubEvt(EItemType::kNone);
  // The numbers are the values of the enumeration, written without padding or name.
  EXPECT_EQ(lists, (std::vector<std::string>{"6", "13", "0"}));
}

TEST_F(LvMgrTest, MergedTexturesStartFromATransparentPictureAtTheFirstTexturesSize) {
  eng::Shader* shader = eng::Shader::Find("Toys/FixTwoTex");
  ASSERT_NE(shader, nullptr);
  auto material = std::make_shared<eng::Material>(shader);
  level->matFixTwoTex = eng::Ref<eng::Material>(material);
  // An empty list gives no texture at all, not an empty one.
  EXPECT_EQ(level->MergerTextureList({}), nullptr);

  // A pooled target that its last user left red.
  eng::RenderTexture* used = eng::RenderTexture::GetTemporary(4, 4, 0, eng::RenderTextureFormat::ARGB32);
  LvMgr::ClearRT(used, eng::Color::red());
  eng::RenderTexture::ReleaseTemporary(used);

  auto halfBlue = Solid(2, 2, eng::Color(0, 0, 1, 0.5f));
  // The null entry is skipped. Half-transparent blue has to keep its alpha of 0.5, which it would
  // lose if it were laid over an opaque ground.
  std::shared_ptr<eng::Texture2D> alone = level->MergerTextureList({halfBlue.get(), nullptr});
  ASSERT_NE(alone, nullptr);
  EXPECT_EQ(alone->width(), 2);
  EXPECT_TRUE(Near(alone->GetPixel(1, 1), eng::Color(0, 0, 1, 0.5f))) << alone->GetPixel(1, 1).ToString();

  auto red = Solid(4, 4, eng::Color::red());
  // The first texture sets the size, so the 2 by 2 blue one is stretched over 4 by 4 texels.
  std::shared_ptr<eng::Texture2D> both = level->MergerTextureList({red.get(), halfBlue.get()});
  ASSERT_NE(both, nullptr);
  EXPECT_EQ(both->width(), 4);
  EXPECT_EQ(both->height(), 4);
  // Half of the blue and half of the red remain, and the alpha is 0.5 + 1 × 0.5 = 1.
  EXPECT_TRUE(Near(both->GetPixel(3, 0), eng::Color(0.5f, 0, 0.5f, 1))) << "blue laid over red at the red's size";
  EXPECT_EQ(eng::RenderTexture::active(), nullptr) << "the active target is given back";
}

}  // namespace
}  // namespace Kel
