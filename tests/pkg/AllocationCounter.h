#pragma once

namespace pkgtest {

// Counts the calls of the global operator new made between Start and Stop, on any thread
// (the test binary replaces the operator, in AllocationCounter.cpp).
class AllocationCounter {
 public:
  static void Start();
  // The allocations since Start.
  static int Stop();
};

}  // namespace pkgtest
