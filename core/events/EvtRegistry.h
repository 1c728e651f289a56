#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Kel {

// One map of a bus: event name to an immutable list of callbacks. Adding and removing
// build a new list; publishing keeps the list it started with, so listeners may add,
// remove and publish freely while it runs, and publishing allocates nothing.
template <class Callback>
class EvtRegistry {
 public:
  using List = std::vector<Callback>;

  bool Add(std::string_view eventID, const Callback& callback) {
    auto it = map_.find(eventID);
    if (it == map_.end()) it = map_.emplace(std::string(eventID), Empty()).first;
    if (callback.empty()) return true;
    auto next = std::make_shared<List>(*it->second);
    next->push_back(callback);
    it->second = std::move(next);
    return true;
  }

  bool Remove(std::string_view eventID, const Callback& callback) {
    auto it = map_.find(eventID);
    if (it == map_.end() || it->second->empty()) return false;
    const List& current = *it->second;
    for (size_t i = current.size(); i-- > 0;) {
      if (!current[i].SameAs(callback)) continue;
      auto next = std::make_shared<List>(current);
      next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
      it->second = std::move(next);
      break;
    }
    if (it->second->empty()) map_.erase(it);
    return true;
  }

  template <class... Args>
  bool Trigger(std::string_view eventID, Args&&... args) {
    auto it = map_.find(eventID);
    if (it == map_.end()) return false;
    if (it->second->empty()) {
      map_.erase(it);
      return false;
    }
    const std::shared_ptr<const List> list = it->second;  // the list as it stood when publishing began
    for (const Callback& callback : *list) callback(args...);
    return true;
  }

  bool Has(std::string_view eventID) const { return map_.find(eventID) != map_.end(); }
  size_t ListenerCount(std::string_view eventID) const {
    auto it = map_.find(eventID);
    return it == map_.end() ? 0 : it->second->size();
  }
  size_t entryCount() const { return map_.size(); }
  void Clear() { map_.clear(); }

 private:
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
  };
  static std::shared_ptr<const List> Empty() {
    static const std::shared_ptr<const List> empty = std::make_shared<const List>();
    return empty;
  }

  std::unordered_map<std::string, std::shared_ptr<const List>, Hash, std::equal_to<>> map_;
};

}  // namespace Kel
