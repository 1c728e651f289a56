// Bundle loading and the per-frame sweep of counted handles at the sizes the game uses.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "content/bundles/Asset.h"
#include "content/bundles/AssetBundleManager.h"
#include "content/bundles/Assets.h"
#include "content/bundles/ReleaseAssetOnDestroy.h"
#include "engine/content/AssetBundle.h"
#include "engine/content/AssetBundleWriter.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Engine.h"

namespace {

// Times three costs of the asset code, each on an engine the benchmark builds for itself: loading
// a large template from an in-memory bundle, sweeping the handle registry, and walking handles
// registered against one owner. BigTemplate writes the JSON that the first one packs and loads,
// with Spin as the component on each leaf. The other two work on static state, so they reset it
// before setting up and again at the end, and they time a direct call to the sweep or the walk
// instead of a whole frame.
class Spin : public eng::Behaviour {
  ENG_TYPE(Spin, eng::Behaviour)
 public:
  float speed = 0;
  std::string label;
};

}  // namespace

ENG_REGISTER(Spin) { b.Field("speed", &Spin::speed).Field("label", &Spin::label); }

namespace {

// A template of `count` objects: ten branches of equal size under one root, each object
// with a transform and one component.
std::string BigTemplate(int count) {
  nlohmann::json root = {{"name", "Big"}, {"children", nlohmann::json::array()}};
  // The division rounds down, and a branch node counts towards its own share. For 1000, perBranch
  // is 99, so a branch holds 98 leaves and the tree has 1 + 10 * 99 = 991 objects.
  const int perBranch = (count - 1) / 10;
  for (int b = 0, made = 1; b < 10 && made < count; ++b) {
    nlohmann::json branch = {{"name", "Branch" + std::to_string(b)}, {"children", nlohmann::json::array()}};
    ++made;
    for (int i = 1; i < perBranch && made < count; ++i, ++made)
      branch["children"].push_back({{"name", "Leaf" + std::to_string(i)},
                                    {"position", {i, b, 0}},
                                    {"components", {{{"$type", "Spin"}, {"speed", i}, {"label", "leaf"}}}}});
    // push_back stores a copy, so the leaves have to be in the branch by now.
    root["children"].push_back(branch);
  }
  return root.dump();
}

void BM_LoadTemplateFromBundle(benchmark::State& state) {
  eng::Engine engine;
  eng::AssetBundleWriter writer;
  writer.AddText("Assets/Bundles/bench/Big.tpl", eng::AssetKind::Template, BigTemplate(static_cast<int>(state.range(0))));
  // Packed once, ahead of the loop, so that building the JSON and the bundle is not timed.
  const std::vector<uint8_t> bytes = writer.Finish();
  for (auto _ : state) {
    auto bundle = eng::AssetBundle::LoadFromMemory(bytes);
    auto big = bundle->LoadAsset<eng::GameObject>("Big");
    benchmark::DoNotOptimize(big.get());
    bundle->Unload(true);
    engine.RunFrame(1.0 / 60);  // lets the destroyed objects go
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LoadTemplateFromBundle)->Arg(1000)->Unit(benchmark::kMillisecond);

// One frame's sweep of the handle registry: every handle finished and still held.
void BM_SweepHandles(benchmark::State& state) {
  Kel::AssetBundleManager::ResetForTests();
  eng::Engine engine;
  engine.scenes().RegisterScene("bench", [](eng::Scene&) { return true; });
  engine.scenes().LoadScene("bench");
  // The loop reaches the sweep through the static instance pointer, so this call has to come
  // first.
  Kel::Assets::CheckInstance();
  std::vector<std::shared_ptr<Kel::Asset>> held;
  // Each index asks for a path of its own, and held keeps the results referenced, so no sweep has
  // fewer handles to visit than the one before.
  for (int i = 0; i < state.range(0); ++i)
    held.push_back(Kel::Assets::Load("Assets/Bundles/bench/a" + std::to_string(i) + ".txt", eng::Object::StaticType()));
  for (auto _ : state) Kel::Assets::instance->UnloadUnusedAssets();
  state.SetItemsProcessed(state.iterations() * state.range(0));
  Kel::AssetBundleManager::ResetForTests();
}
BENCHMARK(BM_SweepHandles)->Arg(10000)->Unit(benchmark::kMicrosecond);

// One frame's walk of the handles bound to live objects.
void BM_ReleaseOnDestroyWalk(benchmark::State& state) {
  Kel::AssetBundleManager::ResetForTests();
  Kel::ReleaseAssetOnDestroy::ResetForTests();
  eng::Engine engine;
  engine.scenes().RegisterScene("bench", [](eng::Scene&) { return true; });
  engine.scenes().LoadScene("bench");
  eng::GameObject* owner = eng::GameObject::Create("owner");
  auto* release = Kel::ReleaseAssetOnDestroy::Instance();
  auto handle = Kel::Assets::Load("Assets/Bundles/bench/a.txt", eng::Object::StaticType());
  for (int i = 0; i < state.range(0); ++i) release->Register(owner, handle);
  // One frame ahead of the loop keeps first-frame work out of the timing.
  engine.RunFrame(1.0 / 60);
  for (auto _ : state) release->Update();
  state.SetItemsProcessed(state.iterations() * state.range(0));
  Kel::AssetBundleManager::ResetForTests();
  Kel::ReleaseAssetOnDestroy::ResetForTests();
}
BENCHMARK(BM_ReleaseOnDestroyWalk)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
