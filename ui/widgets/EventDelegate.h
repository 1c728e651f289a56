#pragma once
#include <vector>

#include "core/events/BusCallback.h"

namespace Kel {

// A callback field that can be assigned (replacing), combined (+=) and have a callback
// taken out again (-=, the last occurrence with the same identity: the same target and
// method, or a copy of the same function object). Calling runs the callbacks as they
// stood when the call began, in the order they were added.
template <class... Args>
class EventDelegate {
 public:
  using Callback = BusCallback<Args...>;

  EventDelegate() = default;
  EventDelegate(std::nullptr_t) {}
  template <class F>
    requires std::is_constructible_v<Callback, F>
  EventDelegate(F f) {
    Add(Callback(std::move(f)));
  }

  EventDelegate& operator=(std::nullptr_t) {
    callbacks_.clear();
    return *this;
  }
  template <class F>
    requires std::is_constructible_v<Callback, F>
  EventDelegate& operator=(F f) {
    callbacks_.clear();
    Add(Callback(std::move(f)));
    return *this;
  }
  EventDelegate& operator+=(Callback c) {
    Add(std::move(c));
    return *this;
  }
  EventDelegate& operator-=(const Callback& c) {
    for (auto it = callbacks_.rbegin(); it != callbacks_.rend(); ++it)
      if (*it == c) {
        callbacks_.erase(std::next(it).base());
        break;
      }
    return *this;
  }

  explicit operator bool() const { return !callbacks_.empty(); }
  size_t size() const { return callbacks_.size(); }

  void operator()(Args... args) const {
    const std::vector<Callback> snapshot = callbacks_;
    for (const Callback& c : snapshot) c(args...);
  }

 private:
  void Add(Callback c) {
    if (!c.empty()) callbacks_.push_back(std::move(c));
  }
  std::vector<Callback> callbacks_;
};

}  // namespace Kel
