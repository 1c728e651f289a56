// Per-frame cost of particles: 5,000 live particles of one looping system (a spray that
// falls under gravity, fading out, in world space), simulated alone, and simulated and
// drawn as textured quads by a perspective camera into a 750 x 1334 picture.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RasterWorkers.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/time/Engine.h"
#include "bench/AllocationCounter.h"

using namespace eng;

namespace {

// Measures one particle system in a steady, full state, first stepping it alone and then stepping
// and drawing it. ParticleScene sets up the camera, the textured material and the emitter, and
// prewarms the system so that timing does not begin with an empty one. RunDrawn does the drawn
// case for a given number of raster threads and also reports allocations and frames per second.
// Each pass advances by the same fixed step, whatever the real time taken.
constexpr int kParticles = 5000;
constexpr float kFrame = 1.0f / 60.0f;

std::shared_ptr<Texture2D> MakeDot() {
  auto tex = std::make_shared<Texture2D>(32, 32, TextureFormat::RGBA32, false);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      // The centre, 15.5, lies between the two middle pixels. Alpha is about 0.998 there and falls
      // with the squared distance; at a corner the sum is about 1.88, so max clamps the result to
      // 0.
      const float dx = (float(x) - 15.5f) / 16.0f, dy = (float(y) - 15.5f) / 16.0f;
      const float a = std::max(0.0f, 1.0f - (dx * dx + dy * dy));
      tex->SetPixel(x, y, Color(1, 1, 1, a));
    }
  tex->Apply();
  return tex;
}

struct ParticleScene {
  Engine engine;
  // Target, texture and material are owned here, because the code below passes them on as raw
  // pointers.
  std::shared_ptr<RenderTexture> target = std::make_shared<RenderTexture>(750, 1334, 24);
  std::shared_ptr<Texture2D> dot = MakeDot();
  std::shared_ptr<Material> material = std::make_shared<Material>(Shader::Find("Particles/Standard Unlit"));
  Camera* camera = nullptr;
  ParticleSystem* system = nullptr;

  ParticleScene() {
    engine.scenes().RegisterScene("bench", [](eng::Scene&) { return true; });
    engine.scenes().LoadScene("bench");
    material->SetMainTexture(dot.get());

    GameObject* cam = GameObject::Create("Camera");
    camera = cam->AddComponent<Camera>();
    camera->SetFieldOfView(60);
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color(0.1f, 0.1f, 0.2f, 1));
    cam->transform()->SetPosition({0, 0, -12});

    GameObject* fx = GameObject::Create("Spray");
    fx->transform()->SetEulerAngles({-90, 0, 0});  // the cone opens upward
    fx->transform()->SetPosition({0, -4, 0});
    system = fx->AddComponent<ParticleSystem>();
    // A fixed seed makes the spray the same from run to run.
    system->SetRandomSeed(11);
    system->SetMaxParticles(kParticles);
    system->SetStartLifetime({2.0f, 3.0f});
    // 2500 particles a second with lifetimes of 2 to 3 seconds would sustain 5000 to 7500, so the
    // maximum set above is what limits the count.
    system->SetRateOverTime(float(kParticles) / 2.0f);  // a full system within its shortest lifetime
    system->SetStartSpeed({5.0f, 8.0f});
    system->SetStartSize({0.1f, 0.25f});
    system->SetStartRotation({0.0f, 360.0f});
    system->SetStartColor(Color(1, 0.8f, 0.2f, 1), Color(1, 0.3f, 0.6f, 1));
    system->SetColorOverLifetime(Gradient{{0, Color(1, 1, 1, 1)}, {1, Color(1, 1, 1, 0)}});
    system->SetGravityModifier(0.6f);
    system->SetSimulationSpace(ParticleSimulationSpace::World);
    system->SetShape({ParticleShapeType::Cone, 20, 0.3f, {1, 1, 1}});
    system->SetPrewarm(true);
    fx->GetComponent<ParticleSystemRenderer>()->SetSharedMaterial(material.get());
    system->Advance(kFrame);  // prewarmed: full from the first frame
  }
};

void BM_Particles5000Update(benchmark::State& state) {
  ParticleScene scene;
  for (auto _ : state) scene.system->Advance(kFrame);
  state.counters["particles"] = scene.system->particleCount();
}
BENCHMARK(BM_Particles5000Update)->Unit(benchmark::kMicrosecond);

void RunDrawn(benchmark::State& state, int threads) {
  RasterWorkers::Instance().SetThreadCount(threads);
  {
    // The inner block destroys the scene before the thread count is put back.
    ParticleScene scene;
    // One step and one draw ahead of the count keep first-use allocations out of it.
    scene.system->Advance(kFrame);
    RenderSystem::RenderCamera(*scene.camera, scene.target.get());
    const uint64_t start = bench::AllocationCount();
    for (auto _ : state) {
      scene.system->Advance(kFrame);
      RenderSystem::RenderCamera(*scene.camera, scene.target.get());
    }
    // Comes straight after the loop, because adding the counters below can allocate too.
    bench::ReportAllocations(state, start);
    state.counters["particles"] = scene.system->particleCount();
    // A rate counter is divided by the elapsed time, so 300 frames in 2 seconds show as 150.
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
  }
  // Read before the reset on the next line, so it shows the count this run used.
  state.counters["threads"] = RasterWorkers::Instance().threadCount();
  RasterWorkers::Instance().SetThreadCount(0);
}

void BM_Particles5000UpdateAndDrawOneCore(benchmark::State& state) { RunDrawn(state, 1); }
void BM_Particles5000UpdateAndDrawAllCores(benchmark::State& state) { RunDrawn(state, 0); }
// Wall-clock time is needed because the main thread's CPU time would miss work done on other
// threads.
BENCHMARK(BM_Particles5000UpdateAndDrawOneCore)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Particles5000UpdateAndDrawAllCores)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
