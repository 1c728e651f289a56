#include "engine/render/RasterWorkers.h"

#include <algorithm>

namespace eng {

namespace {
int HardwareThreads() { return std::max(1, int(std::thread::hardware_concurrency())); }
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

void RasterWorkers::RunItems(int slot) {
  for (;;) {
    const int i = next_.fetch_add(1);
    if (i >= jobCount_) break;
    (*job_.load())(i, slot);
  }
}

void RasterWorkers::WorkerLoop(std::stop_token stop, int slot) {
  unsigned seen = 0;
  for (;;) {
    {
      std::unique_lock lock(mutex_);
      if (!wake_.wait(lock, stop, [&] { return generation_ != seen; })) return;
      seen = generation_;
    }
    RunItems(slot);
    {
      std::lock_guard lock(mutex_);
      if (--pending_ == 0) done_.notify_all();
    }
  }
}

void RasterWorkers::ParallelFor(int count, const std::function<void(int, int)>& fn) {
  if (count <= 0) return;
  std::lock_guard call(callMutex_);
  if (threadCount_ == 1 || count == 1) {
    for (int i = 0; i < count; ++i) fn(i, 0);
    return;
  }
  {
    std::lock_guard lock(mutex_);
    job_ = &fn;
    jobCount_ = count;
    next_.store(0);
    pending_ = threadCount_ - 1;
    ++generation_;
  }
  wake_.notify_all();
  RunItems(0);
  std::unique_lock lock(mutex_);
  // Every worker checks in for every call, so none can run into the next one.
  done_.wait(lock, [&] { return pending_ == 0; });
  job_ = nullptr;
}

}  // namespace eng
