// The squishy model choice on the shipped game scene and level screen: what each pick shows,
// when the player may finish, and what the step hands on, with the shipped models.
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/LoopListView.h"
#include "steps/squishy/StepChooseModel.h"
#include "tests/world/level/GameSceneFixture.h"
#include "world/state/EMaterialsType.h"

namespace Kel {
namespace {

using game_scene_test::GameSceneTest;

// The model choice, then a probe step that says what it was handed.
const char* kChoiceMethod = R"({
  "name": "Squishy",
  "components": [{
    "$type": "StepFlowchart", "IsAutoStartUp": true,
    "Parameters": [{"Type": 7, "Name": "PointOut", "GameObjectValue": {"$ref": "PointOut"}},
                   {"Type": 7, "Name": "PointModel", "GameObjectValue": {"$ref": "PointModel"}},
                   {"Type": 7, "Name": "GoOut"}, {"Type": 7, "Name": "GoModel"}, {"Type": 1, "Name": "ToyType"}],
    "Contents": [
      {"Name": "Choose", "Operations": [{"$type": "StepChooseModel"}], "Wireds": [{"Left": -1, "Right": 0}]},
      {"Name": "Show", "Operations": [{"$type": "ShowModelProbe"}], "Wireds": [{"Left": -1, "Right": 0}]}
    ]
  }],
  "children": [{"name": "PointOut"}, {"name": "PointModel"}]
})";

class ModelChoiceTest : public GameSceneTest {
 protected:
  // The package is built by the test, after it has set its tables.
  void SetUp() override {}
  void StartMethod() {
    squishyMethod = kChoiceMethod;
    GameSceneTest::SetUp();
    if (HasFatalFailure()) return;
    LoadGameScene(3);
    screen = LevelScreen();
    ASSERT_NE(screen, nullptr);
    ProbeLog().clear();
    CrossCtxEvtManager::AddEvtListener("showUIList", lists);
    CrossCtxEvtManager::PubEvt("LoadDiyMethod", std::any(std::string("Squishy")));
    Frame();
    method = level->DiyMethodObject();
    ASSERT_NE(method, nullptr);
    flowchart = method->GetComponent<StepFlowchart>();
    ASSERT_NE(flowchart, nullptr);
  }
  void TearDown() override {
    CrossCtxEvtManager::RemoveEvtListener("showUIList", lists);
    GameSceneTest::TearDown();
  }

  // The name of what stands under the method's child `point` (one object, or "").
  std::string Under(const char* point) const {
    eng::Transform* parent = method->transform()->Find(point);
    if (!parent || parent->childCount() != 1) return parent ? std::to_string(parent->childCount()) + " objects" : "";
    return parent->GetChild(0)->gameObject()->name();
  }
  void Pick(int index) {
    eng::LoopListView* list = screen->view->m_choose_select_icon_item.get();
    Tap(list->GetShownItemByItemIndex(index)->transform()->Find("img_bg")->gameObject()->GetComponent<eng::Image>());
    Frame();  // destruction of what was shown before
  }
  eng::Button* Finish() const { return screen->view->m_btn_finish.get(); }
  bool Handed() const { return flowchart->GetGameObjectParameter("GoModel") || flowchart->GetIntegerParameter("ToyType"); }

  std::vector<std::string> listed;
  ObjEvtCallback lists{[this](const std::any& kind) {
    const auto* text = std::any_cast<std::string>(&kind);
    listed.push_back(text ? *text : "?");
  }};
  std::shared_ptr<LevelMediator> screen;
  eng::GameObject* method = nullptr;
  StepFlowchart* flowchart = nullptr;
};

