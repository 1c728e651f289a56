#pragma once
#include "core/singleton/SingletonRegistry.h"
#include "core/singleton/SingletonGameObject.h"
#include "core/singleton/SingletonSupport.h"
#include "engine/object/Ref.h"
#include "engine/scene/Behaviour.h"

namespace Kel {

// A scene component with one instance, made on demand on the root "SingletonObject",
// which then survives scene loads. A duplicate's object is moved to the persistent scene
// too, before its component removes itself. T needs a public parameterless constructor.
template <class T>
class SingletonMonoBehaviorAutoCreateNoDestroy : public eng::Behaviour {
 public:
  static T* Instance() {
    if (!s_instance) CreateInstance();
    return s_instance.get();
  }
  static void CreateInstance() {
    if (s_instance) return;
    eng::GameObject* root = SingletonGameObject::GetObject();
    if (!root) return;
    singleton_detail::KeepAcrossLoads(root);
    const auto found = singleton_detail::FindActive<T>();
    if (found.empty()) {
      root->AddComponent<T>();
    } else if (found.size() > 1) {
      for (T* t : found) eng::Object::Destroy(t);
    }
  }
  static void ReleaseInstance() {
    if (!s_instance) return;
    eng::Object::Destroy(s_instance.get());
    s_instance = nullptr;
  }
  static bool HasInstance() { return static_cast<bool>(s_instance); }
  static void ResetForTests() { s_instance = nullptr; }

  void Awake() final {
    singleton_detail::KeepAcrossLoads(gameObject());
    if (s_instance) {
      eng::Object::Destroy(this);
      return;
    }
    [[maybe_unused]] static const bool registered = (SingletonRegistry::Register(&ResetForTests), true);
    s_instance = eng::Ref<T>(static_cast<T*>(this));
    Init();
  }

 protected:
  virtual void Init() {}

 private:
  static inline eng::Ref<T> s_instance;
};

}  // namespace Kel
