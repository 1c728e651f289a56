/*
 * Implements the coroutine side of routines: owning the frame, ending it on an exception and
 * describing what it waits for. The wait functions build an awaiter holding a RoutineWait, and
 * suspending moves that into the routine's promise, where the scheduler can read it. Awaiting
 * another routine instead hands the child to the scheduler and waits on its shared state.
 */
#include "engine/time/Routine.h"

#include <exception>

#include "engine/console/Console.h"
#include "engine/time/Engine.h"

namespace eng {

void Routine::promise_type::unhandled_exception() {
  // A failing routine ends; the rest of the game goes on.
  try {
    // Rethrows the exception in flight so that its type can be told apart; once this returns, the
    // coroutine goes to its final suspend.
    throw;
  } catch (const std::exception& e) {
    Console::Error(std::string("routine failed: ") + e.what());
  } catch (...) {
    Console::Error("routine failed");
  }
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    // The final suspend keeps a finished frame allocated, so the owner has to destroy it, and
    // clearing the other handle keeps that to once.
    if (handle_) handle_.destroy();
    handle_ = other.handle_;
    other.handle_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

// Returning false resumes the parent at once, as happens for an empty child. The child takes over
// the parent's owner, or none if the parent has no state.
bool Routine::ChildAwaiter::await_suspend(Handle parent) {
  if (!child) return false;
  RoutineState* parentState = parent.promise().state;
  Ref<Object> owner = parentState ? parentState->owner : Ref<Object>();
  bool hasOwner = parentState && parentState->hasOwner;
  auto state = Engine::Current().routines().StartHandle(child, owner, hasOwner);
  if (!state || state->done) return false;  // finished at once: carry on without a frame's wait
  RoutineWait& wait = parent.promise().wait;
  // Clears what an earlier wait left behind, such as a condition or a step.
  wait = {};
  wait.kind = RoutineWait::Kind::Child;
  wait.child = std::move(state);
  return true;
}

bool RoutineHandle::running() const {
  auto s = state_.lock();
  return s && !s->done;
}

namespace detail {
void WaitAwaiter::await_suspend(Routine::Handle h) {
  // The frame is noted when the routine suspends, not when the awaiter was made.
  wait.frame = Engine::HasCurrent() ? Engine::Current().time().frameCount : 0;
  h.promise().wait = std::move(wait);
}
}  // namespace detail

namespace {
detail::WaitAwaiter Make(RoutineWait::Kind kind) {
  detail::WaitAwaiter a;
  a.wait.kind = kind;
  return a;
}
}  // namespace

detail::WaitAwaiter NextFrame() { return Make(RoutineWait::Kind::NextFrame); }
detail::WaitAwaiter EndOfFrame() { return Make(RoutineWait::Kind::EndOfFrame); }

detail::WaitAwaiter WaitForSeconds(float seconds) {
  auto a = Make(RoutineWait::Kind::Seconds);
  // The deadline is fixed by this call, not by the co_await: 0.5 s asked for at game time 12 ends
  // at 12.5.
  a.wait.until = (Engine::HasCurrent() ? Engine::Current().time().time : 0) + seconds;
  return a;
}

detail::WaitAwaiter WaitForSecondsRealtime(float seconds) {
  auto a = Make(RoutineWait::Kind::RealSeconds);
  a.wait.until = (Engine::HasCurrent() ? Time::realtimeSinceStartup() : 0) + seconds;
  return a;
}

detail::WaitAwaiter detail::MakeCondition(RoutineWait::Kind kind, std::function<bool()> condition) {
  auto a = Make(kind);
  a.wait.condition = std::move(condition);
  return a;
}

// Only the address is kept, so the step must outlive the wait; the shared overload holds a
// reference instead.
detail::WaitAwaiter WaitFor(RoutineStep& step) {
  auto a = Make(RoutineWait::Kind::Step);
  a.wait.step = &step;
  return a;
}

detail::WaitAwaiter WaitFor(std::shared_ptr<RoutineStep> step) {
  auto a = Make(RoutineWait::Kind::Step);
  // Read before the move below, which leaves the parameter null.
  a.wait.step = step.get();
  a.wait.stepOwner = std::move(step);
  return a;
}

}  // namespace eng
