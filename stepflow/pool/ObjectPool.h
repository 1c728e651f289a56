#pragma once
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/console/Console.h"
#include "engine/object/Ref.h"
#include "engine/object/TypeInfo.h"
#include "stepflow/pool/ObjectPoolContainer.h"

namespace Kel {

namespace pool_detail {
// Items are handles (raw, shared or engine refs); a dead engine object counts as missing.
template <class T>
const void* Identity(const T& item) {
  if constexpr (requires { item.raw(); }) return static_cast<const void*>(item.raw());
  else if constexpr (requires { item.get(); }) return static_cast<const void*>(item.get());
  else return static_cast<const void*>(item);
}
template <class T>
bool Missing(const T& item) {
  if constexpr (requires { item.get(); }) return item.get() == nullptr;
  else return item == nullptr;
}
// The item type as the engine object it points at: Ref<U>, U* or shared_ptr<U> of an
// engine object U.
template <class T> struct EngineItem {};
template <class U> requires std::is_base_of_v<eng::Object, U> struct EngineItem<eng::Ref<U>> {
  static eng::Ref<U> From(U* object) { return eng::Ref<U>(object); }
  using Target = U;
};
template <class U> requires std::is_base_of_v<eng::Object, U> struct EngineItem<U*> {
  static U* From(U* object) { return object; }
  using Target = U;
};
template <class U> requires std::is_base_of_v<eng::Object, U> struct EngineItem<std::shared_ptr<U>> {
  static std::shared_ptr<U> From(U* object) {
    return object ? std::static_pointer_cast<U>(object->shared_from_this()) : nullptr;
  }
  using Target = U;
};
template <class T>
std::string Text(const T& item) {
  if constexpr (requires { item->name(); }) return Missing(item) ? std::string() : std::string(item->name());
  else return std::string();
}
}  // namespace pool_detail

// Items made by a factory and handed out round-robin: the search for a free item starts after
// the one looked at last, so an item just given back is not reused at once. Missing items
// (null, or engine objects destroyed meanwhile, handed out or not) are dropped during the
// search. Items are handles: pointers, shared pointers or engine refs.
template <class T>
class ObjectPool {
 public:
  using Container = ObjectPoolContainer<T>;

  ObjectPool(std::function<T()> factoryFunc, int initialSize) : m_factoryFunc(std::move(factoryFunc)) {
    m_list.reserve(std::max(initialSize, 0));
    Warm(initialSize);
  }

  T GetItem() {
    std::vector<int> missing;
    std::shared_ptr<Container> chosen;
    const int count = Count();
    for (int i = 0; i < count; ++i) {
      ++m_lastIndex;
      if (m_lastIndex > count - 1) m_lastIndex = 0;
      const auto& c = m_list[m_lastIndex];
      if (pool_detail::Missing(c->Item())) {
        // Gone while out of the pool too: it can never come back, so its place is freed.
        if (c->Used()) m_lookupDic.erase(pool_detail::Identity(c->Item()));
        missing.push_back(m_lastIndex);
        continue;
      }
      if (c->Used()) continue;
      chosen = c;
      break;
    }
    // From the highest index down, so each removal leaves the lower indices in place.
    std::sort(missing.begin(), missing.end(), std::greater<int>());
    for (int index : missing) {
      m_list.erase(m_list.begin() + index);
      if (index < m_lastIndex) --m_lastIndex;
    }
    if (m_lastIndex >= Count()) m_lastIndex = std::max(Count() - 1, 0);
    if (!chosen) chosen = CreateConatiner();
    chosen->Consume();
    m_lookupDic[pool_detail::Identity(chosen->Item())] = chosen;
    return chosen->Item();
  }

  void ReleaseItem(const T& item) {
    const auto it = m_lookupDic.find(pool_detail::Identity(item));
    if (it == m_lookupDic.end()) {
      eng::Console::Warning("This object pool does not contain the item provided: " + pool_detail::Text(item));
      return;
    }
    it->second->Release();
    m_lookupDic.erase(it);
  }

  // The untyped give-back, for pools of engine objects: the object is converted to the item
  // type first; an object of another type is an error and changes nothing.
  void ReleaseItem(eng::Object* item)
    requires requires { typename pool_detail::EngineItem<T>::Target; }
  {
    using Target = typename pool_detail::EngineItem<T>::Target;
    auto* typed = dynamic_cast<Target*>(item);
    if (item && !typed) {
      eng::Console::Error("This object pool holds " + std::string(Target::StaticType().name()) + " items, not " +
                          item->GetType().name() + ": " + item->name());
      return;
    }
    ReleaseItem(pool_detail::EngineItem<T>::From(typed));
  }

  bool Contains(const T& item) const { return m_lookupDic.count(pool_detail::Identity(item)) > 0; }
  // Forgets which items are handed out; their containers stay marked used.
  void Clear() { m_lookupDic.clear(); }
  int Count() const { return static_cast<int>(m_list.size()); }
  int CountUsedItems() const { return static_cast<int>(m_lookupDic.size()); }
  std::vector<std::shared_ptr<Container>>& GetObjPoolContainerList() { return m_list; }

 private:
  void Warm(int capacity) {
    for (int i = 0; i < capacity; ++i) CreateConatiner();
  }
  std::shared_ptr<Container> CreateConatiner() {
    auto c = std::make_shared<Container>();
    c->SetItem(m_factoryFunc());
    m_list.push_back(c);
    return c;
  }

  std::vector<std::shared_ptr<Container>> m_list;
  std::map<const void*, std::shared_ptr<Container>> m_lookupDic;
  std::function<T()> m_factoryFunc;
  int m_lastIndex = 0;
};

}  // namespace Kel
