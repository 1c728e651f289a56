#pragma once
#include "core/singleton/SingletonRegistry.h"
#include "core/singleton/SingletonGameObject.h"
#include "core/singleton/SingletonSupport.h"
#include "engine/object/Ref.h"
#include "engine/scene/Behaviour.h"

namespace Kel {

// A scene component with one instance, made on demand on the root "SingletonObject"; it
// does not survive scene loads. T needs a public parameterless constructor.
template <class T>
class SingletonMonoBehaviorAutoCreate : public eng::Behaviour {
 public:
  // Null when components of T already exist that are not the instance (see CreateInstance).
  static T* Instance() {
    if (!s_instance) CreateInstance();
    return s_instance.get();
  }
  // With no component of T in the loaded scenes, adds one to the root (its waking runs
  // Init before this returns). One existing component is left alone; two or more are all
  // destroyed.
  static void CreateInstance() {
    if (s_instance) return;
    eng::GameObject* root = SingletonGameObject::GetObject();
    if (!root) return;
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
