#pragma once
#include <mutex>
#include <vector>

#include "core/events/BusCallback.h"

namespace Kel {

// A multicast callback field, like EventDelegate, that other threads may subscribe to and
// unsubscribe from while the main thread raises it: the list is copied under a lock and
// called outside it. Removal takes out the last occurrence with the same identity.
template <class... Args>
class ThreadSafeEvent {
 public:
  using Callback = BusCallback<Args...>;

  ThreadSafeEvent() = default;
  ThreadSafeEvent(const ThreadSafeEvent&) = delete;
  ThreadSafeEvent& operator=(const ThreadSafeEvent&) = delete;

  ThreadSafeEvent& operator+=(Callback c) {
    if (c.empty()) return *this;
    std::lock_guard lock(mutex_);
    callbacks_.push_back(std::move(c));
    return *this;
  }
  ThreadSafeEvent& operator-=(const Callback& c) {
    std::lock_guard lock(mutex_);
    for (auto it = callbacks_.rbegin(); it != callbacks_.rend(); ++it)
      if (*it == c) {
        callbacks_.erase(std::next(it).base());
        break;
      }
    return *this;
  }
  explicit operator bool() const {
    std::lock_guard lock(mutex_);
    return !callbacks_.empty();
  }
  void operator()(Args... args) const {
    std::vector<Callback> snapshot;
    {
      std::lock_guard lock(mutex_);
      snapshot = callbacks_;
    }
    for (const Callback& c : snapshot) c(args...);
  }

 private:
  mutable std::mutex mutex_;
  std::vector<Callback> callbacks_;
};

}  // namespace Kel