TEST_F(ModelChoiceTest, EachPickShowsItsModelAndOnlyAnOwnedOneCanBeFinishedAndHandedOn) {
  StartMethod();
  // The list opened and the screen picked its first entry: the bunny in its wrapper.
  EXPECT_EQ(listed, std::vector<std::string>{"6"});
  EXPECT_EQ(Under("PointModel"), "toy_001(Clone)");
  EXPECT_EQ(Under("PointOut"), "die_001(Clone)");
  EXPECT_TRUE(Shown(Finish()));

  Pick(1);
  EXPECT_EQ(Under("PointModel"), "toy_002(Clone)") << "the earlier model is gone";
  EXPECT_EQ(Under("PointOut"), "die_002(Clone)");
  EXPECT_TRUE(Shown(Finish()));
  // The locked star is shown too, but cannot be finished with.
  Pick(2);
  EXPECT_EQ(Under("PointModel"), "toy_003(Clone)");
  EXPECT_FALSE(Shown(Finish()));
  EXPECT_FALSE(Handed()) << "nothing is written before the end";

  // Once the player holds the star it is owned.
  GameData::Instance().AddPlayerMaterials(EMaterialsType::KItemType, 1, 6010);
  Pick(2);
  EXPECT_TRUE(Shown(Finish()));
  Pick(1);
  ProbeLog().clear();
  Tap(Finish());
  EXPECT_EQ(ProbeLog(), std::vector<std::string>{"show begins with toy_002(Clone) of kind 2"});
  eng::GameObject* wrapper = flowchart->GetGameObjectParameter("GoOut");
  ASSERT_NE(wrapper, nullptr);
  EXPECT_EQ(wrapper->name(), "die_002(Clone)");
  EXPECT_EQ(wrapper->transform()->childCount(), 2) << "the two halves the tearing rolls away";
  EXPECT_EQ(listed.back(), "0") << "the list closed";
  EXPECT_FALSE(Shown(screen->view->m_pl_select_icon_item.get()));
}

TEST_F(ModelChoiceTest, AnOwnedModelPickedBeforeALockedOneStaysTheToyKind) {
  StartMethod();
  Pick(1);
  Pick(2);
  ASSERT_FALSE(Shown(Finish()));
  // A finish that reaches the step anyway (the button is hidden) ends it with the owned kitty
  // as its kind, but the star it shows.
  ProbeLog().clear();
  CrossCtxEvtManager::PubEvt("finishClicked", std::any());
  Frame();
  EXPECT_EQ(ProbeLog(), std::vector<std::string>{"show begins with toy_003(Clone) of kind 2"});
}

TEST_F(ModelChoiceTest, TheOneOwnedModelIsTakenWithoutTheList) {
  extraSql = "UPDATE \"item\" SET unlockType = 3 WHERE id = 6002;";
  StartMethod();
  EXPECT_EQ(listed, std::vector<std::string>{"0"}) << "only the closing of a list that never opened";
  EXPECT_EQ(ProbeLog(), std::vector<std::string>{"show begins with toy_001(Clone) of kind 1"});
  EXPECT_EQ(Under("PointOut"), "die_001(Clone)");
  EXPECT_FALSE(Shown(screen->view->m_pl_select_icon_item.get()));
}

TEST_F(ModelChoiceTest, WithNoOwnedModelThePlayerCannotFinish) {
  extraSql = "UPDATE \"item\" SET unlockType = 3 WHERE type = 6;";
  StartMethod();
  EXPECT_EQ(listed, std::vector<std::string>{"6"});
  for (int i : {0, 1, 2}) {
    Pick(i);
    EXPECT_FALSE(Shown(Finish())) << i;
  }
  EXPECT_EQ(Under("PointModel"), "toy_003(Clone)");
  EXPECT_TRUE(ProbeLog().empty()) << "the choice is still running";
}

TEST_F(ModelChoiceTest, AModelWithoutAWrapperKeepsTheWrapperShownBefore) {
  extraSql = "INSERT INTO \"item\" VALUES (6020, 6, 0, 0, '9', 'icon_toy_001');";
  extraFiles = {{"bundles/prop/toy_009.tpl", R"({"name": "toy_009"})"}};
  StartMethod();
  ASSERT_EQ(Under("PointOut"), "die_001(Clone)");
  Pick(3);
  EXPECT_EQ(Under("PointModel"), "toy_009(Clone)");
  EXPECT_EQ(Under("PointOut"), "die_001(Clone)");
  EXPECT_TRUE(console.Contains("could not load res die_009 from prop"));
  // A row whose value is no number shows nothing new and cannot be finished with.
  auto row = std::make_shared<ItemDefine>();
  row->id = 6021;
  row->type = 6;
  row->value = "nine";
  CrossCtxEvtManager::PubEvt("itemSelected", std::any(row));
  Frame();
  EXPECT_EQ(Under("PointModel"), "toy_009(Clone)");
  EXPECT_FALSE(Shown(Finish()));
  EXPECT_TRUE(console.Contains("StepChooseModel: the model row 6021 has no model number: \"nine\""));
}

}  // namespace
}  // namespace Kel
