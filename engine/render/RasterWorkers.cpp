#include "engine/render/RasterWorkers.h"

#include <algorithm>

namespace eng {

namespace {
int HardwareThreads() { return std::max(1, int(std::thread::hardware_concurrency())); }

// About 20-50 microseconds of watching, depending on the processor.
constexpr int kSpins = 1 << 11;

inline void CpuRelax() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#elif defined(__aarch64__)
  asm volatile("yield");
#endif
}
}  // namespace

RasterWorkers& RasterWorkers::Instance() {
  static RasterWorkers workers(0);
  return workers;
}

RasterWorkers::RasterWorkers(int threadCount) { Start(threadCount); }

RasterWorkers::~RasterWorkers() { Stop(); }

void RasterWorkers::Start(int count) {
  threadCount_ = count <= 0 ? HardwareThreads() : count;
  for (int slot = 1; slot < threadCount_; ++slot)
    threads_.emplace_back([this, slot](std::stop_token stop) { WorkerLoop(stop, slot); });
}

void RasterWorkers::Stop() {
  for (auto& t : threads_) t.request_stop();
  {
    std::lock_guard lock(mutex_);
    wake_.notify_all();
  }
  threads_.clear();  // joins
}

void RasterWorkers::SetThreadCount(int count) {
  std::lock_guard call(callMutex_);
  const int wanted = count <= 0 ? HardwareThreads() : count;
  if (wanted == threadCount_) return;
  Stop();
  Start(wanted);
}

void RasterWorkers::RunItems(uint32_t generation, int slot) {
  for (;;) {
    uint64_t v = next_.load();
    int index;
    // Claim an index only while the counter still belongs to this call.
    for (;;) {
      if (uint32_t(v >> 32) != generation) return;
      index = int(uint32_t(v));
      if (index >= jobCount_.load()) return;
      if (next_.compare_exchange_weak(v, v + 1)) break;
    }
    (*job_.load())(index, slot);
    if (done_.fetch_add(1) + 1 == jobCount_.load()) {
      std::lock_guard lock(mutex_);
      finished_.notify_all();
    }
  }
}

void RasterWorkers::WorkerLoop(std::stop_token stop, int slot) {
  uint32_t seen = 0;
  for (;;) {
    // A frame's calls follow one another closely (vertices, set-up, tiles): watch for the
    // next one a little while before sleeping, which saves a wake-up per call.
    uint32_t generation = seen;
    for (int spin = 0; spin < kSpins && generation == seen && !stop.stop_requested(); ++spin) {
      CpuRelax();
      generation = published_.load(std::memory_order_acquire);
    }
    if (generation == seen) {
      std::unique_lock lock(mutex_);
      if (!wake_.wait(lock, stop, [&] { return generation_ != seen; })) return;
      generation = generation_;
    }
    seen = generation;
    RunItems(generation, slot);
  }
}

void RasterWorkers::ParallelFor(int count, const std::function<void(int, int)>& fn) {
  if (count <= 0) return;
  std::lock_guard call(callMutex_);
  if (threadCount_ == 1 || count == 1) {
    for (int i = 0; i < count; ++i) fn(i, 0);
    return;
  }
  uint32_t generation;
  {
    std::lock_guard lock(mutex_);
    generation = ++generation_;
    // Close the counter first: a worker still holding the last call's counter must not
    // claim an index against this call's job and count.
    next_ = (uint64_t(generation) << 32) | 0x7FFFFFFFu;
    job_ = &fn;
    jobCount_ = count;
    done_ = 0;
    next_ = uint64_t(generation) << 32;
    published_.store(generation, std::memory_order_release);
  }
  wake_.notify_all();
  RunItems(generation, 0);
  std::unique_lock lock(mutex_);
  finished_.wait(lock, [&] { return done_.load() >= count; });
}

}  // namespace eng
