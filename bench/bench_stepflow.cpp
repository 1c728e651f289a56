// One frame of the flowchart: an update pass over a step's queued operations.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/console/Console.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Engine.h"
#include "stepflow/StepFlowchart.h"
#include "stepflow/StepFlowchartBuilder.h"

namespace {

// Runs until told otherwise, like a game step waiting for the player.
class WaitingOperation : public Kel::StepOperation {
 public:
  int updates = 0;

 protected:
  void OnUpdate() override { ++updates; }
};

// Completes as it begins, so each one hands on to the next through its wire.
class InstantOperation : public Kel::StepOperation {
 protected:
  void OnBegin() override { End(false); }
};

}  // namespace

// 100 operations begun from the step's start, all running: one pass per frame.
static void BM_StepPassOver100QueuedOperations(benchmark::State& state) {
  eng::Engine engine;
  auto holder = eng::GameObject::CreateDetached("Chart");
  auto* flowchart = holder->AddComponent<Kel::StepFlowchart>();
  Kel::StepFlowchartBuilder builder(*flowchart);
  builder.Step("Wait");
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) builder.Operation(std::make_shared<WaitingOperation>()).Wire(-1, i);
  flowchart->Begin();
  for (auto _ : state) flowchart->Update();
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_StepPassOver100QueuedOperations)->Arg(100);

// A chain of 100 operations that complete at once, restarted every frame: begin, queue,
// take out and follow one wire per operation.
static void BM_RestartStepWithChainOf100(benchmark::State& state) {
  eng::Engine engine;
  eng::ConsoleCapture quiet;
  auto holder = eng::GameObject::CreateDetached("Chart");
  auto* flowchart = holder->AddComponent<Kel::StepFlowchart>();
  Kel::StepFlowchartBuilder builder(*flowchart);
  builder.Step("Chain");
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) builder.Operation(std::make_shared<InstantOperation>()).Wire(i - 1, i);
  // A last operation that waits keeps the step, and so the flowchart, running.
  builder.Operation(std::make_shared<WaitingOperation>()).Wire(count - 1, count);
  flowchart->Begin();
  for (auto _ : state) flowchart->Back(1);
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_RestartStepWithChainOf100)->Arg(100);
