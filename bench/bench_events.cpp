// Publishing on the event buses: one event to ten listeners, with and without payload.
// The "allocs" counter reports heap allocations per publication (expected: 0).
// The counting operator new below is malloc-based on purpose; GCC cannot see that the
// matching delete is too.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#include <benchmark/benchmark.h>

#include <any>
#include <atomic>
#include <cstdlib>
#include <new>

#include "core/events/CrossCtxEvtManager.h"

namespace {

std::atomic<long> g_allocations{0};

struct Counter {
  int hits = 0;
  void OnEvent() { ++hits; }
  void OnPayload(const std::any& ctx) { hits += std::any_cast<int>(ctx); }
};

void BM_PublishNoPayloadTenListeners(benchmark::State& state) {
  Kel::CrossCtxEvtManager::ResetForTests();
  Counter counters[10];
  for (Counter& c : counters) Kel::CrossCtxEvtManager::AddNoArgEvtListener("showFinish", {&c, &Counter::OnEvent});
  const long before = g_allocations.load();
  for (auto _ : state) benchmark::DoNotOptimize(Kel::CrossCtxEvtManager::PubNoArgEvt("showFinish"));
  state.counters["allocs"] =
      benchmark::Counter(static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations()));
  Kel::CrossCtxEvtManager::ResetForTests();
}
BENCHMARK(BM_PublishNoPayloadTenListeners);

void BM_PublishPayloadTenListeners(benchmark::State& state) {
  Kel::CrossCtxEvtManager::ResetForTests();
  Counter counters[10];
  for (Counter& c : counters) Kel::CrossCtxEvtManager::AddEvtListener("itemSelected", {&c, &Counter::OnPayload});
  const std::any payload = 1;
  const long before = g_allocations.load();
  for (auto _ : state) benchmark::DoNotOptimize(Kel::CrossCtxEvtManager::PubEvt("itemSelected", payload));
  state.counters["allocs"] =
      benchmark::Counter(static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations()));
  Kel::CrossCtxEvtManager::ResetForTests();
}
BENCHMARK(BM_PublishPayloadTenListeners);

}  // namespace

void* operator new(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
