/*
 * Pins down how many jobs the pool runs at once, what its counters report, and what happens to
 * jobs on failure and destruction. Most checks hold jobs inside a Gate, so that the counts stand
 * still while they are read. The usual order is to post, wait until enough jobs are inside, check,
 * open the gate, and wait for the pool to go idle.
 */
#include "engine/threads/ThreadPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

#include "engine/console/Console.h"

namespace eng {
namespace {

// Jobs that hold until the test opens the gate, counting how many run at once.
class Gate {
 public:
  void Enter() {
    std::unique_lock lock(mutex_);
    ++active_;
    peak_ = std::max(peak_, active_);
    changed_.notify_all();
    // Waiting releases the mutex, so further jobs can enter and be counted. The gate never closes
    // again, so late jobs pass straight through and each phase needs a fresh Gate.
    changed_.wait(lock, [this] { return open_; });
    --active_;
    ++finished_;
    changed_.notify_all();
  }
  void WaitForActive(int n) {
    std::unique_lock lock(mutex_);
    // Blocks for good if n jobs never run together, so n must not exceed the pool's limit.
    changed_.wait(lock, [&] { return active_ >= n; });
  }
  void Open() {
    std::lock_guard lock(mutex_);
    open_ = true;
    changed_.notify_all();
  }
  int peak() {
    std::lock_guard lock(mutex_);
    return peak_;
  }
  int finished() {
    std::lock_guard lock(mutex_);
    return finished_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  int active_ = 0;
  int peak_ = 0;
  int finished_ = 0;
  bool open_ = false;
};

TEST(ThreadPoolTest, RunsJobsOnWorkers) {
  ThreadPool pool;
  EXPECT_EQ(pool.maxThreads(), 4);
  std::mutex mutex;
  std::set<std::thread::id> threads;
  std::atomic<int> done{0};
  for (int i = 0; i < 100; ++i)
    pool.Post([&] {
      {
        std::lock_guard lock(mutex);
        threads.insert(std::this_thread::get_id());
      }
      ++done;
    });
  pool.WaitIdle();
  EXPECT_EQ(done, 100);
  EXPECT_EQ(threads.count(std::this_thread::get_id()), 0u);
  // Quick jobs may all be taken by fewer workers, so only the upper bound is certain.
  EXPECT_LE(threads.size(), 4u);
  EXPECT_EQ(pool.pendingCount(), 0);
  EXPECT_EQ(pool.runningCount(), 0);
}

TEST(ThreadPoolTest, NeverRunsMoreJobsThanTheLimit) {
  ThreadPool pool(2);
  Gate gate;
  for (int i = 0; i < 6; ++i) pool.Post([&] { gate.Enter(); });
  EXPECT_EQ(pool.workerCount(), 2);
  // Workers pick jobs up in their own time; without this wait the counts below could be read too
  // early.
  gate.WaitForActive(2);
  EXPECT_EQ(pool.runningCount(), 2);
  EXPECT_EQ(pool.pendingCount(), 4);
  gate.Open();
  pool.WaitIdle();
  EXPECT_EQ(gate.finished(), 6);
  EXPECT_EQ(gate.peak(), 2);
}

TEST(ThreadPoolTest, LoweredLimitHoldsForExistingWorkers) {
  ThreadPool pool(3);
  Gate warmUp;
  // Three jobs held at once force three workers to exist before the limit is lowered.
  for (int i = 0; i < 3; ++i) pool.Post([&] { warmUp.Enter(); });
  warmUp.WaitForActive(3);
  warmUp.Open();
  pool.WaitIdle();
  ASSERT_EQ(pool.workerCount(), 3);

  ASSERT_TRUE(pool.SetMaxThreads(1));
  Gate gate;
  for (int i = 0; i < 4; ++i) pool.Post([&] { gate.Enter(); });
  gate.WaitForActive(1);
  EXPECT_EQ(pool.runningCount(), 1);
  gate.Open();
  pool.WaitIdle();
  EXPECT_EQ(gate.peak(), 1);
  EXPECT_EQ(gate.finished(), 4);

  // Raising it again lets queued jobs spread out.
  ASSERT_TRUE(pool.SetMaxThreads(3));
  Gate wide;
  for (int i = 0; i < 3; ++i) pool.Post([&] { wide.Enter(); });
  // Would hang here if the raised limit had no effect.
  wide.WaitForActive(3);
  wide.Open();
  pool.WaitIdle();
  EXPECT_EQ(wide.peak(), 3);
}

TEST(ThreadPoolTest, RefusesALimitBelowOne) {
  ConsoleCapture capture;
  ThreadPool pool(2);
  EXPECT_FALSE(pool.SetMaxThreads(0));
  EXPECT_EQ(pool.maxThreads(), 2);
  EXPECT_EQ(capture.Count(LogType::Error), 1);
}

TEST(ThreadPoolTest, DestructionDropsQueuedJobsAndFinishesRunningOnes) {
  auto pool = std::make_unique<ThreadPool>(1);
  Gate gate;
  std::atomic<bool> queuedRan{false};
  std::mutex mutex;
  std::condition_variable droppedSignal;
  bool dropped = false;
  // Signals when the queued job's function is destroyed unrun.
  auto witness = std::shared_ptr<int>(new int(0), [&](int* p) {
    delete p;
    std::lock_guard lock(mutex);
    dropped = true;
    droppedSignal.notify_all();
  });

  pool->Post([&] { gate.Enter(); });
  gate.WaitForActive(1);
  pool->Post([&queuedRan, witness] { queuedRan = true; });
  witness.reset();

  // Destruction waits for the job held at the gate, so it needs its own thread; done here, it
  // would never reach Open.
  std::thread destroyer([&] { pool.reset(); });
  {
    std::unique_lock lock(mutex);
    // Opening the gate before the drop could let the worker take the queued job.
    droppedSignal.wait(lock, [&] { return dropped; });
  }
  gate.Open();
  destroyer.join();
  EXPECT_FALSE(queuedRan);
  EXPECT_EQ(gate.finished(), 1);
}

TEST(ThreadPoolTest, AFailingJobIsLoggedAndTheWorkerGoesOn) {
  ConsoleCapture capture;
  ThreadPool pool(1);
  std::atomic<int> after{0};
  // An exception that escapes a thread's function ends the program, so the pool has to catch it
  // around the job.
  pool.Post([] { throw std::runtime_error("disk gone"); });
  pool.Post([&] { ++after; });
  pool.WaitIdle();
  EXPECT_EQ(after, 1);
  EXPECT_TRUE(capture.Contains("disk gone"));
}

}  // namespace
}  // namespace eng
