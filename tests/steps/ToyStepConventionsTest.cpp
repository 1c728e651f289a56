// The conventions of the making steps, on a two-step method in the shipped game scene: the
// level screen and the level helper between the steps, the bus as the steps meet it
// (re-entered from inside a step's beginning and a finish tap), and the named parameters
// that carry the model from one step to the next.
#include "tests/world/level/GameSceneFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/LoopListView.h"
#include "steps/ToyStepParameters.h"
#include "world/state/EMaterialsType.h"

namespace Kel {
namespace {

using game_scene_test::GameSceneTest;

// Runs the "Squishy" method, whose two steps write what happens to them into ProbeLog. A test
// clears the log just before an action and then compares the whole list, so a missing, extra or
// misplaced call fails it.
class ToyStepConventionsTest : public GameSceneTest {
 protected:
  void SetUp() override {
    // Item 6003 is the third entry of the list, index 2, and the player does not own it until a
    // test grants it. The row is set before the base SetUp runs.
    extraSql = "INSERT INTO \"item\" VALUES (6003, 6, 3, 0, '3', 'icon_model_2');";
    GameSceneTest::SetUp();
  }
  void StartMethod() {
    LoadGameScene(3);
    screen = LevelScreen();
    ASSERT_NE(screen, nullptr);
    // Cleared after the scene has loaded and before the event, so the log holds only what starting
    // the method causes.
    ProbeLog().clear();
    CrossCtxEvtManager::PubEvt("LoadDiyMethod", std::any(std::string("Squishy")));
    Frame();
    flowchart = level->DiyMethodObject()->GetComponent<StepFlowchart>();
    ASSERT_NE(flowchart, nullptr);
  }
  eng::Button* Finish() const { return screen->view->m_btn_finish.get(); }

  std::shared_ptr<LevelMediator> screen;
  StepFlowchart* flowchart = nullptr;
};

TEST_F(ToyStepConventionsTest, AStepHearsItsListAtOnceAndTheNextStepNeverHearsTheTapThatEndedIt) {
  StartMethod();
  // The screen selected the first model inside the list's opening, inside the step's
  // beginning, and the step showed the finish button through the helper.
  EXPECT_EQ(ProbeLog(), (std::vector<std::string>{"choose begins", "choose item 6001"}));
  EXPECT_TRUE(Shown(Finish()));

  ProbeLog().clear();
  Tap(Finish());
  // The one tap yields all three lines with no frame in between: the first step ends and the
  // second begins inside the same publish. "show hears the finish" must not appear here, or a
  // single tap would run through both steps. The kind in the last line was handed over in a
  // parameter.
  EXPECT_EQ(ProbeLog(), (std::vector<std::string>{"choose hears the finish", "choose ends",
                                                  "show begins with Model of kind 1"}));
  EXPECT_FALSE(Shown(screen->view->m_pl_select_icon_item.get())) << "the ended step closed its list";
  EXPECT_TRUE(Shown(Finish())) << "the next step shows the button again through the helper";

  ProbeLog().clear();
  Tap(Finish());
  EXPECT_EQ(ProbeLog(), (std::vector<std::string>{"show hears the finish", "show ends"}));
  Frame();
  EXPECT_TRUE(flowchart->IsCompleted());
  EXPECT_FALSE(Shown(Finish()));
}

TEST_F(ToyStepConventionsTest, AnItemThatIsNotOwnedHidesTheFinishButtonAgain) {
  StartMethod();
  ASSERT_TRUE(Shown(Finish()));
  eng::LoopListView* list = screen->view->m_choose_select_icon_item.get();
  // Looks the entry up afresh on each call by its zero-based place in the list, so entry(2) is
  // item 6003. The tap goes to the background image inside the entry, not to its root.
  auto entry = [&](int index) {
    return list->GetShownItemByItemIndex(index)->transform()->Find("img_bg")->gameObject()->GetComponent<eng::Image>();
  };
  Tap(entry(2));
  EXPECT_TRUE(Logged("choose item 6003"));
  EXPECT_FALSE(Shown(Finish())) << "locked: no finishing with it";
  Tap(entry(1));
  EXPECT_TRUE(Shown(Finish()));
  // The grant alone changes nothing that is checked; the entry is tapped again. The button is
  // already showing from entry(1), so the last check proves that this tap does not hide it, as the
  // first tap on 6003 did.
  GameData::Instance().AddPlayerMaterials(EMaterialsType::KItemType, 1, 6003);
  Tap(entry(2));
  EXPECT_TRUE(Shown(Finish())) << "once the player holds it, it is owned";
}

TEST_F(ToyStepConventionsTest, EndingTheMethodWhileAStepWaitsLeavesNoStepOnTheBus) {
  StartMethod();
  // Counted while the first step waits and compared by difference, because other objects may
  // listen to the same events. Exactly one listener of each kind has to go with the method.
  const size_t itemListeners = CrossCtxEvtManager::ObjListenerCount("itemSelected");
  const size_t finishListeners = CrossCtxEvtManager::ObjListenerCount("finishClicked");
  level->ExitDiyMethod();
  EXPECT_EQ(CrossCtxEvtManager::ObjListenerCount("itemSelected"), itemListeners - 1);
  EXPECT_EQ(CrossCtxEvtManager::ObjListenerCount("finishClicked"), finishListeners - 1);
  ProbeLog().clear();
  CrossCtxEvtManager::PubEvt("finishClicked", std::any());
  EXPECT_TRUE(ProbeLog().empty());
}

TEST_F(ToyStepConventionsTest, TheSharedParametersHaveOneTypeInEveryMethod) {
  using Type = StepParameter::ParameterType;
  struct Case {
    const char* name;
    Type type;
  };
  for (const Case& c : {Case{"GoModel", Type::GameObject}, Case{"ToyType", Type::Integer}, Case{"ModelName", Type::String},
                        Case{"endColorTex", Type::Texture}, Case{"TexColor", Type::Texture}, Case{"analyseStr", Type::String},
                        Case{"colorId", Type::Integer}, Case{"isTape", Type::Boolean}, Case{"SoftBody", Type::GameObject}}) {
    const ToyStepParameters::Entry* entry = ToyStepParameters::Find(c.name);
    ASSERT_NE(entry, nullptr) << c.name;
    EXPECT_EQ(entry->type, c.type) << c.name;
  }
  EXPECT_EQ(ToyStepParameters::Find("Cup"), nullptr);

  StartMethod();
  EXPECT_TRUE(ToyStepParameters::Check(*flowchart).empty()) << "the test method agrees with the table";
  // Declares "ToyType" as a String where the table has Integer. The check before this found
  // nothing, so the one problem expected afterwards can only come from this entry, and its text
  // has to quote the name.
  flowchart->Parameters.push_back({});
  flowchart->Parameters.back().Name = "ToyType";
  flowchart->Parameters.back().Type = Type::String;
  const std::vector<std::string> problems = ToyStepParameters::Check(*flowchart);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("\"ToyType\""), std::string::npos) << problems[0];
}

}  // namespace
}  // namespace Kel
