// One frame of the colour diffusion on a toy of six parts, as the shipped paintable toys
// have, each with its own 512 x 512 render texture and one spot growing on it (the free
// drawing's case: the effect is pointed at each part in turn and a spot started there),
// spread over the rasterizer's workers.
// The arguments: the spots' radius in tenths of centred texture units (1 touches a small
// disc of each texture, 10 covers it all) and the workers (0: one per hardware thread).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/RasterWorkers.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Engine.h"
#include "paint/effects/ColorDiffusion.h"
#include "paint/effects/ColorDiffusionShader.h"

using namespace eng;

namespace {

constexpr int kParts = 6;
constexpr int kSize = 512;

struct Toy {
  Engine engine;
  std::shared_ptr<Material> material = std::make_shared<Material>(Kel::ColorDiffusionShader::Get());
  std::vector<std::shared_ptr<RenderTexture>> parts;
  Kel::ColorDiffusion* diffusion = nullptr;

  explicit Toy(float radius) {
    engine.scenes().RegisterScene("bench", [](eng::Scene&) { return true; });
    engine.scenes().LoadScene("bench");
    diffusion = GameObject::Create("ColorDiffusion")->AddComponent<Kel::ColorDiffusion>();
    diffusion->SetPaintMaterial(material.get());
    for (int i = 0; i < kParts; ++i) {
      parts.push_back(std::make_shared<RenderTexture>(kSize, kSize, 0));
      parts.back()->colorBuffer().Fill(Color(0.9f, 0.8f, 0.7f, 1));
      diffusion->SetPaintTexture(parts.back().get());
      // A spot that holds its radius for the whole run.
      diffusion->Paint(Color(0.2f + 0.2f * float(i), 0.3f, 0.8f, 1), {0.1f, -0.1f}, {0.1f, -0.1f}, radius, radius,
                       1e6f, 1, false);
    }
    engine.RunFrame(1.0 / 60);
  }
};

void BM_DiffusionFrame(benchmark::State& state) {
  RasterWorkers::Instance().SetThreadCount(int(state.range(1)));
  Toy toy(float(state.range(0)) / 10.0f);
  for (auto _ : state) toy.diffusion->Update();
  state.counters["workers"] = double(RasterWorkers::Instance().threadCount());
  RasterWorkers::Instance().SetThreadCount(0);
}
BENCHMARK(BM_DiffusionFrame)
    ->ArgsProduct({{1, 10}, {1, 4, 0}})
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

}  // namespace
