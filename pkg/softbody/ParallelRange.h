#pragma once
#include <type_traits>

namespace pkg::softbody {

namespace detail {
// The run function by address: the solver calls this many times a step, and a
// std::function made from a capturing lambda would allocate each time.
void ParallelRange(int count, int grain, void* fn, void (*call)(void* fn, int begin, int end));
}  // namespace detail

// Runs fn(begin, end) over [0, count) in runs of at least `grain` items on the engine's
// render workers (the caller takes part), or inline when that is one run. A run must not
// call ParallelRange itself, and it must not be called while the workers draw.
template <class Fn>
void ParallelRange(int count, int grain, Fn&& fn) {
  using F = std::remove_reference_t<Fn>;
  detail::ParallelRange(count, grain, const_cast<void*>(static_cast<const void*>(&fn)),
                        [](void* f, int begin, int end) { (*static_cast<F*>(f))(begin, end); });
}

}  // namespace pkg::softbody
