#pragma once
#include <vector>

#include "engine/object/Ref.h"

namespace eng {

// Registries kept as lists of refs (colliders of a world, cameras of a system...): an item is
// listed once, and taking one out also drops the refs of objects that have died.
template <class T>
void AddUnique(std::vector<Ref<T>>& list, T* item) {
  for (const auto& r : list)
    if (r.raw() == item) return;
  list.emplace_back(item);
}

template <class T>
void RemoveItem(std::vector<Ref<T>>& list, T* item) {
  std::erase_if(list, [item](const Ref<T>& r) { return r.raw() == item || !r; });
}

}  // namespace eng
