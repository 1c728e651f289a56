#pragma once
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"

namespace eng {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// One point where two colliders touch; normal points away from the other collider.
struct ContactPoint {
  Vector3 point;
  Vector3 normal;
  float separation = 0.0f;  // negative while they interpenetrate
  Ref<Collider> thisCollider;
  Ref<Collider> otherCollider;
};

// What a behaviour learns about a collision: the other side and how hard they met.
struct Collision {
  Ref<Collider> collider;    // the other collider
  Ref<Rigidbody> rigidbody;  // the other's body, if any
  Vector3 relativeVelocity;  // the other's velocity minus ours when they met
  Vector3 impulse;           // the push we took this step
  std::vector<ContactPoint> contacts;

  GameObject* gameObject() const;
  Transform* transform() const;
  int contactCount() const { return static_cast<int>(contacts.size()); }
  ContactPoint GetContact(int index) const;
};

}  // namespace eng
