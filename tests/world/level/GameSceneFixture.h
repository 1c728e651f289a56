#pragma once
// The game scene as the game ships it (assets/), plus the making methods and the idle
// screen that the tests bring in place of later ones, built into a package with the
// content builder. The probe steps and stand-ins are registered in GameSceneProbes.cpp,
// which every test program using this header compiles once.
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/data/DataSqlite.h"
#include "core/events/CrossCtxEvtManager.h"
#include "core/sound/SoundMgr.h"
#include "core/events/GameCtxEvtManager.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "paint/level/LvMgr.h"
#include "pkg/vcam/VirtualCamera.h"
#include "screens/level/BaseLevelMediator.h"
#include "screens/level/LevelMediator.h"
#include "screens/level/LevelView.h"
#include "screens/views/GamePageView.h"
#include "stepflow/StepFlowchart.h"
#include "steps/ToyStep.h"
#include "tests/screens/ScreensFixture.h"
#include "tools/ContentBuilder.h"
#include "ui/page/UI.h"
#include "ui/page/UIManager.h"
#include "ui/view/ViewRegistry.h"
#include "world/config/ItemDefine.h"
#include "world/level/ICameraPinch.h"
#include "world/level/IDiyPlayerBoard.h"
#include "world/level/IIdleWorld.h"
#include "world/level/LevelMgr.h"
#include "world/saves/AllBuildingData.h"
#include "world/saves/AllClearItemData.h"
#include "world/saves/AllPlayerData.h"
#include "world/saves/SaveDataMgr.h"
#include "world/state/GameData.h"

namespace Kel {

// What the probes and stand-ins did, in order.
inline std::vector<std::string>& ProbeLog() {
  static std::vector<std::string> log;
  return log;
}
inline void Note(const std::string& line) { ProbeLog().push_back(line); }

// A model choice: opens the model list, takes what the screen selects, shows the finish
// button through the level helper when the item is owned and ends on the finish tap. Its
// end hides the button itself and hands the model and the toy kind on.
class ChooseModelProbe : public ToyStep {
  ENG_TYPE(ChooseModelProbe, ToyStep)

 public:
  std::string Intro() const override { return "选择模型"; }

 protected:
  void OnBegin() override {
    Note("choose begins");
    Listen("itemSelected", [](const std::any& payload) {
      const auto* record = std::any_cast<std::shared_ptr<ItemDefine>>(&payload);
      if (!record || !*record) return;
      Note("choose item " + std::to_string((*record)->id));
      if (LvMgr* level = Level()) level->ShowFinish(IsItemOwned(**record), false);
    });
    Listen("finishClicked", [this](const std::any&) {
      Note("choose hears the finish");
      End(false);
    });
    if (LvMgr* level = Level()) level->PubEvt(EItemType::kModel);
  }
  void OnStepEnd() override {
    Note("choose ends");
    CrossCtxEvtManager::PubEvt("showFinish", std::any(false));  // as some steps do, not through the helper
    if (LvMgr* level = Level()) level->PubEvt(EItemType::kNone);
    StepFlowchart* flowchart = Flowchart();
    eng::Transform* model = flowchart->transform()->Find("Model");
    flowchart->SetGameObjectParameter("GoModel", model ? model->gameObject() : nullptr);
    flowchart->SetIntegerParameter("ToyType", 1);
  }
  void OnSkip() override { Note("choose skipped"); }
};

// The step after it: reads what the choice handed on, shows the finish button again
// through the level helper and ends on the finish tap.
class ShowModelProbe : public ToyStep {
  ENG_TYPE(ShowModelProbe, ToyStep)

 protected:
  void OnBegin() override {
    StepFlowchart* flowchart = Flowchart();
    eng::GameObject* model = flowchart->GetGameObjectParameter("GoModel");
    Note("show begins with " + std::string(model ? model->name() : "nothing") + " of kind " +
         std::to_string(flowchart->GetIntegerParameter("ToyType")));
    Listen("finishClicked", [this](const std::any&) {
      Note("show hears the finish");
      End(false);
    });
    if (LvMgr* level = Level()) level->ShowFinish(true, false);
  }
  void OnStepEnd() override {
    Note("show ends");
    if (LvMgr* level = Level()) level->ShowFinish(false, false);
  }
  void OnSkip() override { Note("show skipped"); }
};

// The squeezing method's only step: waits.
class SqueezeProbe : public ToyStep {
  ENG_TYPE(SqueezeProbe, ToyStep)

 protected:
  void OnBegin() override { Note("squeeze begins"); }
  void OnStepEnd() override { Note("squeeze ends"); }
};


// The board of made toys, as far as the controller and the screen use it.
class BoardStandIn : public eng::Behaviour, public IDiyPlayerBoard {
  ENG_TYPE(BoardStandIn, eng::Behaviour)

 public:
  bool look = false;
  bool hit = false;
  eng::Vector3 arrows{0, 3, 3};
  std::function<void()> pendingBack;

