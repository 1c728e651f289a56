#pragma once
#include <any>
#include <functional>
#include <string>
#include <type_traits>

#include "engine/object/Object.h"
#include "engine/object/Ref.h"

namespace Kel {

// What a timed event runs, with the function's name for look-ups by name
// (QvTimer::CancelAll(name), Handle::MethodName). Function objects are named "delegate"
// unless given a name:
//   [this] { Tick(); }                      name "delegate"
//   {"Tick", [this] { Tick(); }}            name "Tick"
//   {this, &CountDown::Tick, "Tick"}        bound to this: once an engine object is
//                                           destroyed its events are dropped unrun.
template <class... Args>
class TimerCallback {
 public:
  TimerCallback() = default;
  TimerCallback(std::nullptr_t) {}

  template <class F>
    requires(std::is_invocable_v<F&, Args...> && !std::is_same_v<std::decay_t<F>, TimerCallback> &&
             !std::is_same_v<std::decay_t<F>, std::nullptr_t>)
  TimerCallback(F f) : fn_(std::move(f)), name_("delegate") {}

  template <class F>
    requires std::is_invocable_v<F&, Args...>
  TimerCallback(std::string name, F f) : fn_(std::move(f)), name_(std::move(name)) {
    if (fn_ && (name_.empty() || name_.front() == '<')) name_ = "delegate";
  }

  template <class C>
  TimerCallback(C* target, void (C::*method)(Args...), std::string name) : name_(std::move(name)) {
    if (!target || !method) return;
    fn_ = [target, method](Args... args) { (target->*method)(std::forward<Args>(args)...); };
    if (name_.empty() || name_.front() == '<') name_ = "delegate";
    BindOwner(target);
  }

  // A function object whose events stop with an engine object.
  template <class O, class F>
    requires std::is_invocable_v<F&, Args...>
  static TimerCallback Bound(O* owner, F f, std::string name = "delegate") {
    TimerCallback callback(std::move(name), std::move(f));
    callback.BindOwner(owner);
    return callback;
  }

  explicit operator bool() const { return static_cast<bool>(fn_); }
  const std::string& name() const { return name_; }
  bool ownerAlive() const { return !hasOwner_ || static_cast<bool>(owner_); }
  void operator()(Args... args) const { fn_(std::forward<Args>(args)...); }

 private:
  template <class O>
  void BindOwner(O* owner) {
    if constexpr (std::is_base_of_v<eng::Object, O>) {
      if (!owner) return;
      if (auto shared = static_cast<eng::Object*>(owner)->weak_from_this().lock()) {
        owner_ = eng::Ref<eng::Object>(std::move(shared));
        hasOwner_ = true;
      }
    }
  }

  std::function<void(Args...)> fn_;
  std::string name_;
  eng::Ref<eng::Object> owner_;
  bool hasOwner_ = false;
};

}  // namespace Kel
