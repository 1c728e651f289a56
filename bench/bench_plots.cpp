// The idle world's searches on the default 50 × 50 map: the nearest job and free cell by
// rings, and a frame of 50 workers each choosing a job and a path to it.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>

#include "core/app/ResetCoreServicesForTests.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Engine.h"
#include "world/plots/AreaItem.h"
#include "world/plots/ClearItem.h"
#include "world/plots/DictionarySerialized.h"
#include "world/plots/PlotAreaConfiguration.h"
#include "world/plots/PlotAreaMgr.h"

namespace {

using Kel::AreaItem;
using Kel::EClearItemType;
using Kel::PlotAreaMgr;

// An engine with a 50 × 50 map; `occupied` of the cells hold items, the rest are free.
struct World {
  explicit World(double occupied) {
    Kel::ResetCoreServicesForTests();
    eng::Engine::Options options;
    options.persistentDataPath = "/tmp/toys-bench-plots";
    engine = std::make_unique<eng::Engine>(options);
    eng::SceneManager::Get().RegisterScene("main", [](eng::Scene&) { return true; });
    eng::SceneManager::Get().LoadScene("main");
    plots = eng::GameObject::Create("Plots")->AddComponent<PlotAreaMgr>();
    eng::GameObject* root = eng::GameObject::Create("World");
    auto* config = root->AddComponent<Kel::PlotAreaConfiguration>();
    auto* dictionary = root->AddComponent<Kel::DictionarySerialized>();
    config->dictionarySerialized = eng::Ref<Kel::DictionarySerialized>(dictionary);
    std::mt19937 random(5);
    for (int y = 0; y < 50; ++y)
      for (int x = 0; x < 50; ++x) {
        eng::GameObject* go = eng::GameObject::Create("Cell");
        go->transform()->SetParent(root->transform(), false);
        go->transform()->SetLocalPosition(eng::Vector3(float(x), 0, float(y)));
        auto* cell = go->AddComponent<AreaItem>();
        cell->areaItemIndex = {x, y};
        const bool item = (x > 2 || y > 2) && double(random() % 1000) / 1000 < occupied;
        cell->clearItemType = item ? EClearItemType::KGrassItem : EClearItemType::KNone;
        if (item) {
          eng::GameObject* itemObject = eng::GameObject::Create("Item");
          itemObject->transform()->SetParent(go->transform(), false);
          auto* clear = itemObject->AddComponent<Kel::ClearItem>();
          clear->SetItemId(std::to_string(x) + "_" + std::to_string(y));
          cell->clearItem = eng::Ref<Kel::ClearItem>(clear);
        }
        dictionary->areaItems.emplace_back(cell);
      }
    plots->Begin();
  }
  ~World() {
    Kel::ResetCoreServicesForTests();
    engine.reset();
  }
  std::unique_ptr<eng::Engine> engine;
  PlotAreaMgr* plots = nullptr;
};

// A map free but for one item in the far corner: the ring search visits every cell.
void BM_NearestJobAcrossAFreeMap(benchmark::State& state) {
  World world(0);
  AreaItem* far = world.plots->GetAreaItemByIndex({49, 49});
  eng::GameObject* item = eng::GameObject::Create("Item");
  auto* clear = item->AddComponent<Kel::ClearItem>();
  clear->SetItemId("far");
  far->clearItem = eng::Ref<Kel::ClearItem>(clear);
  far->clearItemType = EClearItemType::KStoneItem;
  world.plots->SetAreaWalkable(49, 49, false);
  clear->InitData();
  for (auto _ : state) benchmark::DoNotOptimize(world.plots->GetNeareatTargetAreaItem(nullptr, {0, 0}));
}
BENCHMARK(BM_NearestJobAcrossAFreeMap)->Unit(benchmark::kMicrosecond);

// A free cell searched from the middle of a map covered but for its corner.
void BM_NearestFreeCellOnACoveredMap(benchmark::State& state) {
  World world(1);
  for (auto _ : state) benchmark::DoNotOptimize(world.plots->GetNeareatPutOnPos({}, {25, 25}));
}
BENCHMARK(BM_NearestFreeCellOnACoveredMap)->Unit(benchmark::kMicrosecond);

// One frame in which 50 workers on a map a third covered each find a job and the path to
// it, as a worker's wait does.
void BM_FiftyWorkersChooseJobsAndPaths(benchmark::State& state) {
  World world(0.35);
  std::mt19937 random(9);
  std::vector<eng::Vector2Int> starts;
  while (starts.size() < 50) {
    const eng::Vector2Int c{int(random() % 50), int(random() % 50)};
    if (world.plots->CheckIsEmptyItem(c)) starts.push_back(c);
  }
  for (auto _ : state)
    for (const eng::Vector2Int& start : starts)
      if (AreaItem* job = world.plots->GetNeareatTargetAreaItem(nullptr, start))
        benchmark::DoNotOptimize(world.plots->FindNearestPathToReachAroundInDir8(start, job->areaItemIndex));
}
BENCHMARK(BM_FiftyWorkersChooseJobsAndPaths)->Unit(benchmark::kMicrosecond);

}  // namespace
