#pragma once
#include "engine/scene/GameObject.h"

// A namespace of scene-object helpers; other services add theirs from their own files.
namespace Kel::GameObjectExtention {

// The object's component of type T, added when it has none.
template <class T>
T* AddMissingComponent(eng::GameObject* go) {
  if (!go) return nullptr;
  if (T* existing = go->GetComponent<T>()) return existing;
  return go->AddComponent<T>();
}

}  // namespace Kel::GameObjectExtention
