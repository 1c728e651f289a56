// Houses: waiting for their ground, bought, built by workers over time, saved, finished.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "engine/console/Console.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/world/SavedValue.h"
#include "tests/world/WorldPackageFixture.h"
#include "ui/widgets/feedback/QvGrey.h"
#include "world/houses/BuiltItem.h"
#include "world/houses/ConstructionItem.h"
#include "world/houses/House.h"
#include "world/houses/HouseUI.h"
#include "world/state/GameData.h"

namespace Kel {
namespace {

using V = eng::Vector2Int;

// Only the toy type and the model are set; the test that uses the record adds its place and target
// cell.
std::shared_ptr<PlayerData> Squishy() {
  auto record = std::make_shared<PlayerData>();
  record->diyType = EPlayerDIYType::KSquishy;
  record->prefabName = "1";
  return record;
}

// Builds a small world in code with one house in it and drives it by frames. The order is fixed:
// open the package, build the map, make the house, begin the world, run a frame. Restart followed
// by StartWorld makes the same house again under the same id, so it meets the state saved before.
class HouseTest : public idle_test::WorldPackageTest {
 protected:
  // A house over the cells x 1..2, y 0..1 of 10 s, costing 20 gold and 5 wood.
  static constexpr const char* kMap[] = {"..g..", ".....", "....."};
  // Two costs for a panel with three slots, so the hiding of a spare slot is covered too.
  const std::vector<RewardItem> kCosts{{EMaterialsType::KGold, 20, 0}, {EMaterialsType::KWood, 5, 0}};

  void StartWorld(bool withPackage = true) {
    if (withPackage) OpenPackage();
    BuildWorld(std::vector<std::string>(std::begin(kMap), std::end(kMap)));
    // The only grass of kMap is at cell (2, 0), inside the house's ground, so this house begins by
    // waiting for it to be cleared.
    house = MakeHouse(eng::Vector3(1.5f, 0, 0.5f), 10, 7);
    BeginWorld();
    engine->RunFrame(1.0 / 60);
  }

  // The house with its model (three stages), site, effect holder and panel, as a scene has it.
  House* MakeHouse(const eng::Vector3& centre, float seconds, int id, bool multi = true) {
    eng::GameObject* go = eng::GameObject::Create("House");
    go->SetActive(false);  // everything wakes together, wired
    go->transform()->SetParent(config->transform(), false);
    go->transform()->SetLocalPosition(centre);
    auto* a = go->AddComponent<HouseAttributes>();
    a->_houseSize = eng::Vector3(1.5f, 1, 1.5f);  // 2 × 2 cells
    a->_costItems = kCosts;
    a->_builtDuration = seconds;
    auto* model = Child(go, "Model")->AddComponent<ConstructionItem>();
    model->_multi = multi;
    // The order of the stages matters: MeshesVisibilityLvl counts them from the first.
    for (int i = 0; i < 3; ++i) model->_meshes.emplace_back(Child(model->gameObject(), "Stage" + std::to_string(i)));
    a->_modelItem = eng::Ref<ConstructionItem>(model);
    eng::GameObject* siteObject = Child(go, "Site");
    auto* site = siteObject->AddComponent<BuiltItem>();
    site->_objBuiltTile = eng::Ref<eng::GameObject>(Child(siteObject, "Tile"));
    site->_fxBuiltEffect = eng::Ref<eng::Transform>(Child(siteObject, "Fx")->transform());
    a->_builtItem = eng::Ref<BuiltItem>(site);
    eng::GameObject* panel = Child(go, "Panel");
    auto* ui = panel->AddComponent<HouseUI>();
    eng::GameObject* buy = Child(panel, "Buy");
    // The panel is given only the root of the slots, so its cost items come from the children made
    // here.
    eng::GameObject* costs = Child(buy, "Costs");
    for (int i = 0; i < 3; ++i) {
      eng::GameObject* slot = Child(costs, "Cost" + std::to_string(i));
      Child(slot, "img_icon")->AddComponent<eng::Image>();
      Child(slot, "lbl_num")->AddComponent<eng::Text>();
    }
    eng::GameObject* button = Child(buy, "btn_buy");
    ui->_btnBuy = eng::Ref<eng::Button>(button->AddComponent<eng::Button>());
    // It sits on the button's own object because Grey() looks for it there.
    button->AddComponent<QvGrey>();
    eng::GameObject* built = Child(panel, "Built");
    ui->_builtSlider = eng::Ref<eng::Slider>(Child(built, "Bar")->AddComponent<eng::Slider>());
    ui->_builtLabel = eng::Ref<eng::Text>(Child(built, "Label")->AddComponent<eng::Text>());
    ui->_buyUI = eng::Ref<eng::GameObject>(buy);
    ui->_costRoot = eng::Ref<eng::Transform>(costs->transform());
    ui->_builtUI = eng::Ref<eng::GameObject>(built);
    a->_houseUI = eng::Ref<HouseUI>(ui);
    auto* h = go->AddComponent<House>();
    // Set while the object is still inactive, so the id is in place when the components wake.
    h->_id = id;
    go->SetActive(true);
    return h;
  }
  // The parent is set before the caller adds components, so nothing under a still inactive house
  // wakes early.
  static eng::GameObject* Child(eng::GameObject* parent, const std::string& name) {
    eng::GameObject* go = eng::GameObject::Create(name);
    go->transform()->SetParent(parent->transform(), false);
    return go;
  }

