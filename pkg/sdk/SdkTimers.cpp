#include "pkg/sdk/SdkTimers.h"

#include <vector>

#include "engine/time/Engine.h"

namespace pkg::sdk {

namespace {

struct Pending {
  double due;
  std::function<void()> action;
};

// Named apart from the other files' states: the engine finds services by type, and clang
// gives same-named types of different anonymous namespaces one type identity.
struct TimerState {
  std::vector<Pending> pending;
  int hook = 0;
};

void RunDue(eng::Engine& engine, TimerState& state) {
  const double now = engine.time().unscaledTime;
  std::vector<std::function<void()>> due;
  for (auto it = state.pending.begin(); it != state.pending.end();) {
    if (it->due <= now) {
      due.push_back(std::move(it->action));
      it = state.pending.erase(it);
    } else {
      ++it;
    }
  }
  if (state.pending.empty() && state.hook) {
    engine.RemoveHook(state.hook);
    state.hook = 0;
  }
  for (auto& action : due) action();  // may schedule more
}

}  // namespace

void SdkTimers::After(double seconds, std::function<void()> action) {
  eng::Engine& engine = eng::Engine::Current();
  TimerState& state = engine.Service<TimerState>();
  // Due at the first frame whose time has passed the delay, and never in this frame.
  state.pending.push_back({engine.time().unscaledTime + (seconds > 0 ? seconds : 0) + 1e-9, std::move(action)});
  if (!state.hook) {
    eng::Engine* owner = &engine;
    state.hook = engine.AddHook(eng::FramePhase::Update, [owner] { RunDue(*owner, owner->Service<TimerState>()); });
  }
}

}  // namespace pkg::sdk
