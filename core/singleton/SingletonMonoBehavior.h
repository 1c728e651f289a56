#pragma once
#include "core/singleton/SingletonRegistry.h"
#include "engine/object/Ref.h"
#include "engine/scene/Behaviour.h"

namespace Kel {

// A scene component with one instance that neither survives scene loads nor is made on
// demand: the first component of T to wake is the instance, a later one removes its own
// component (its object stays). The instance field is cleared once every component of T
// that woke has been destroyed. Derived classes set themselves up in Init() (waking is
// this base's); an override of OnDestroy calls this one.
template <class T>
class SingletonMonoBehavior : public eng::Behaviour {
 public:
  static T* Instance() { return s_instance.get(); }
  static int instanceCount() { return instance_count; }
  static void ResetForTests() {
    s_instance = nullptr;
    instance_count = 0;
  }

  void Awake() final {
    if (!s_instance) {
      [[maybe_unused]] static const bool registered = (SingletonRegistry::Register(&ResetForTests), true);
      s_instance = eng::Ref<T>(static_cast<T*>(this));
      Init();
    } else {
      eng::Object::Destroy(this);
    }
    ++instance_count;
  }

  void OnDestroy() override {
    if (--instance_count <= 0) {
      instance_count = 0;
      s_instance = nullptr;
    }
  }

 protected:
  virtual void Init() {}
  // The stored component even once destroyed (its memory is kept): for classes whose
  // instance outlives its scene on purpose.
  static T* StoredInstance() { return s_instance.raw(); }

 private:
  static inline eng::Ref<T> s_instance;
  static inline int instance_count = 0;
};

}  // namespace Kel