  // Afterwards house and any worker pointer belong to the world that is gone; StartWorld sets
  // house again, and a test has to make its workers anew.
  void Restart() {
    CloseBundles();
    WorldPackageTest::Restart();
  }

  // These helpers go through house at each call, so they follow the new house after a restart.
  HouseAttributes& A() { return *house->attributes(); }
  HouseData& Data() { return *A().houseData; }
  HouseUI& UI() { return *A()._houseUI; }
  bool PanelShown() { return UI().gameObject()->activeSelf(); }
  bool Grey() { return UI()._btnBuy->GetComponent<QvGrey>()->GetIsGrey(); }
  std::string CostText(int i) { return UI().costItems()[size_t(i)].txtNum->text(); }
  // Calls the click handlers directly, past input and the grey look, so a tap that cannot be paid
  // for still reaches the house, which has to refuse it.
  void TapBuy() { UI()._btnBuy->onClick().Invoke(); }
  GameData& data() { return GameData::Instance(); }
  int Gold() { return data().GetPlayerMaterials(EMaterialsType::KGold, 0); }
  // The saved buildings are objects within an object, with house ids as text keys, so every inner
  // object is searched for the id. A house that is not saved gives a null value; reading a field
  // of that gives null again, and the comparison in the test fails instead of throwing.
  nlohmann::json SavedHouse(int id) {
    const nlohmann::json buildings = idle_test::SavedValue(persistent(), "IdleBuildingsKey");
    for (const auto& [key, value] : buildings.items())
      if (value.is_object())
        for (const auto& [houseId, record] : value.items())
          if (houseId == std::to_string(id)) return record;
    return {};
  }
  // All three must hold: the cell is marked as building ground, workers cannot walk on it, and it
  // points back to this very house. Clearing the grass alone would leave a free cell.
  bool Claimed(int x, int y) {
    return Cell(x, y)->clearItemType == EClearItemType::KBuilding && !plots->IsAreaWalkable(x, y) &&
           Cell(x, y)->Building() == house;
  }

