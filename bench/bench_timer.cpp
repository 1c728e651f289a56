// One frame of the timer service: the walk over 500 and 5,000 active events, with none
// due (waiting events only gain lifetime) and with all of them due and repeating.
#include <benchmark/benchmark.h>

#include "core/timer/QvTimer.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Engine.h"

namespace {

void Walk(benchmark::State& state, float delay) {
  Kel::QvTimer::ResetForTests();
  eng::Engine engine;
  int hits = 0;
  for (int i = 0; i < state.range(0); ++i) Kel::QvTimer::In(delay, [&hits] { ++hits; }, 0);
  engine.RunFrame(1.0 / 60);
  Kel::QvTimer* timer = Kel::QvTimer::mainObject()->GetComponent<Kel::QvTimer>();
  for (auto _ : state) {
    timer->Update();
    benchmark::DoNotOptimize(hits);
  }
  state.counters["events"] = static_cast<double>(state.range(0));
  Kel::QvTimer::ResetForTests();
}

void BM_TimerFrameWaiting(benchmark::State& state) { Walk(state, 1.0e6f); }
BENCHMARK(BM_TimerFrameWaiting)->Arg(500)->Arg(5000);

void BM_TimerFrameAllDue(benchmark::State& state) { Walk(state, 0.0f); }
BENCHMARK(BM_TimerFrameAllDue)->Arg(500)->Arg(5000);

}  // namespace
