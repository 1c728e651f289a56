#pragma once
#include "core/singleton/SingletonRegistry.h"
#include <memory>

namespace Kel {

// A plain class with one instance, made by its parameterless constructor on first use.
// A class with a private constructor befriends its base: friend class Kel::Singleton<T>;
// Init() runs once the instance is stored, so an Init that reads Instance() sees itself.
// Main thread only.
template <class T>
class Singleton {
 public:
  static T& Instance() {
    std::unique_ptr<T>& slot = m_s_instance();
    if (!slot) {
      [[maybe_unused]] static const bool registered = (SingletonRegistry::Register(&ResetForTests), true);
      slot.reset(new T());
      static_cast<Singleton&>(*slot).Init();
    }
    return *slot;
  }
  static bool HasInstance() { return static_cast<bool>(m_s_instance()); }
  // Deletes the instance; the next Instance() makes a new one.
  static void ResetForTests() { m_s_instance().reset(); }

  Singleton(const Singleton&) = delete;
  Singleton& operator=(const Singleton&) = delete;
  virtual ~Singleton() = default;

 protected:
  Singleton() = default;
  virtual void Init() {}

 private:
  static std::unique_ptr<T>& m_s_instance() {
    static std::unique_ptr<T> instance;
    return instance;
  }
};

}  // namespace Kel
