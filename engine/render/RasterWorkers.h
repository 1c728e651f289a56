#pragma once
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace eng {

// The renderer's own workers (kept apart from the engine's file and network pool, whose
// limit the game sets low). ParallelFor hands out indices to the workers and the calling
// thread and returns when all are done; a worker that wakes late finds the call over and
// never holds it up. Calls are serialised; a task must not call ParallelFor itself.
class RasterWorkers {
 public:
  static RasterWorkers& Instance();

  explicit RasterWorkers(int threadCount);
  ~RasterWorkers();
  RasterWorkers(const RasterWorkers&) = delete;
  RasterWorkers& operator=(const RasterWorkers&) = delete;

  // Threads that take part, the caller included; at least one.
  int threadCount() const { return threadCount_; }
  // Takes effect for the next ParallelFor; 0 means one per hardware thread.
  void SetThreadCount(int count);

  // fn(index, workerSlot) for index in [0, count); workerSlot < threadCount().
  void ParallelFor(int count, const std::function<void(int index, int slot)>& fn);

 private:
  void Start(int count);
  void Stop();
  void WorkerLoop(std::stop_token stop, int slot);
  // Runs items of the call numbered `generation` until none are left.
  void RunItems(uint32_t generation, int slot);

  std::mutex callMutex_;  // one ParallelFor at a time
  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::condition_variable finished_;
  std::atomic<const std::function<void(int, int)>*> job_{nullptr};
  std::atomic<int> jobCount_{0};
  std::atomic<uint64_t> next_{0};  // call number in the high half, next index in the low half
  std::atomic<int> done_{0};       // items finished in the current call
  uint32_t generation_ = 0;
  std::atomic<uint32_t> published_{0};  // generation_, readable without the lock
  int threadCount_ = 1;
  std::vector<std::jthread> threads_;
};

}  // namespace eng
