#pragma once
#include "engine/object/Ref.h"
#include "engine/scene/GameObject.h"

namespace Kel {

// The shared root object "SingletonObject" on which automatically created component
// singletons live. Only the persistent variant marks it to survive scene loads, so a root
// holding only scene singletons goes with its scene and a new one is found or made later.
class SingletonGameObject {
 public:
  static eng::GameObject* GetObject();
  static void ResetForTests() { s_SingletonObject = nullptr; }

 private:
  static inline eng::Ref<eng::GameObject> s_SingletonObject;
};

}  // namespace Kel
