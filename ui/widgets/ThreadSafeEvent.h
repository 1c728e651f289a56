#pragma once
#include <mutex>

#include "ui/widgets/EventDelegate.h"

namespace Kel {

// An EventDelegate that other threads may subscribe to and unsubscribe from while the main
// thread raises it: the list is copied under a lock and called outside it.
template <class... Args>
class ThreadSafeEvent {
 public:
  using Callback = typename EventDelegate<Args...>::Callback;

  ThreadSafeEvent& operator+=(Callback c) {
    std::lock_guard lock(mutex_);
    delegate_ += std::move(c);
    return *this;
  }
  ThreadSafeEvent& operator-=(const Callback& c) {
    std::lock_guard lock(mutex_);
    delegate_ -= c;
    return *this;
  }
  explicit operator bool() const {
    std::lock_guard lock(mutex_);
    return static_cast<bool>(delegate_);
  }
  void operator()(Args... args) const {
    EventDelegate<Args...> snapshot;
    {
      std::lock_guard lock(mutex_);
      snapshot = delegate_;
    }
    snapshot(args...);
  }

 private:
  mutable std::mutex mutex_;
  EventDelegate<Args...> delegate_;
};

}  // namespace Kel
