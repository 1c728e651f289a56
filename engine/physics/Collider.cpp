/*
 * Builds the shared collider queries on the world-space shape: bounds, gathered shapes, ray casts
 * and nearest points all start from it unless a subclass overrides a step. Enabling a collider
 * adds it to the physics world and disabling it takes it out again.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace eng {

ENG_REGISTER(Collider) { Collider::DescribeFields(b); }

void Collider::DescribeFields(TypeBuilder<Collider>& b) {
  b.Field("isTrigger", &Collider::isTrigger_)
      .Field("bounciness", &Collider::bounciness_)
      .Field("friction", &Collider::friction_);
}

Rigidbody* Collider::attachedRigidbody() const { return gameObject() ? GetComponentInParent<Rigidbody>() : nullptr; }

Bounds Collider::bounds() const { return WorldShape().WorldBounds(); }

void Collider::GatherShapes(const Bounds&, std::vector<ConvexShape>& out) const { out.push_back(WorldShape()); }

bool Collider::RaycastShape(const Ray& ray, float maxDistance, RaycastHit& hit) const {
  float distance;
  Vector3 normal;
  if (!shapes::Raycast(WorldShape(), ray, maxDistance, distance, normal)) return false;
  hit.distance = distance;
  hit.point = ray.GetPoint(distance);
  hit.normal = normal;
  return true;
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
  if (!gameObject()) return false;
  // The cast fills a local, so the caller's hit stays untouched on a miss.
  RaycastHit found;
  if (!RaycastShape(ray, maxDistance, found)) return false;
  found.collider = Ref<Collider>(const_cast<Collider*>(this));
  hit = found;
  return true;
}

Vector3 Collider::ClosestPoint(const Vector3& position) const {
  if (convex()) return shapes::ClosestPoint(WorldShape(), position);
  std::vector<ConvexShape> parts;
  GatherShapes(bounds(), parts);
  Vector3 best = position;
  // Negative means no part has been measured yet; with no parts at all, position itself comes
  // back.
  float bestDistance = -1;
  for (const ConvexShape& part : parts) {
    const Vector3 p = shapes::ClosestPoint(part, position);
    const float d = (p - position).sqrMagnitude();
    if (bestDistance < 0 || d < bestDistance) {
      bestDistance = d;
      best = p;
    }
  }
  return best;
}

void Collider::OnEnable() { PhysicsWorld::Get().Add(this); }

void Collider::OnDisable() {
  // Find may answer null, and then there is no world to leave; Get is kept for enabling.
  if (PhysicsWorld* world = PhysicsWorld::Find()) world->Remove(this);
}

}  // namespace eng
