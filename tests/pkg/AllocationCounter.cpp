#include "tests/pkg/AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<bool> g_counting{false};
std::atomic<int> g_count{0};
}  // namespace

namespace pkgtest {
void AllocationCounter::Start() {
  g_count = 0;
  g_counting = true;
}
int AllocationCounter::Stop() {
  g_counting = false;
  return g_count;
}
}  // namespace pkgtest

// Kept in this file alone: the replacements must not be visible where they are used.
void* operator new(std::size_t size) {
  if (g_counting) ++g_count;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
// The nothrow form too (std::stable_sort's scratch buffer uses it): otherwise it comes from
// the runtime's own allocator and goes back through the free() below.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  if (g_counting) ++g_count;
  return std::malloc(size ? size : 1);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
