#pragma once
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Engine.h"

namespace Kel::singleton_detail {

// Every live component of type T on active objects of the loaded scenes.
template <class T>
std::vector<T*> FindActive() {
  std::vector<T*> found;
  if (!eng::Engine::HasCurrent()) return found;
  for (eng::Scene* scene : eng::SceneManager::Get().AllScenes())
    for (eng::GameObject* root : scene->GetRootGameObjects())
      for (T* t : root->GetComponentsInChildren<T>(false)) found.push_back(t);
  return found;
}

inline void KeepAcrossLoads(eng::GameObject* go) {
  if (go && eng::Engine::HasCurrent()) eng::SceneManager::Get().MoveToPersistent(go);
}

}  // namespace Kel::singleton_detail