  House* house = nullptr;
};

// One house through three runs of the game: bought and partly built, resumed and finished, then
// loaded as finished. Each restart checks that the saved state, and not the starting state,
// decides what the house does.
TEST_F(HouseTest, AHouseIsBoughtBuiltByWorkersOverTimeAndKeptAcrossARestart) {
  StartWorld();
  EXPECT_EQ(A().MinMapPos, V(1, 0));
  EXPECT_EQ(A().MaxMapPos, V(2, 1));
  EXPECT_EQ(house->CurrentState(), EHouseState::WaitForProgress) << "grass on its ground";
  EXPECT_FALSE(PanelShown());

  // Nobody sends this worker: it finds the grass at (2, 0) by itself, and clearing that is what
  // makes the house ready.
  Player* worker = MakeWorker(4, 1);
  ASSERT_TRUE(FramesUntil([&] { return house->CurrentState() == EHouseState::ReadyToBuilt; }, 15))
      << "ready on the clearing of its last item";
  EXPECT_FALSE(Cell(2, 0)->clearItem);
  EXPECT_TRUE(PanelShown());
  EXPECT_TRUE(UI()._buyUI->activeSelf());
  EXPECT_EQ(CostText(0), "20");
  EXPECT_EQ(CostText(1), "5");
  EXPECT_FALSE(UI().costItems()[2].goItem->activeSelf()) << "two costs, two slots";
  EXPECT_TRUE(Grey()) << "nothing to pay with";
  EXPECT_TRUE(A()._builtItem->_objBuiltTile->activeSelf()) << "the site shows";
  for (int x = 1; x <= 2; ++x)
    for (int y = 0; y <= 1; ++y) EXPECT_TRUE(Claimed(x, y)) << x << "," << y;

  TapBuy();
  EXPECT_EQ(house->CurrentState(), EHouseState::ReadyToBuilt) << "not affordable: nothing happens";
  data().AddPlayerMaterials(EMaterialsType::KGold, 50, 0);
  data().AddPlayerMaterials(EMaterialsType::KWood, 12, 0);
  EXPECT_FALSE(Grey()) << "the panel follows the materials";

  TapBuy();
  TapBuy();  // a second tap of the same frame finds it bought
  EXPECT_EQ(house->CurrentState(), EHouseState::BeingBuilt);
  // 50 less the price of 20. A second payment would have left 10 gold, and 2 wood instead of 7.
  EXPECT_EQ(Gold(), 30) << "paid once";
  EXPECT_EQ(data().WoodNumber(), 7);
  // SaveData has not been called yet, so the purchase itself must have written the record.
  EXPECT_EQ(SavedHouse(7)["isBeingBuilt"], true) << "saved as bought";
  EXPECT_EQ(SavedHouse(7)["builtTime"], 0);
  EXPECT_FALSE(UI()._buyUI->activeSelf());
  EXPECT_TRUE(UI()._builtUI->activeSelf());
  EXPECT_EQ(UI()._builtLabel->text(), "BUILDING... ");

  ASSERT_TRUE(FramesUntil([&] { return worker->CurrentState() == EPlayerState::Built; }, 10))
      << "the worker takes a cell of the house as its job";
  EXPECT_EQ(A().GetBuiltPlayerCount(), 1);
  // Measured from here because the worker may already have built for a moment before the wait
  // ended.
  const float before = Data().builtTime;
  Frames(2);
  EXPECT_NEAR(Data().builtTime - before, 2.1f, 0.05f) << "1.05 s a second with one builder";
  EXPECT_NEAR(UI()._builtSlider->value(), Data().builtTime / 10, 0.01f);
  level->SaveData();
  // Taken with no frame after SaveData, so it equals the stored value.
  const float saved = Data().builtTime;

  Restart();
  StartWorld();
  EXPECT_EQ(house->CurrentState(), EHouseState::BeingBuilt) << "it resumes as it was";
  EXPECT_NEAR(Data().builtTime, saved, 1e-4f);
  EXPECT_EQ(Gold(), 30) << "nothing is paid again";
  Frames(1);
  // The worker from MakeWorker does not come back with the restart, so this second passes with no
  // one at the house.
  EXPECT_NEAR(Data().builtTime, saved, 1e-4f) << "without builders nothing advances";
  EXPECT_TRUE(Claimed(1, 1));

  worker = MakeWorker(4, 2);
  // At most about 7.9 of the 10 s are left, which one builder does in some 7.5 s at 1.05 a second;
  // the rest of the 15 s is for the walk.
  ASSERT_TRUE(FramesUntil([&] { return house->CurrentState() == EHouseState::Avaliable; }, 15));
  EXPECT_TRUE(Data().isBuilted);
  for (const auto& mesh : A()._modelItem->_meshes) EXPECT_TRUE(mesh->activeSelf()) << "a multi model shows all";
  EXPECT_FALSE(A()._builtItem->_objBuiltTile->activeSelf());
  EXPECT_FALSE(PanelShown());
  // The finished house lets its builder go, or the worker could not turn idle below.
  EXPECT_EQ(A().GetBuiltPlayerCount(), 0);
  ASSERT_TRUE(FramesUntil([&] { return worker->CurrentState() == EPlayerState::Idle; }, 1))
      << "nothing left to do";
  level->SaveData();
  EXPECT_EQ(SavedHouse(7)["isBuilted"], true);

  Restart();
  StartWorld();
  EXPECT_EQ(house->CurrentState(), EHouseState::Avaliable);
  EXPECT_TRUE(Claimed(2, 0)) << "its ground stays its own";
}

// With one builder a second adds 1.05 s, with two 1.10 s: the second builder brings another 0.05,
// not a doubled speed.
TEST_F(HouseTest, TwoBuildersBuildFasterAndTheLabelStaysPlain) {
  StartWorld();
  // Clearing the cell makes the house ready within this call; no frame runs before the check.
  Cell(2, 0)->RemoveClearItem(true);  // the ground is cleared
  ASSERT_EQ(house->CurrentState(), EHouseState::ReadyToBuilt);
  // Exactly the price, so the purchase must also work when it leaves nothing over.
  data().AddPlayerMaterials(EMaterialsType::KGold, 20, 0);
  data().AddPlayerMaterials(EMaterialsType::KWood, 5, 0);
  TapBuy();
  ASSERT_EQ(house->CurrentState(), EHouseState::BeingBuilt);
  EXPECT_EQ(Gold(), 0);
  MakeWorker(0, 0, "Left");
  MakeWorker(4, 1, "Right");
  ASSERT_TRUE(FramesUntil([&] { return A().GetBuiltPlayerCount() == 2; }, 10)) << "one on each of two cells";
  const float before = Data().builtTime;
  Frames(1);
  EXPECT_NEAR(Data().builtTime - before, 1.10f, 0.03f);
  EXPECT_EQ(UI()._builtLabel->text(), "BUILDING... ");
}

// The first world serves only to write a worker's record. The second, with the same map and house,
// brings that worker up from the save, so it is in the registry that the house calls from; the
// workers of the other tests come from MakeWorker.
TEST_F(HouseTest, AHouseOnClearGroundIsReadyAtOnceAndAHouseWithoutBuildersCallsTheNearestWorker) {
  OpenPackage();
  BuildWorld({"....g",
              ".....",
              "....."});
  house = MakeHouse(eng::Vector3(1.5f, 0, 0.5f), 10, 8);
  // A worker of the registry, on the map, busy with the grass at the far end.
  BeginWorld();
  auto record = Squishy();
  players->AddPlayerData(record);
  // Filled in after the record was added: the registry shares this object, so Save writes these
  // values too.
  record->isPutOnMap = true;
  record->pos = CellPosition(4, 2);
  record->tarItemIdx = {4, 0};
  players->Save();
  RestartWithPackage();
  BuildWorld({"....g",
              ".....",
              "....."});
  house = MakeHouse(eng::Vector3(1.5f, 0, 0.5f), 10, 8);
  BeginWorld();
  engine->RunFrame(1.0 / 60);
  EXPECT_EQ(house->CurrentState(), EHouseState::ReadyToBuilt) << "straight from Init";
  ASSERT_EQ(players->playersOnMap().size(), 1u);
  Player* worker = players->playersOnMap()[0].get();
  ASSERT_TRUE(FramesUntil([&] { return worker->CurrentState() == EPlayerState::Work; }, 5));
  // Half a second of work on the grass, so that the check for more than 0.4 s below can tell kept
  // work from work started over.
  Frames(0.5);
  data().AddPlayerMaterials(EMaterialsType::KGold, 20, 0);
  data().AddPlayerMaterials(EMaterialsType::KWood, 5, 0);
  TapBuy();
  engine->RunFrame(1.0 / 60);
  // On its way but not yet building: it counts as a builder only once it arrives, which the last
  // wait checks.
  EXPECT_EQ(A().ComingBuiltPlayer.get(), worker) << "called off its grass";
  EXPECT_EQ(worker->TarAreaItem()->Building(), house);
  EXPECT_GT(Cell(4, 0)->clearItem->clearItemData->haveWorkTime, 0.4) << "its work on the grass is kept";
  ASSERT_TRUE(FramesUntil([&] { return A().GetBuiltPlayerCount() == 1; }, 10));
}

TEST_F(HouseTest, AFinishedModelShowsAllItsMeshesOrOnlyTheLastAndAMissingEffectIsLoggedOnce) {
  // Captures from before the house is made, because the effect is missed as the house wakes.
  eng::ConsoleCapture console;
  BuildWorld({"....", "...."});
  house = MakeHouse(eng::Vector3(1.5f, 0, 0.5f), 10, 9, false);  // no package: no effect to load
  int logged = 0;
  for (const auto& line : console.lines()) logged += line.text.find("建造特效加载失败：fx_construct") != std::string::npos;
  EXPECT_EQ(logged, 1);
  ConstructionItem& model = *A()._modelItem;
  // A multi model shows the stages below the level, so level 2 gives the first two. A single one
  // shows just the stage the level ends on: level 1 the first, level 0 none. A level past the end,
  // as 999, counts as the last of the three.
  const struct {
    bool multi;
    int lvl;
    std::vector<bool> shown;
  } cases[] = {{true, 999, {true, true, true}},  {false, 999, {false, false, true}}, {true, 2, {true, true, false}},
               {false, 1, {true, false, false}}, {false, 0, {false, false, false}}};
  for (const auto& c : cases) {
    model._multi = c.multi;
    model.MeshesVisibilityLvl(c.lvl);
    // The message joins its numbers: "09992" means not multi, level 999, mesh 2.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(model._meshes[size_t(i)]->activeSelf(), c.shown[size_t(i)]) << c.multi << c.lvl << i;
  }
  BeginWorld();
  engine->RunFrame(1.0 / 60);
  EXPECT_EQ(house->CurrentState(), EHouseState::ReadyToBuilt) << "it works without the effect";
}

}  // namespace
}  // namespace Kel
