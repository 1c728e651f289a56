// RunFrame over a scene of many objects, each with one component that updates.
#include <benchmark/benchmark.h>

#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Engine.h"
#include "engine/time/Time.h"

namespace {

// Measures whole engine frames over many small objects. Each Bob adds the frame's delta time to
// its phase and writes that as its height, so its transform gets a new position as time advances.
class Bob : public eng::Behaviour {
  ENG_TYPE(Bob, eng::Behaviour)
 public:
  float phase = 0;
  void Update() override {
    phase += eng::Time::deltaTime();
    transform()->SetLocalPosition(eng::Vector3(0, phase, 0));
  }
};

}  // namespace

ENG_REGISTER(Bob) {}

static void BM_RunFrame(benchmark::State& state) {
  eng::Engine engine;
  engine.scenes().RegisterScene("bench", [](eng::Scene&) { return true; });
  engine.scenes().LoadScene("bench");
  for (int i = 0; i < state.range(0); ++i) eng::GameObject::Create("o")->AddComponent<Bob>();
  // An untimed frame first, so that starting the new components is not measured.
  engine.RunFrame(1.0 / 60);
  for (auto _ : state) engine.RunFrame(1.0 / 60);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RunFrame)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
