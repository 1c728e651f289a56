#pragma once
#include <functional>

namespace pkg::softbody {

// Runs fn(begin, end) over [0, count) in runs of at least `grain` items on the engine's
// render workers (the caller takes part), or inline when that is one run. A run must not
// call ParallelRange itself, and it must not be called while the workers draw.
void ParallelRange(int count, int grain, const std::function<void(int begin, int end)>& fn);

}  // namespace pkg::softbody
