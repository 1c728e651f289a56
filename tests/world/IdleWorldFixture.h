/*
 * Builds a small grid world out of text rows and drives it frame by frame. BuildWorld creates the
 * managers, the cells and their clearable items; BeginWorld then starts the managers; tests add
 * workers and run frames until something happens. BuildWorld has to come first, because
 * BeginWorld, Cell and CellPosition go through the pointers and rows it stores.
 */
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/LayerMask.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/world/GameStateFixture.h"
#include "world/actors/BuildingMgr.h"
#include "world/level/LevelMgr.h"
#include "world/players/Player.h"
#include "world/players/PlayerMgr.h"
#include "world/plots/AreaItem.h"
#include "world/plots/ClearItem.h"
#include "world/plots/DictionarySerialized.h"
#include "world/plots/PlotAreaConfiguration.h"
#include "world/plots/PlotAreaMgr.h"

namespace idle_test {

// A small idle world built in code from rows of characters (row 0 first, column 0 left):
//   '.' empty cell, 'g' grass, 'w' wood, 's' stone, 'b' reward box, '#' a cell claimed by a
//   building (unwalkable, never a job without a house), ' ' no cell at all.
// Cells stand one unit apart at (x, 0, y) below the world object at `origin`.
struct WorldOptions {
  // Seconds of work for each grass, wood or stone item; reward boxes ignore it and take 0.
  float clearTime = 5;
  eng::Vector3 origin;
  // When false, no LevelMgr is created and the fixture's level pointer stays null.
  bool withLevel = true;

  static WorldOptions ClearTime(float seconds) {
    WorldOptions o;
    o.clearTime = seconds;
    return o;
  }
  static WorldOptions At(const eng::Vector3& origin) {
    WorldOptions o;
    o.origin = origin;
    return o;
  }
};

class IdleWorldTest : public state_test::GameStateTest {
 protected:
  void BuildWorld(const std::vector<std::string>& rows, WorldOptions options = {}) {
    mapRows = rows;
    eng::GameObject* managers = eng::GameObject::Create("Managers");
    if (options.withLevel) level = managers->AddComponent<Kel::LevelMgr>();
    plots = managers->AddComponent<Kel::PlotAreaMgr>();
    buildings = managers->AddComponent<Kel::BuildingMgr>();
    players = managers->AddComponent<Kel::PlayerMgr>();
    eng::GameObject* world = eng::GameObject::Create("World");
    world->transform()->SetPosition(options.origin);
    config = world->AddComponent<Kel::PlotAreaConfiguration>();
    auto* dictionary = world->AddComponent<Kel::DictionarySerialized>();
    // Linked while still empty; the loop below fills the same component, so the configuration sees
    // the cells as they are added.
    config->dictionarySerialized = eng::Ref<Kel::DictionarySerialized>(dictionary);
    int width = 0;
    // The longest row sets the width. A shorter row has no cells at its end, just as if it were
    // padded with spaces: "..." above "....." gives width 5 and leaves (3, 0) and (4, 0) without a
    // cell.
    for (const std::string& r : rows) width = std::max(width, int(r.size()));
    config->plotAreaHorizontalCount = 1;
    config->plotAreaVerticalCount = 1;
    config->areaHorizontalCount = width;
    config->areaVerticalCount = int(rows.size());
    config->areaDistance = 1;
    for (int y = 0; y < int(rows.size()); ++y)
      for (int x = 0; x < int(rows[y].size()); ++x) {
        const char c = rows[y][x];
        if (c == ' ') continue;
        eng::GameObject* cellObject = eng::GameObject::Create("Cell_" + std::to_string(x) + "_" + std::to_string(y));
        // Passing false keeps the local position relative to the world object, so with an origin
        // of (10, 0, 0) the cell (2, 1) stands at (12, 0, 1).
        cellObject->transform()->SetParent(world->transform(), false);
        cellObject->transform()->SetLocalPosition(eng::Vector3(float(x), 0, float(y)));
        auto* cell = cellObject->AddComponent<Kel::AreaItem>();
        cell->areaItemIndex = {x, y};
        cell->clearItemType = TypeOf(c);
        // Empty and building cells carry no item. The others get one covering just that cell,
        // linked both ways: the item lists the cell and the cell refers to the item.
        if (c != '.' && c != '#') {
          eng::GameObject* itemObject = eng::GameObject::Create("Item");
          itemObject->transform()->SetParent(cellObject->transform(), false);
          auto* item = itemObject->AddComponent<Kel::ClearItem>();
          item->clearItemType = cell->clearItemType;
          item->totalClearTime = c == 'b' ? 0 : options.clearTime;
          // The id comes from the indices, so it is unique in the grid and the same each time the
          // rows are built: cell (2, 1) gives "_2_1".
          item->SetItemId("_" + std::to_string(x) + "_" + std::to_string(y));
          item->areaId = {x, y};
          item->areaItemList.emplace_back(cell);
          cell->clearItem = eng::Ref<Kel::ClearItem>(item);
        }
        dictionary->areaItems.emplace_back(cell);
      }
  }

