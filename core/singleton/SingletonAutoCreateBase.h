#pragma once
#include "core/singleton/SingletonRegistry.h"
#include "core/singleton/SingletonGameObject.h"
#include "core/singleton/SingletonSupport.h"
#include "engine/object/Ref.h"
#include "engine/scene/Behaviour.h"

namespace Kel {

// The two made-on-demand component singletons, which differ only in surviving scene loads.
// A component of T already in the loaded scenes is kept when it is the only one; two or
// more are all destroyed, and the instance stays null until one wakes.
template <class T, bool kKeepAcrossLoads>
class SingletonAutoCreateBase : public eng::Behaviour {
 public:
  static T* Instance() {
    if (!s_instance) CreateInstance();
    return s_instance.get();
  }
  static void CreateInstance() {
    if (s_instance) return;
    eng::GameObject* root = SingletonGameObject::GetObject();
    if (!root) return;
    if constexpr (kKeepAcrossLoads) singleton_detail::KeepAcrossLoads(root);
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
    if constexpr (kKeepAcrossLoads) singleton_detail::KeepAcrossLoads(gameObject());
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
