/*
 * Queues jobs and runs them on worker threads that are started only when the queue outgrows the
 * free ones. Post wakes a sleeping worker, which takes the front job, runs it with the mutex
 * released and then counts it as finished. That mutex guards the queue, the limit and the running
 * count, and the two condition variables signal changes to them: one for work to take, one for an
 * idle pool.
 */
#include "engine/threads/ThreadPool.h"

#include <exception>
#include <string>

#include "engine/console/Console.h"

namespace eng {

// The default goes in first, so a refused count such as 0 still leaves a usable limit of 4.
ThreadPool::ThreadPool(int maxThreads) : maxThreads_(kDefaultMaxThreads) { SetMaxThreads(maxThreads); }

ThreadPool::~ThreadPool() {
  std::deque<std::function<void()>> dropped;
  {
    std::lock_guard lock(mutex_);
    dropped.swap(jobs_);
  }
  dropped.clear();  // outside the lock: a job's captures may do anything on destruction
  // Every worker is told to stop before the first join, so they wind down together rather than one
  // after another.
  for (std::jthread& worker : workers_) worker.request_stop();
  wake_.notify_all();
  workers_.clear();
}

bool ThreadPool::SetMaxThreads(int count) {
  if (count < 1) {
    Console::Error("ThreadPool: refused a limit of " + std::to_string(count) + " threads");
    return false;
  }
  std::lock_guard lock(mutex_);
  maxThreads_ = count;
  StartWorkersForQueue();
  // A higher limit can let several sleeping workers run at once, so all of them recheck.
  wake_.notify_all();
  return true;
}

int ThreadPool::maxThreads() const {
  std::lock_guard lock(mutex_);
  return maxThreads_;
}

void ThreadPool::Post(std::function<void()> job) {
  if (!job) return;
  std::lock_guard lock(mutex_);
  jobs_.push_back(std::move(job));
  StartWorkersForQueue();
  wake_.notify_one();
}

// With 3 workers, 2 of them running, and 3 jobs queued, 1 worker is free and 2 more are wanted; a
// limit of 4 allows just one.
void ThreadPool::StartWorkersForQueue() {
  // Workers that are neither running a job nor about to are free for the queue.
  const auto free = static_cast<size_t>(static_cast<int>(workers_.size()) - running_);
  size_t wanted = jobs_.size() > free ? jobs_.size() - free : 0;
  while (wanted > 0 && static_cast<int>(workers_.size()) < maxThreads_) {
    workers_.emplace_back([this](std::stop_token stop) { WorkerLoop(stop); });
    --wanted;
  }
}

void ThreadPool::WorkerLoop(std::stop_token stop) {
  std::unique_lock lock(mutex_);
  for (;;) {
    // Returns with the lock held, either for a job within the limit or for a stop, which wins even
    // if jobs are queued.
    wake_.wait(lock, stop, [this] { return !jobs_.empty() && running_ < maxThreads_; });
    if (stop.stop_requested()) return;
    std::function<void()> job = std::move(jobs_.front());
    jobs_.pop_front();
    ++running_;
    lock.unlock();
    try {
      job();
    } catch (const std::exception& e) {
      Console::Error(std::string("ThreadPool: a job failed: ") + e.what());
    } catch (...) {
      Console::Error("ThreadPool: a job failed with an unknown error");
    }
    job = nullptr;  // its captures go before the pool counts the job as done
    lock.lock();
    --running_;
    // A worker held back by the limit may be asleep, so the slot just freed is announced.
    if (jobs_.empty() && running_ == 0) idle_.notify_all();
    else if (!jobs_.empty()) wake_.notify_one();
  }
}

void ThreadPool::WaitIdle() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return jobs_.empty() && running_ == 0; });
}

int ThreadPool::workerCount() const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(workers_.size());
}

int ThreadPool::pendingCount() const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(jobs_.size());
}

int ThreadPool::runningCount() const {
  std::lock_guard lock(mutex_);
  return running_;
}

}  // namespace eng
