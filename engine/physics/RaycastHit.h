#pragma once
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"

namespace eng {

class Collider;
class Rigidbody;
class Transform;

// Where a ray met a collider. The triangle, texture coordinates and barycentric weights are
// filled for mesh colliders only (triangleIndex stays -1 otherwise).
struct RaycastHit {
  Vector3 point;
  Vector3 normal;
  float distance = 0.0f;
  Ref<Collider> collider;
  int triangleIndex = -1;
  Vector3 barycentricCoordinate;
  Vector2 textureCoord;
  Vector2 textureCoord2;

  Rigidbody* rigidbody() const;
  Transform* transform() const;
};

}  // namespace eng
