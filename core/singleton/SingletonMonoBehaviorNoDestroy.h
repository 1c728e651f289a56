#pragma once
#include "core/singleton/SingletonRegistry.h"
#include "core/singleton/SingletonSupport.h"
#include "engine/object/Ref.h"
#include "engine/scene/Behaviour.h"

namespace Kel {

// A scene component with one instance that survives scene loads; it is not made on
// demand. The first to wake is the instance (its object is moved to the persistent scene);
// a later one removes its own component and leaves its object where it is.
template <class T>
class SingletonMonoBehaviorNoDestroy : public eng::Behaviour {
 public:
  static T* Instance() { return s_instance.get(); }
  // Destroys the component (not its object) and empties the field.
  static void ReleaseInstance() {
    if (!s_instance) return;
    eng::Object::Destroy(s_instance.get());
    s_instance = nullptr;
  }
  static void ResetForTests() { s_instance = nullptr; }

  void Awake() final {
    if (s_instance) {
      eng::Object::Destroy(this);
      return;
    }
    singleton_detail::KeepAcrossLoads(gameObject());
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
