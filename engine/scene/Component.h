#pragma once
#include <any>
#include <string>
#include <string_view>

#include "engine/object/TypeRegistry.h"

namespace eng {

class GameObject;
class Transform;

// Something attached to a game object. Plain components have no callbacks; Behaviour
// adds the life cycle.
class Component : public Object {
  ENG_TYPE(Component, Object)

 public:
  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;
  const std::string& tag() const;
  bool CompareTag(std::string_view tag) const;

  template <class T> T* GetComponent() const;
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T> T* GetComponentInParent() const;

  void SendMessage(std::string_view method, const std::any& arg = {}) const;

 protected:
  void DestroyNow() override;

 private:
  friend class GameObject;
  GameObject* gameObject_ = nullptr;  // the owner outlives its components
};

}  // namespace eng

// Templates above need the game object; they are defined there.
#include "engine/scene/GameObject.h"
