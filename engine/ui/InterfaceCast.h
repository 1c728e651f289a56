#pragma once
#include <cstddef>
#include <typeinfo>
#include <unordered_map>

#include "engine/scene/Component.h"

namespace eng {

// dynamic_cast from a component to an interface (ILayoutElement and the like), with the
// answer kept per dynamic type: the layout asks it of every component of every laid-out
// object each frame, and a cross-cast costs string compares between shared libraries.
// The interface must not be a virtual base (its place in the object is then fixed per
// type). Main thread only.
template <class I>
I* InterfaceCast(Component* c) {
  if (!c) return nullptr;
  static constexpr std::ptrdiff_t kNone = PTRDIFF_MIN;
  static std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
  const std::type_info* key = &typeid(*c);
  auto it = offsets.find(key);
  if (it == offsets.end()) {
    I* found = dynamic_cast<I*>(c);
    const std::ptrdiff_t offset =
        found ? reinterpret_cast<char*>(found) - reinterpret_cast<char*>(c) : kNone;
    it = offsets.emplace(key, offset).first;
  }
  if (it->second == kNone) return nullptr;
  return reinterpret_cast<I*>(reinterpret_cast<char*>(c) + it->second);
}

template <class I>
const I* InterfaceCast(const Component* c) {
  return InterfaceCast<I>(const_cast<Component*>(c));
}

}  // namespace eng
