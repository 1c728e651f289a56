#pragma once
#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/object/Object.h"

namespace eng {

// A handle to an engine object that keeps its memory alive but reads as null once the
// object is destroyed. Two dead refs compare equal, as do a dead ref and nullptr.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : ptr_(object ? std::shared_ptr<T>(object->shared_from_this(), object) : nullptr) {}
  Ref(std::shared_ptr<T> object) : ptr_(std::move(object)) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.raw())) {}

  T* get() const { return ptr_ && ptr_->alive() ? ptr_.get() : nullptr; }
  // The pointer even after destruction: identity only, never to be used.
  T* raw() const { return ptr_.get(); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  operator T*() const { return get(); }
  void Reset() { ptr_.reset(); }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

 private:
  std::shared_ptr<T> ptr_;
};

// Checked downcast of a ref; null when the object is dead or of another type.
template <class T, class U>
Ref<T> RefCast(const Ref<U>& ref) {
  return Ref<T>(dynamic_cast<T*>(ref.get()));
}

}  // namespace eng
