/*
 * Finds or makes the shared root on first use and reuses it while its handle holds; without an
 * engine, returns null.
 */
#include "core/singleton/SingletonGameObject.h"

#include "engine/time/Engine.h"

namespace Kel {

eng::GameObject* SingletonGameObject::GetObject() {
  if (!eng::Engine::HasCurrent()) return nullptr;
  if (!s_SingletonObject) {
    eng::GameObject* found = eng::GameObject::Find("SingletonObject");
    s_SingletonObject = found ? found : eng::GameObject::Create("SingletonObject");
  }
  return s_SingletonObject.get();
}

}  // namespace Kel
