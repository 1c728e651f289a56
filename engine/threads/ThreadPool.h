#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

namespace eng {

// A worker pool for file and network jobs. Workers start on demand, up to the limit; at
// most maxThreads() jobs run at once. Lowering the limit lets the extra workers finish
// their job and then sleep (they are not torn down until the pool is).
//
// Destruction drops the jobs still queued (their functions are destroyed unrun), lets the
// running ones finish, then joins every worker. A job that throws is logged and the worker
// goes on. Post, SetMaxThreads and WaitIdle may be called from any thread, but WaitIdle
// must not be called from a job (it would wait for itself).
class ThreadPool {
 public:
  static constexpr int kDefaultMaxThreads = 4;

  explicit ThreadPool(int maxThreads = kDefaultMaxThreads);
  ~ThreadPool();
  ThreadPool(const ThreadPool&) = delete;
  ThreadPool& operator=(const ThreadPool&) = delete;

  // False (logged, limit unchanged) for a count below one.
  bool SetMaxThreads(int count);
  int maxThreads() const;

  void Post(std::function<void()> job);
  // Blocks until nothing is queued or running.
  void WaitIdle();

  int workerCount() const;   // threads started so far
  int pendingCount() const;  // queued, not yet started
  int runningCount() const;

 private:
  void WorkerLoop(std::stop_token stop);
  void StartWorkersForQueue();  // caller holds the lock

  mutable std::mutex mutex_;
  std::condition_variable_any wake_;
  std::condition_variable idle_;
  std::deque<std::function<void()>> jobs_;
  int maxThreads_;
  int running_ = 0;
  std::vector<std::jthread> workers_;  // last member: joined before the rest is destroyed
};

}  // namespace eng
