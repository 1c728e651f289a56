#pragma once
#include "engine/scene/GameObject.h"

namespace eng {

// The first live component of type T (or derived) on the object, found through the type
// registry rather than dynamic_cast: the UI asks this for every object of every canvas
// each frame. T must be a registered component class whose chain to Component is
// single, non-virtual inheritance (every UI component is).
template <class T>
T* ComponentOf(const GameObject* go) {
  if (!go) return nullptr;
  const TypeInfo& wanted = T::StaticType();
  for (const auto& c : go->components())
    if (c->alive() && c->GetType().IsA(wanted)) return static_cast<T*>(c.get());
  return nullptr;
}

}  // namespace eng
