/*
 * Forwards static calls to the world that PhysicsWorld::Get returns, looked up anew on each call,
 * so no state is held here. Origin and direction pairs are packed into a Ray first. The small
 * accessors of RaycastHit and Collision are here too, reaching from a collider to its body, object
 * or transform.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"

namespace eng {

// Passing a null hit asks only whether something is struck; the world then skips copying the
// details.
bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
  return PhysicsWorld::Get().Raycast(Ray(origin, direction), maxDistance, layerMask, triggers, nullptr);
}

// hit is written only when the result is true; on a miss it keeps what it held before.
bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers) {
  return PhysicsWorld::Get().Raycast(Ray(origin, direction), maxDistance, layerMask, triggers, &hit);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
  return PhysicsWorld::Get().Raycast(ray, maxDistance, layerMask, triggers, &hit);
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
  return PhysicsWorld::Get().Raycast(ray, maxDistance, layerMask, triggers, nullptr);
}

// A collider contributes at most one hit, and an empty list means nothing was struck.
std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
  return PhysicsWorld::Get().RaycastAll(ray, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                            int layerMask, QueryTriggerInteraction triggers) {
  return PhysicsWorld::Get().RaycastAll(Ray(origin, direction), maxDistance, layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& position, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
  return PhysicsWorld::Get().OverlapSphere(position, radius, layerMask, triggers);
}

Vector3 Physics::gravity() { return PhysicsWorld::Get().gravity; }
// The new value is read by the next Simulate, when bodies are integrated.
void Physics::SetGravity(const Vector3& g) { PhysicsWorld::Get().gravity = g; }
bool Physics::queriesHitTriggers() { return PhysicsWorld::Get().queriesHitTriggers; }
void Physics::SetQueriesHitTriggers(bool hit) { PhysicsWorld::Get().queriesHitTriggers = hit; }
bool Physics::queriesHitBackfaces() { return PhysicsWorld::Get().queriesHitBackfaces; }
void Physics::SetQueriesHitBackfaces(bool hit) { PhysicsWorld::Get().queriesHitBackfaces = hit; }
bool Physics::autoSimulation() { return PhysicsWorld::Get().autoSimulation; }
void Physics::SetAutoSimulation(bool on) { PhysicsWorld::Get().autoSimulation = on; }
// Works whether or not autoSimulation is on; with it on, this step comes on top of the fixed ones.
// A step that is zero, negative or NaN does nothing.
void Physics::Simulate(float step) { PhysicsWorld::Get().Simulate(step); }
void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
  PhysicsWorld::Get().IgnoreLayerCollision(layer1, layer2, ignore);
}
// Layers outside 0..31 give false.
bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
  return PhysicsWorld::Get().GetIgnoreLayerCollision(layer1, layer2);
}

// Without a collider these accessors give null instead of following it.
Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }
Transform* RaycastHit::transform() const { return collider ? collider->transform() : nullptr; }

GameObject* Collision::gameObject() const { return collider ? collider->gameObject() : nullptr; }
Transform* Collision::transform() const { return collider ? collider->transform() : nullptr; }
// A bad index gives a default ContactPoint; an exit report has no contacts, so there even index 0
// does.
ContactPoint Collision::GetContact(int index) const {
  if (index < 0 || index >= contactCount()) return {};
  return contacts[index];
}

}  // namespace eng