  static Kel::EClearItemType TypeOf(char c) {
    switch (c) {
      case 'g': return Kel::EClearItemType::KGrassItem;
      case 'w': return Kel::EClearItemType::KWoodenItem;
      case 's': return Kel::EClearItemType::KStoneItem;
      case 'b': return Kel::EClearItemType::KBoxItem;
      case '#': return Kel::EClearItemType::KBuilding;
      default: return Kel::EClearItemType::KNone;
    }
  }

  // Begins the plots, the buildings and the workers as the controller does.
  void BeginWorld() {
    // The ground under '#' is claimed after the plots begin and before the buildings and workers
    // do, so those already find it unwalkable.
    plots->Begin();
    for (int y = 0; y < int(mapRows.size()); ++y)  // claimed as a house's ground is
      for (int x = 0; x < int(mapRows[y].size()); ++x)
        if (mapRows[y][x] == '#') plots->SetAreaWalkable(x, y, false);
    buildings->Begin();
    players->Begin();
  }

  Kel::AreaItem* Cell(int x, int y) const { return plots->GetAreaItemByIndex({x, y}); }
  // Worked out from the world's transform and not from a cell object, so it also gives the place
  // of a hole in the grid.
  eng::Vector3 CellPosition(int x, int y) const { return config->transform()->TransformPoint(eng::Vector3(x, 0, y)); }

  // A worker built in code (no look), standing on the cell, with its record on the map.
  Kel::Player* MakeWorker(int x, int y, const std::string& name = "Worker") {
    // The attributes and the record are filled in before Player is added, so the component finds
    // them on its object from the start.
    eng::GameObject* go = eng::GameObject::Create(name);
    go->transform()->SetPosition(CellPosition(x, y));
    auto* attributes = go->AddComponent<Kel::PlayerAttributes>();
    attributes->moveSpeed = 2;
    attributes->moveAnim = "walk";
    auto record = std::make_shared<Kel::PlayerData>();
    record->isPutOnMap = true;
    // Counted up from 1000, so the first worker of a test is 1001 and no two share an id.
    record->playerId = ++lastWorkerId;
    attributes->playerData = record;
    auto* player = go->AddComponent<Kel::Player>();
    player->initState = Kel::EPlayerState::Idle;
    return player;
  }

  void Frames(double seconds, double step = 1.0 / 60) {
    // The small margin absorbs rounding in the sum of steps: 60 steps of 1/60 may add up to
    // slightly less than 1, which would otherwise run a 61st frame. A time that is no whole number
    // of steps is rounded up.
    for (double t = 0; t < seconds - 1e-9; t += step) engine->RunFrame(step);
  }
  // Frames until the condition holds, at most `seconds`; whether it held.
  template <class Condition>
  bool FramesUntil(Condition done, double seconds, double step = 1.0 / 60) {
    // The condition is asked before each frame, so one that already holds costs no frame.
    for (double t = 0; t < seconds; t += step) {
      if (done()) return true;
      engine->RunFrame(step);
    }
    // Asked once more, as the last frame may have fulfilled it.
    return done();
  }

  // Kept by BuildWorld so that BeginWorld can find the '#' cells again.
  std::vector<std::string> mapRows;
  Kel::LevelMgr* level = nullptr;
  Kel::PlotAreaMgr* plots = nullptr;
  Kel::BuildingMgr* buildings = nullptr;
  Kel::PlayerMgr* players = nullptr;
  Kel::PlotAreaConfiguration* config = nullptr;
  int lastWorkerId = 1000;
};

}  // namespace idle_test
