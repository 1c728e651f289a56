#pragma once
#include <coroutine>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/object/Ref.h"
#include "engine/time/RoutineStep.h"

namespace eng {

struct RoutineState;

// What a suspended routine waits for before the scheduler resumes it.
struct RoutineWait {
  enum class Kind { None, NextFrame, EndOfFrame, Seconds, RealSeconds, Until, While, Child, Step };
  Kind kind = Kind::None;
  double until = 0;                      // Seconds / RealSeconds: the time to reach
  int64_t frame = 0;                     // the frame the wait began in
  std::function<bool()> condition;       // Until / While
  std::shared_ptr<RoutineState> child;   // Child
  RoutineStep* step = nullptr;           // Step (kept alive by stepOwner when shared)
  std::shared_ptr<RoutineStep> stepOwner;
};

// A C++20 coroutine run by the engine's scheduler:
//   Routine Blink() { for (;;) { co_await WaitForSeconds(0.5f); Toggle(); } }
// It runs synchronously up to its first wait when started.
class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    RoutineState* state = nullptr;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  bool valid() const { return static_cast<bool>(handle_); }
  Handle Release() { Handle h = handle_; handle_ = {}; return h; }

  // Awaiting a routine starts it under the awaiting routine's owner and resumes the awaiter
  // when it has finished.
  struct ChildAwaiter {
    Handle child;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}
  };
  ChildAwaiter operator co_await() && { return ChildAwaiter{Release()}; }

 private:
  Handle handle_;
};

// Shared by the scheduler and the handles given out.
struct RoutineState {
  Routine::Handle handle;
  Ref<Object> owner;
  bool hasOwner = false;
  bool done = false;
  bool stopRequested = false;
  bool running = false;
};

// Identifies a started routine; empty when the start failed.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}
  bool running() const;
  std::shared_ptr<RoutineState> state() const { return state_.lock(); }

 private:
  std::weak_ptr<RoutineState> state_;
};

namespace detail {
struct WaitAwaiter {
  RoutineWait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};
}  // namespace detail

detail::WaitAwaiter NextFrame();
detail::WaitAwaiter EndOfFrame();
detail::WaitAwaiter WaitForSeconds(float seconds);          // scaled game time
detail::WaitAwaiter WaitForSecondsRealtime(float seconds);  // real time
namespace detail {
detail::WaitAwaiter MakeCondition(RoutineWait::Kind kind, std::function<bool()> condition);
// g++ 12 destroys a lambda temporary twice when it lives inside a co_await expression, so a
// condition that owns something (captures a shared_ptr, a string...) must be named first:
//   auto ready = [op] { return op->isDone(); };  co_await WaitUntil(ready);
template <class F>
constexpr bool kSafeInCoAwait = std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::remove_cvref_t<F>>;
}  // namespace detail

template <class F>
detail::WaitAwaiter WaitUntil(F&& condition) {
  static_assert(detail::kSafeInCoAwait<F>, "name a condition that owns values before co_await WaitUntil(it)");
  return detail::MakeCondition(RoutineWait::Kind::Until, std::function<bool()>(std::forward<F>(condition)));
}

template <class F>
detail::WaitAwaiter WaitWhile(F&& condition) {
  static_assert(detail::kSafeInCoAwait<F>, "name a condition that owns values before co_await WaitWhile(it)");
  return detail::MakeCondition(RoutineWait::Kind::While, std::function<bool()>(std::forward<F>(condition)));
}
detail::WaitAwaiter WaitFor(RoutineStep& step);
detail::WaitAwaiter WaitFor(std::shared_ptr<RoutineStep> step);

}  // namespace eng
