#include "pkg/softbody/ParallelRange.h"

#include <algorithm>
#include <cstdint>

#include "engine/render/RasterWorkers.h"

namespace pkg::softbody {

void ParallelRange(int count, int grain, const std::function<void(int, int)>& fn) {
  if (count <= 0) return;
  eng::RasterWorkers& workers = eng::RasterWorkers::Instance();
  // A few runs per thread even out uneven work without making the runs tiny.
  const int runs = std::clamp(count / std::max(grain, 1), 1, workers.threadCount() * 4);
  if (runs == 1 || workers.threadCount() == 1) {
    fn(0, count);
    return;
  }
  workers.ParallelFor(runs, [&](int run, int) {
    const int begin = int(int64_t(count) * run / runs), end = int(int64_t(count) * (run + 1) / runs);
    if (begin < end) fn(begin, end);
  });
}

}  // namespace pkg::softbody