  void Refresh() override { Note("board refresh"); }
  void ForceFocus() override { Note("board focus"); }
  bool IsLook() const override { return look; }
  bool Raycast(const eng::Vector3&) override { return hit; }
  void Back(pkg::vcam::VirtualCamera* vcam, std::function<void()> onComplete) override {
    Note("board back to " + std::string(vcam ? vcam->gameObject()->name() : "nothing"));
    pendingBack = std::move(onComplete);
  }
  void MoveBoard(int direction) override { Note("board move " + std::to_string(direction)); }
  eng::Vector3 GetArrowPosition() const override { return arrows; }
};

// The idle camera's pinch and drag with its drag camera.
class PinchStandIn : public eng::Behaviour, public ICameraPinch {
  ENG_TYPE(PinchStandIn, eng::Behaviour)

 public:
  eng::Vector3 drag{1, 20, 2};
  void ImprisonCamera(bool isShow) override { Note(std::string("pinch ") + (isShow ? "on" : "off")); }
  eng::Vector3 DragCameraPosition() const override { return drag; }
  void SetCameraPos(const eng::Vector3& position) override { drag = position; }
};

// The plots, buildings and workers: their beginnings and saves, each save a changed record.
class WorldStandIn : public IIdleWorld {
 public:
  eng::Component* worker = nullptr;
  int saves = 0;
  bool boxAtGuideCell = false;
  void BeginPlots() override { Note("plots begin"); }
  void BeginBuildings() override { Note("buildings begin"); }
  void BeginWorkers() override { Note("workers begin"); }
  void SaveWorkers() override {
    auto players = std::make_shared<AllPlayerData>();
    players->MaxPlayerId = 1000 + ++saves;
    SaveDataMgr::Instance().Save(SaveDataMgr::IDLE_PLAYERS_KEY, players);
  }
  void SaveBuildings() override {
    SaveDataMgr::Instance().Save(SaveDataMgr::IDLE_BUILDINGS_KEY, std::make_shared<AllBuildingData>());
  }
  void SavePlots() override {
    SaveDataMgr::Instance().Save(SaveDataMgr::CLEAR_ITEMS_KEY, std::make_shared<AllClearItemData>());
  }
  eng::Component* RandomPlayerInMap() override { return worker; }
  bool IsGuideBoxCell(const eng::Vector2Int&) override { return boxAtGuideCell; }
};

class IdleStandInMediator;
// A page standing in for the idle-world screen.
class IdleStandInView : public GamePageView<IdleStandInView, IdleStandInMediator> {
 public:
  static constexpr const char* kFullTypeName = "Kel.IdleStandInView";
  static constexpr const char* AB_NAME = "Level";
  static constexpr const char* VIEW_NAME = "idleStandIn";
  const char* FullTypeName() const override { return kFullTypeName; }
};
class IdleStandInMediator : public GameMediator {
 public:
  explicit IdleStandInMediator(eng::GameObject* page) : GameMediator("IdleStandInMediator", page) {}
  std::shared_ptr<IdleStandInView> view;
};

}  // namespace Kel

namespace game_scene_test {

namespace fs = std::filesystem;

inline void Write(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

inline const char* kSquishyMethod = R"({
  "name": "Squishy",
  "components": [{
    "$type": "StepFlowchart", "IsAutoStartUp": true,
    "Parameters": [{"Type": 7, "Name": "GoModel"}, {"Type": 1, "Name": "ToyType"}],
    "Contents": [
      {"Name": "Choose", "Operations": [{"$type": "ChooseModelProbe"}], "Wireds": [{"Left": -1, "Right": 0}]},
      {"Name": "Show", "Operations": [{"$type": "ShowModelProbe"}], "Wireds": [{"Left": -1, "Right": 0}]}
    ]
  }],
  "children": [{"name": "Model"}]
})";

inline const char* kRavageMethod = R"({
  "name": "Ravage",
  "components": [{
    "$type": "StepFlowchart", "IsAutoStartUp": true,
    "Contents": [{"Name": "Squeeze", "Operations": [{"$type": "SqueezeProbe"}], "Wireds": [{"Left": -1, "Right": 0}]}]
  }]
})";

