#pragma once

namespace eng {

// Something a routine can wait on that advances one step per frame (loaders, async
// operations): the routine resumes once MoveNext answers false.
class RoutineStep {
 public:
  virtual ~RoutineStep() = default;
  virtual bool MoveNext() = 0;
};

}  // namespace eng
