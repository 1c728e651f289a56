#pragma once
#include <array>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace eng {

// A list of listeners invoked together (a button's click, a slider's value change).
// Listeners are removed by the id AddListener answered. Invoke runs the list as it stood
// when the call began, so listeners may add or remove listeners while it runs.
template <class... Args>
class UIEvent {
 public:
  using Listener = std::function<void(Args...)>;

  int AddListener(Listener listener) {
    if (!listener) return 0;
    const int id = nextId_++;
    entries_.push_back({id, std::make_shared<Listener>(std::move(listener))});
    return id;
  }

  void RemoveListener(int id) {
    std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
  }

  void RemoveAllListeners() { entries_.clear(); }
  int listenerCount() const { return static_cast<int>(entries_.size()); }

  void Invoke(Args... args) const {
    const size_t count = entries_.size();
    if (count == 0) return;
    // The usual few listeners are held on the stack: events fire every frame.
    constexpr size_t kHeldInPlace = 8;
    if (count <= kHeldInPlace) {
      std::array<std::shared_ptr<Listener>, kHeldInPlace> held;
      for (size_t i = 0; i < count; ++i) held[i] = entries_[i].fn;
      for (size_t i = 0; i < count; ++i) (*held[i])(args...);
      return;
    }
    const std::vector<Entry> snapshot = entries_;
    for (const Entry& e : snapshot) (*e.fn)(args...);
  }

 private:
  struct Entry {
    int id;
    std::shared_ptr<Listener> fn;
  };
  std::vector<Entry> entries_;
  int nextId_ = 1;
};

}  // namespace eng
