#pragma once
#include <memory>
#include <vector>

#include "engine/time/Routine.h"

namespace eng {

// Runs routines: resumes each when its wait is over, in the order they were started.
class RoutineScheduler {
 public:
  ~RoutineScheduler();

  // Starts at once (up to the first wait). A null owner makes a global routine.
  RoutineHandle Start(Routine routine, Object* owner = nullptr);
  std::shared_ptr<RoutineState> StartHandle(Routine::Handle handle, const Ref<Object>& owner, bool hasOwner);
  void Stop(const RoutineHandle& handle);
  void StopAll(const Object* owner);
  void StopEverything();

  // The routine phase after Update, and the end-of-frame phase.
  void Tick();
  void TickEndOfFrame();
  size_t count() const { return routines_.size(); }

 private:
  bool Ready(RoutineState& state) const;
  void Resume(RoutineState& state);
  void Finish(RoutineState& state);
  void Sweep();

  std::vector<std::shared_ptr<RoutineState>> routines_;
};

}  // namespace eng
