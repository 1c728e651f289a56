#pragma once
#include <array>
#include <any>
#include <atomic>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>

#include "engine/object/Object.h"
#include "engine/object/Ref.h"

namespace Kel {

// A listener of an event bus: a function with an identity, so that it can be removed again.
//   {this, &Screen::OnItemSelected}  identity = (target, member function): a new callback made
//                                    the same way later removes it.
//   &FreeFunction                    identity = the function.
//   {this, [this] { ... }}           identity = this callback object and its copies: keep it
//   [] { ... }                       to remove it.
// A target or owner that is an engine object is held by Ref: once it is destroyed the
// callback stays registered (until removed) but no longer runs.
template <class... Args>
class BusCallback {
 public:
  BusCallback() = default;
  BusCallback(std::nullptr_t) {}

  BusCallback(void (*fn)(Args...)) {
    if (!fn) return;
    fn_ = fn;
    std::memcpy(key_.data(), &fn, sizeof(fn));
    kind_ = &typeid(fn);
  }

  template <class C>
  BusCallback(C* target, void (C::*method)(Args...)) {
    if (!target || !method) return;
    static_assert(sizeof(method) <= sizeof(Key), "member function pointer too large");
    fn_ = [target, method](Args... args) { (target->*method)(std::forward<Args>(args)...); };
    target_ = target;
    std::memcpy(key_.data(), &method, sizeof(method));
    kind_ = &typeid(method);
    BindOwner(target);
  }

  template <class F>
    requires(std::is_invocable_v<F&, Args...> && !std::is_convertible_v<F, void (*)(Args...)> &&
             !std::is_same_v<std::decay_t<F>, BusCallback>)
  BusCallback(F f) : fn_(std::move(f)), serial_(NextSerial()) {}

  template <class O, class F>
    requires std::is_invocable_v<F&, Args...>
  BusCallback(O* owner, F f) : fn_(std::move(f)), target_(owner), serial_(NextSerial()) {
    BindOwner(owner);
  }

  bool empty() const { return !fn_; }
  explicit operator bool() const { return static_cast<bool>(fn_); }

  // False while the bound engine object is destroyed; such a callback is skipped.
  bool ownerAlive() const { return !hasOwner_ || static_cast<bool>(owner_); }

  void operator()(Args... args) const {
    if (fn_ && ownerAlive()) fn_(std::forward<Args>(args)...);
  }

  bool SameAs(const BusCallback& other) const {
    if (serial_ != 0 || other.serial_ != 0) return serial_ == other.serial_;
    return target_ == other.target_ && kind_ == other.kind_ && key_ == other.key_ && kind_ != nullptr;
  }
  friend bool operator==(const BusCallback& a, const BusCallback& b) { return a.SameAs(b); }

 private:
  using Key = std::array<unsigned char, 2 * sizeof(void*)>;

  static uint64_t NextSerial() {
    static std::atomic<uint64_t> serial{0};
    return ++serial;
  }

  template <class O>
  void BindOwner(O* owner) {
    if constexpr (std::is_base_of_v<eng::Object, O>) {
      if (!owner) return;
      // Objects made outside a shared_ptr (never the engine's own) are not tracked.
      if (auto shared = static_cast<eng::Object*>(owner)->weak_from_this().lock()) {
        owner_ = eng::Ref<eng::Object>(std::move(shared));
        hasOwner_ = true;
      }
    }
  }

  std::function<void(Args...)> fn_;
  const void* target_ = nullptr;
  Key key_{};
  const std::type_info* kind_ = nullptr;
  uint64_t serial_ = 0;  // non-zero for function objects: identity of this callback and its copies
  eng::Ref<eng::Object> owner_;
  bool hasOwner_ = false;
};

// A listener of an event without payload.
using EvtCallback = BusCallback<>;
// A listener of an event with one untyped payload; publisher and listeners agree on its
// concrete type per event name (std::any_cast<bool>(ctx) for "applicationPause").
using ObjEvtCallback = BusCallback<const std::any&>;

}  // namespace Kel
