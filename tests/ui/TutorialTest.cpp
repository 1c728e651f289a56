/*
 * Drives the tutorial manager with real touch events and checks when a guide is visible, waiting
 * for its return, or finished. A test builds a scene group whose guides register themselves, then
 * talks to the manager by guide type. Time moves by running engine frames, so a wait is measured
 * in simulated seconds and no test sleeps. The finished marks go through the preferences, which is
 * why one test opens a second engine on the same data folder.
 */
#include <gtest/gtest.h>

#include "engine/prefs/Prefs.h"
#include "tests/ui/UIFrameworkFixture.h"
#include "ui/tutorial/GameTutorialGroup.h"
#include "ui/tutorial/GameTutorialMgr.h"

namespace uitest {
namespace {

using Kel::ETutorialHideType;
using Kel::GameTutorialItem;
using Kel::GameTutorialMgr;

class TutorialTest : public UIFrameworkTest {
 protected:
  // A scene group with one guide per type, made through a template so the group
  // registers its items at creation as a scene's group does.
  eng::GameObject* Group(const std::vector<std::pair<std::string, ETutorialHideType>>& guides) {
    // The template is a local that is let go when Group returns; the tests work on the
    // instantiated copy. The guides are therefore parented and listed before Instantiate, so that
    // the copy has them when it registers.
    auto group = eng::GameObject::CreateDetached("Guides");
    auto* component = group->AddComponent<Kel::GameTutorialGroup>();
    for (const auto& [type, hide] : guides) {
      auto guide = eng::GameObject::CreateDetached(type + "Hand");
      guide->transform()->SetParent(group->transform(), false);
      auto item = std::make_shared<GameTutorialItem>();
      item->gameObject = eng::Ref<eng::GameObject>(guide.get());
      item->TutorialType = type;
      item->DefHideType = hide;
      component->tutorials.push_back(item);
    }
    return eng::GameObject::Instantiate(group.get());
  }
  GameTutorialMgr& mgr() { return *GameTutorialMgr::Instance(); }
  // False for an unregistered type, for an item without its object, and for a hidden guide.
  // activeSelf looks at the guide's own switch and not at its parents.
  bool Visible(const std::string& type) {
    auto item = mgr().GetTutorial(type);
    return item && item->gameObject && item->gameObject->activeSelf();
  }
  // Press and release get a frame of their own so that both phases are seen. A touch therefore
  // also moves the clock on by two frames of 1/60 s.
  void Touch(float x, float y) {
    engine.input().Feed(eng::InputEvent::TouchEvent(0, eng::TouchPhase::Began, x, y));
    Frame();
    engine.input().Feed(eng::InputEvent::TouchEvent(0, eng::TouchPhase::Ended, x, y));
    Frame();
  }
  // Turns seconds into frames of 0.02 s. The added half rounds to the nearest count, since a float
  // product just below a whole number would lose a frame in the cast: 1.9 s gives 95 frames, 0.2 s
  // gives 10.
  void Seconds(float s) { engine.RunFrames(static_cast<int>(s * 50 + 0.5f), 0.02); }
};

TEST_F(TutorialTest, TapHidesAndTheGuideComesBackAfterAPause) {
  Group({{"hand", ETutorialHideType::MouseDown}});
  EXPECT_FALSE(Visible("hand"));  // registration hides the guide
  EXPECT_TRUE(console.Contains("注册引导：hand"));
  // With the type alone, the hide behaviour is the item's DefHideType, as set in Group.
  mgr().ShowTutorial("hand");
  EXPECT_TRUE(Visible("hand"));
  Touch(100, 100);
  EXPECT_FALSE(Visible("hand"));
  EXPECT_TRUE(mgr().IsWaiting("hand"));
  // The two waits bracket the return: still hidden about 1.9 s after the tap, back by about 2.1 s.
  Seconds(1.9f);
  EXPECT_FALSE(Visible("hand"));
  Seconds(0.2f);
  EXPECT_TRUE(Visible("hand"));
  EXPECT_FALSE(mgr().IsWaiting("hand"));
  // A second tap hides the guide again, so the automatic return keeps the hide type.
  Touch(100, 100);
  EXPECT_FALSE(Visible("hand"));
}

TEST_F(TutorialTest, FilterUIIgnoresTapsOnTheUI) {
  Group({{"hint", ETutorialHideType::MouseDownFilterUI}});
  eng::GameObject* canvasRoot = root->GetLayerByIndex(1)->gameObject();
  eng::GameObject* button = eng::GameObject::Create("Button");
  button->transform()->SetParent(canvasRoot->transform(), false);
  eng::RectTransform::Ensure(button)->SetSizeDelta({200, 200});
  button->AddComponent<eng::Image>();
  button->AddComponent<eng::Button>();
  mgr().ShowTutorial("hint");
  Touch(375, 667);  // on the button
  EXPECT_TRUE(Visible("hint"));
  Touch(30, 30);  // on the scene
  EXPECT_FALSE(Visible("hint"));
}

TEST_F(TutorialTest, HoldingThePointerFreezesEveryWait) {
  Group({{"hand", ETutorialHideType::MouseDown}});
  mgr().ShowTutorial("hand");
  Touch(10, 10);
  Seconds(1);
  engine.input().Feed(eng::InputEvent::TouchEvent(0, eng::TouchPhase::Began, 10, 10));
  Frame();
  Seconds(3);  // held: the clock stands still
  // Had the held 3 s counted, the wait would stand at about 4 s and the guide would be back by
  // now. After the release, 1 s + 1.1 s passes the pause of about 2 s.
  EXPECT_FALSE(Visible("hand"));
  engine.input().Feed(eng::InputEvent::TouchEvent(0, eng::TouchPhase::Ended, 10, 10));
  Frame();
  Seconds(1.1f);  // it goes on from where it stopped (the press hid nothing: it was hidden)
  EXPECT_TRUE(Visible("hand"));
}

TEST_F(TutorialTest, FinishedGuidesNeverShowAgainEvenAfterARestart) {
  Group({{"first", ETutorialHideType::MouseDown}, {"second", ETutorialHideType::None}});
  mgr().ShowTutorial("first");
  Touch(1, 1);
  ASSERT_TRUE(mgr().IsWaiting("first"));
  // Finishing a guide that is waiting must also end its wait, or the pending return would bring it
  // back.
  mgr().HideTutorial("first", true, -1, true);
  EXPECT_TRUE(mgr().IsFinished("first"));
  EXPECT_FALSE(mgr().IsWaiting("first"));
  mgr().ShowTutorial("first");
  EXPECT_FALSE(Visible("first"));

  // A guide whose prerequisite is not finished stays hidden but leaves the waits.
  mgr().ShowTutorial("second", ETutorialHideType::MouseDown, true, 5, "");
  // This guide's own hide type is None, so the MouseDown passed with the call is what lets the tap
  // hide it and start the wait checked next.
  Touch(1, 1);
  ASSERT_TRUE(mgr().IsWaiting("second"));
  // "third" was not finished, so the call is refused; "first" was finished above, so the same call
  // with it succeeds.
  mgr().ShowTutorial("second", ETutorialHideType::MouseDown, true, 5, "third");
  EXPECT_FALSE(Visible("second"));
  EXPECT_FALSE(mgr().IsWaiting("second"));
  mgr().ShowTutorial("second", ETutorialHideType::MouseDown, true, 5, "first");
  EXPECT_TRUE(Visible("second"));

  // The finished mark has to be on disk before the second engine reads the folder. "second" was
  // shown but not finished, which shows that the mark belongs to one type.
  engine.prefs().Save();
  eng::Engine restarted(eng::Engine::Options{nullptr, dataFolder});
  EXPECT_TRUE(mgr().IsFinished("first"));
  EXPECT_FALSE(mgr().IsFinished("second"));
}

TEST_F(TutorialTest, RegistrationErrorsAndTheOwnerOfAType) {
  auto& m = mgr();
  m.RegisterTutorial(nullptr);
  EXPECT_TRUE(console.Contains("注册的引导项不能为空！！！"));
  // A new item keeps its default type, which registration treats as no type.
  auto none = std::make_shared<GameTutorialItem>();
  m.RegisterTutorial(none);
  EXPECT_TRUE(console.Contains("注册的引导项类型不能为空！！！"));

  auto first = std::make_shared<GameTutorialItem>();
  first->TutorialType = "tip";
  auto second = std::make_shared<GameTutorialItem>();
  second->TutorialType = "tip";
  m.RegisterTutorial(first);
  m.RegisterTutorial(second);
  EXPECT_TRUE(console.Contains("注册的引导项类型已存在！！！"));
  EXPECT_EQ(m.GetTutorial("tip"), first);
  // Unregistering has to compare the item and not just its type: matching by name would remove the
  // first item here.
  m.UnregisterTutorial(second);  // the refused one leaves; the type stays with the first
  EXPECT_EQ(m.GetTutorial("tip"), first);
  m.UnregisterTutorial(first);
  EXPECT_FALSE(m.HasTutorial("tip"));
  EXPECT_TRUE(console.Contains("注销引导：tip"));
  m.ShowTutorial("tip");
  EXPECT_TRUE(console.Contains("显示的引导项不存在！！！"));
  EXPECT_FALSE(m.HasTutorial("None"));
  EXPECT_FALSE(m.IsFinished(""));
}

TEST_F(TutorialTest, DestroyingTheGroupUnregistersItsGuides) {
  eng::GameObject* group = Group({{"hand", ETutorialHideType::MouseDown}});
  EXPECT_TRUE(mgr().HasTutorial("hand"));
  // DestroyImmediate takes effect before it returns, so the type must be gone without a frame in
  // between.
  eng::Object::DestroyImmediate(group);
  EXPECT_FALSE(mgr().HasTutorial("hand"));
}

}  // namespace
}  // namespace uitest
