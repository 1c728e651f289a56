#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "engine/render/RasterWorkers.h"

namespace eng {
namespace {

// Back-to-back calls of varying size: a worker that wakes late for one call must never
// run an item of the next.
TEST(RasterWorkersTest, EveryIndexRunsExactlyOncePerCall) {
  RasterWorkers workers(6);
  for (int call = 0; call < 3000; ++call) {
    const int n = 1 + call % 23;
    std::vector<std::atomic<int>> hits(static_cast<size_t>(n));
    workers.ParallelFor(n, [&](int i, int slot) {
      ASSERT_LT(slot, 6);
      hits[static_cast<size_t>(i)].fetch_add(1);
    });
    for (int i = 0; i < n; ++i) ASSERT_EQ(hits[static_cast<size_t>(i)].load(), 1) << "call " << call << " item " << i;
  }
}

TEST(RasterWorkersTest, ThreadCountChangesBetweenCalls) {
  RasterWorkers workers(1);
  EXPECT_EQ(workers.threadCount(), 1);
  workers.SetThreadCount(3);
  EXPECT_EQ(workers.threadCount(), 3);
  std::atomic<int> sum{0};
  workers.ParallelFor(100, [&](int i, int) { sum += i; });
  EXPECT_EQ(sum.load(), 4950);
}

}  // namespace
}  // namespace eng
