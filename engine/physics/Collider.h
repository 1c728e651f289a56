#pragma once
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ConvexShape.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Behaviour.h"

namespace eng {

class Rigidbody;

// A solid (or, as a trigger, a sensing volume) for ray casts, overlap tests and rigid bodies.
// It takes part while it is enabled and its object is active; its layer is its object's.
class Collider : public Behaviour {
  ENG_TYPE(Collider, Behaviour)

 public:
  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger) { isTrigger_ = trigger; }
  // Surface response: bounce kept (0..1) and Coulomb friction, averaged over a touching pair.
  float bounciness() const { return bounciness_; }
  void SetBounciness(float b) { bounciness_ = b; }
  float friction() const { return friction_; }
  void SetFriction(float f) { friction_ = f; }

  // The body on this object or the nearest ancestor that has one.
  Rigidbody* attachedRigidbody() const;
  // World-space box around the collider.
  virtual Bounds bounds() const;
  // This collider alone, whatever its layer, trigger flag or enabled state.
  bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;
  // The point of the collider nearest to position (position itself when inside). Meshes
  // answer the nearest point of their surface.
  Vector3 ClosestPoint(const Vector3& position) const;
  Vector3 ClosestPointOnBounds(const Vector3& position) const { return bounds().ClosestPoint(position); }

  // Engine internals: the world-space solids the physics tests against. Convex colliders are
  // one shape; a mesh gives the triangles near region.
  virtual bool convex() const { return true; }
  virtual ConvexShape WorldShape() const = 0;
  virtual void GatherShapes(const Bounds& region, std::vector<ConvexShape>& out) const;
  // Nearest hit of this collider's geometry, filling everything but collider.
  virtual bool RaycastShape(const Ray& ray, float maxDistance, RaycastHit& hit) const;
  bool participating() const { return isActiveAndEnabled(); }

  void OnEnable() override;
  void OnDisable() override;

  static void DescribeFields(TypeBuilder<Collider>& b);

 private:
  bool isTrigger_ = false;
  float bounciness_ = 0.0f;
  float friction_ = 0.6f;
};

}  // namespace eng
