#include "pkg/softbody/ParallelRange.h"

#include <algorithm>
#include <cstdint>

#include "engine/render/RasterWorkers.h"

namespace pkg::softbody::detail {

void ParallelRange(int count, int grain, void* fn, void (*call)(void*, int, int)) {
  if (count <= 0) return;
  eng::RasterWorkers& workers = eng::RasterWorkers::Instance();
  // A few runs per thread even out uneven work without making the runs tiny.
  const int runs = std::clamp(count / std::max(grain, 1), 1, workers.threadCount() * 4);
  if (runs == 1 || workers.threadCount() == 1) {
    call(fn, 0, count);
    return;
  }
  // One pointer captured: the worker's std::function keeps it in place, without allocating.
  struct Job {
    int count, runs;
    void* fn;
    void (*call)(void*, int, int);
  } job{count, runs, fn, call};
  workers.ParallelFor(runs, [&job](int run, int) {
    const int begin = int(int64_t(job.count) * run / job.runs), end = int(int64_t(job.count) * (run + 1) / job.runs);
    if (begin < end) job.call(job.fn, begin, end);
  });
}

}  // namespace pkg::softbody::detail