// The game's content with the test methods under "DiyMethod" and the idle stand-in page.
class GameSceneTest : public screens_test::ScreensTest {
 protected:
  void SetUp() override {
    engine->platform().screen().SetResolution(750, 1334, true);  // the phone's portrait screen
    Kel::ProbeLog().clear();
    Kel::LevelMgr::ResetHooksForTests();
    Kel::BaseLevelMediator::SetLinkedPages({});
    const fs::path sources = folder / "assets";
    fs::create_directories(folder);
    fs::copy(fs::path(TOYS_SOURCE_DIR) / "assets", sources, fs::copy_options::recursive);
    if (!squishyMethod.empty()) Write(sources / "bundles/DiyMethod/Squishy.tpl", squishyMethod);
    for (const auto& [path, text] : extraFiles) Write(sources / path, text);
    if (!shippedRavage) Write(sources / "bundles/DiyMethod/Ravage.tpl", kRavageMethod);
    if (!extraSql.empty()) std::ofstream(sources / "config/item.sql", std::ios::app) << "\n" << extraSql << "\n";
    Write(sources / "bundles/Level/idleStandIn.tpl",
          R"({"name": "idleStandIn", "components": [{"$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1]}]})");
    ASSERT_NO_FATAL_FAILURE(OpenBuiltPackage(sources));
    if (Kel::SoundMgr* sound = Kel::SoundMgr::Instance()) sound->SetSoundEffect(true);
    idleScreen = std::make_shared<Kel::UIInfo>("Level", "idleStandIn", Kel::IdleStandInView::kFullTypeName,
                                               Kel::UI::s_fullWindow);
  }
  void TearDown() override {
    Kel::LevelMgr::ResetHooksForTests();
    Kel::BaseLevelMediator::SetLinkedPages({});
  }

  // The game scene at the player level, with the stand-ins, through its first frame.
  void LoadGameScene(int playerLevel, bool withIdleScreen = true) {
    Kel::GameData::Instance().SetPlayerLevel(playerLevel);
    Kel::LevelMgr::SetIdleWorld(world);
    if (withIdleScreen) Kel::LevelMgr::SetIdleScreen(idleScreen);
    Kel::AssetBundleManager::Instance()->LoadScene("Level", "idle", false);
    level = Kel::LevelMgr::Instance();
    ASSERT_NE(level, nullptr);
    eng::GameObject* standIns = eng::GameObject::Create("StandIns");
    board = standIns->AddComponent<Kel::BoardStandIn>();
    pinch = standIns->AddComponent<Kel::PinchStandIn>();
    level->diyPlayerBoard = eng::Ref<eng::Component>(board);
    level->PinchCameraMove = eng::Ref<eng::Component>(pinch);
    Frame();
  }
  void Frame(double seconds = 1.0 / 60) { engine->RunFrame(seconds); }

  std::shared_ptr<Kel::LevelMediator> LevelScreen() const {
    auto page = Kel::UIManager::Instance().GetUI(Kel::BaseLevelMediator::s_view());
    if (!page || !page->view) return nullptr;
    auto view = std::dynamic_pointer_cast<Kel::LevelView>(page->view);
    return view ? view->mediator() : nullptr;
  }
  bool Open(const std::shared_ptr<Kel::UIInfo>& page) const {
    auto shown = Kel::UIManager::Instance().GetUI(page);
    return shown && shown->uiObj && shown->uiObj->activeInHierarchy();
  }
  static bool Shown(const eng::Component* element) { return element && element->gameObject()->activeInHierarchy(); }

  // A finger's tap on the middle of a UI element, as the player makes it.
  void Tap(const eng::Component* element) {
    ASSERT_TRUE(element && element->gameObject()->activeInHierarchy());
    const eng::Rect r = eng::RectTransformUtility::ScreenBounds(eng::RectTransform::Of(element->gameObject()));
    TapAt(r.center().x, r.center().y);
  }
  // A finger on the phone's screen (pixels, origin bottom-left), one frame per phase.
  void Finger(eng::TouchPhase phase, float x, float y) {
    engine->input().Feed(eng::InputEvent::TouchEvent(0, phase, x, y));
    lastFinger = eng::Vector2(x, y);
    Frame();
  }
  void TapAt(float x, float y) {
    Finger(eng::TouchPhase::Began, x, y);
    Finger(eng::TouchPhase::Ended, x, y);
  }
  // The screen asked the sound manager for the clip (the tests' sound manager has no clips).
  bool AskedForSound(const std::string& clip) const {
    for (const auto& line : console.lines()) {
      const std::string& t = line.text;
      if (t.find("声音文件 " + clip + " 未找到") != std::string::npos) return true;
      if (t.find("cannot play") != std::string::npos && t.size() >= clip.size() &&
          t.compare(t.size() - clip.size(), clip.size(), clip) == 0 && t[t.size() - clip.size() - 1] == ' ')
        return true;
    }
    return false;
  }
  bool Logged(const std::string& line) const {
    for (const std::string& l : Kel::ProbeLog())
      if (l == line) return true;
    return false;
  }

  eng::Vector2 lastFinger;
  // Appended to the shipped tables before the package is built.
  std::string extraSql;
  // Set before SetUp: the game's own squeezing method instead of the one-step test method.
  bool shippedRavage = false;
  // The "Squishy" method the package carries; empty keeps the shipped one.
  std::string squishyMethod = kSquishyMethod;
  // More content files (path below assets/, text), written before the package is built.
  std::vector<std::pair<std::string, std::string>> extraFiles;
  std::shared_ptr<Kel::WorldStandIn> world = std::make_shared<Kel::WorldStandIn>();
  std::shared_ptr<Kel::UIInfo> idleScreen;
  Kel::LevelMgr* level = nullptr;
  Kel::BoardStandIn* board = nullptr;
  Kel::PinchStandIn* pinch = nullptr;
};

}  // namespace game_scene_test
