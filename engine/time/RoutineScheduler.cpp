/*
 * Starting a routine runs it to its first wait, with its state already appended to a shared list.
 * Two passes walk that list: Tick resumes routines whose wait is over, TickEndOfFrame those
 * waiting for the end of the frame. Both finish routines whose owner has gone, then sweep out done
 * entries. Finishing a state destroys its coroutine frame, unless the routine is still running, in
 * which case a later Sweep destroys it.
 */
#include "engine/time/RoutineScheduler.h"

#include <algorithm>

#include "engine/time/Engine.h"

namespace eng {

RoutineScheduler::~RoutineScheduler() { StopEverything(); }

RoutineHandle RoutineScheduler::Start(Routine routine, Object* owner) {
  if (!routine.valid()) return {};
  auto state = StartHandle(routine.Release(), Ref<Object>(owner), owner != nullptr);
  return RoutineHandle(state);
}

std::shared_ptr<RoutineState> RoutineScheduler::StartHandle(Routine::Handle handle, const Ref<Object>& owner,
                                                            bool hasOwner) {
  auto state = std::make_shared<RoutineState>();
  state->handle = handle;
  state->owner = owner;
  // Kept apart from the Ref so that a routine whose owner was destroyed can be told from a global
  // one.
  state->hasOwner = hasOwner;
  handle.promise().state = state.get();
  routines_.push_back(state);
  Resume(*state);
  return state;
}

void RoutineScheduler::Finish(RoutineState& state) {
  if (state.done) return;
  state.done = true;
  // A routine that stops itself is still executing in this frame, so the frame must outlive the
  // call; done is set now and Sweep destroys it later.
  if (state.handle && !state.running) {
    state.handle.destroy();
    state.handle = {};
  }
}

void RoutineScheduler::Resume(RoutineState& state) {
  if (state.done || !state.handle) return;
  state.running = true;
  // A routine that suspends without setting a new wait is left with Kind::None and is ready on the
  // next Tick.
  state.handle.promise().wait = {};
  state.handle.resume();
  state.running = false;
  if (state.handle.done() || state.stopRequested) Finish(state);
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
  auto state = handle.state();
  if (!state) return;
  state->stopRequested = true;
  Finish(*state);
}

void RoutineScheduler::StopAll(const Object* owner) {
  for (auto& s : routines_)
    if (s->hasOwner && s->owner.raw() == owner) {
      s->stopRequested = true;
      Finish(*s);
    }
}

void RoutineScheduler::StopEverything() {
  for (auto& s : routines_) {
    s->stopRequested = true;
    Finish(*s);
  }
  Sweep();
}

bool RoutineScheduler::Ready(RoutineState& state) const {
  RoutineWait& wait = state.handle.promise().wait;
  const TimeState& time = Engine::Current().time();
  switch (wait.kind) {
    case RoutineWait::Kind::None: return true;
    // Strictly later: with wait.frame 10 the routine is ready from frame 11.
    case RoutineWait::Kind::NextFrame: return time.frameCount > wait.frame;
    case RoutineWait::Kind::EndOfFrame: return false;
    case RoutineWait::Kind::Seconds: return time.time >= wait.until && time.frameCount > wait.frame;
    case RoutineWait::Kind::RealSeconds:
      return Time::realtimeSinceStartup() >= wait.until && time.frameCount > wait.frame;
    case RoutineWait::Kind::Until: return time.frameCount > wait.frame && wait.condition && wait.condition();
    case RoutineWait::Kind::While: return time.frameCount > wait.frame && (!wait.condition || !wait.condition());
    // With no frame test, a parent visited after its child finished resumes in the same pass; one
    // visited before it waits for the next Tick.
    case RoutineWait::Kind::Child: return !wait.child || wait.child->done;
    // MoveNext advances the step, so the frame test comes first to short-circuit it.
    case RoutineWait::Kind::Step: return time.frameCount > wait.frame && (!wait.step || !wait.step->MoveNext());
  }
  return true;
}

void RoutineScheduler::Tick() {
  // Routines started during this pass are not visited until the next frame.
  const size_t count = routines_.size();
  for (size_t i = 0; i < count; ++i) {
    // A copy, since resuming may start routines and reallocate the vector.
    std::shared_ptr<RoutineState> state = routines_[i];
    if (state->done) continue;
    if (state->hasOwner && !state->owner) {
      Finish(*state);
      continue;
    }
    if (state->handle.promise().wait.kind == RoutineWait::Kind::EndOfFrame) continue;
    if (Ready(*state)) Resume(*state);
  }
  Sweep();
}

void RoutineScheduler::TickEndOfFrame() {
  const size_t count = routines_.size();
  for (size_t i = 0; i < count; ++i) {
    std::shared_ptr<RoutineState> state = routines_[i];
    // done is tested first because a finished state may have an empty handle.
    if (state->done || state->handle.promise().wait.kind != RoutineWait::Kind::EndOfFrame) continue;
    if (state->hasOwner && !state->owner) {
      Finish(*state);
      continue;
    }
    Resume(*state);
  }
  Sweep();
}

void RoutineScheduler::Sweep() {
  for (auto& s : routines_)
    if (s->done && s->handle && !s->running) {
      s->handle.destroy();
      s->handle = {};
    }
  std::erase_if(routines_, [](const auto& s) { return s->done && !s->running; });
}

}  // namespace eng
