// 1,000 running tweens advanced by one frame: moves, scales, rotations and a sequence share.
#include <benchmark/benchmark.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Engine.h"
#include "pkg/tween/TransformTweens.h"
#include "pkg/tween/Tweens.h"

using namespace pkg::tween;

// The index picks one of four kinds in turn, so 1,000 objects give 250 of each. Every kind loops
// with a count of -1, which keeps the load the same for as long as the loop below runs. Items are
// counted per object: a sequence counts once, although it holds two moves.
static void BM_TweensOneFrame(benchmark::State& state) {
  eng::Engine engine;
  engine.scenes().RegisterScene("bench", [](eng::Scene&) { return true; });
  engine.scenes().LoadScene("bench");
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    eng::Transform* t = eng::GameObject::Create("o")->transform();
    switch (i % 4) {
      case 0: DOMove(t, eng::Vector3(float(i), 1, 0), 1)->SetLoops(-1, LoopType::Yoyo); break;
      case 1: DOScale(t, 2.0f, 0.7f)->SetLoops(-1, LoopType::Yoyo)->SetEase(Ease::InOutSine); break;
      case 2: DOLocalRotate(t, eng::Vector3(0, 0, -30), 1)->SetLoops(-1, LoopType::Incremental)->SetEase(Ease::Linear); break;
      case 3: {
        auto seq = Tweens::NewSequence();
        // Appended moves run one after the other, so a cycle is 0.5 s up and 0.5 s down.
        seq->Append(DOLocalMoveY(t, 1, 0.5f))->Append(DOLocalMoveY(t, 0, 0.5f)->SetEase(Ease::OutBounce));
        seq->SetLoops(-1);
        break;
      }
    }
  }
  TweenManager& manager = TweenManager::Current();
  // One update before the timed loop keeps whatever a tween does only on its first update out of
  // the measurement.
  manager.Update(UpdateType::Normal, 1.0f / 60, 1.0f / 60);
  for (auto _ : state) manager.Update(UpdateType::Normal, 1.0f / 60, 1.0f / 60);
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_TweensOneFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Making and finishing short tweens, as button effects do.
static void BM_TweenCreateAndComplete(benchmark::State& state) {
  eng::Engine engine;
  engine.scenes().RegisterScene("bench", [](eng::Scene&) { return true; });
  engine.scenes().LoadScene("bench");
  eng::Transform* t = eng::GameObject::Create("o")->transform();
  TweenManager& manager = TweenManager::Current();
  for (auto _ : state) {
    // The duration of 0.01 s is shorter than the 0.02 s step below, so a single update carries the
    // tween past its end.
    DOScale(t, 1.2f, 0.01f);
    manager.Update(UpdateType::Normal, 0.02f, 0.02f);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TweenCreateAndComplete)->Unit(benchmark::kMicrosecond);
