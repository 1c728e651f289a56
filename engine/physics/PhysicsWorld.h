#pragma once
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ConvexShape.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/RaycastHit.h"
#include "engine/time/Engine.h"

namespace eng {

class Collider;
class Engine;
class Rigidbody;

// The colliders and bodies of one engine, its settings, and the fixed-step simulation that
// moves bodies and reports trigger and collision contacts. Reached through Physics.
class PhysicsWorld {
 public:
  PhysicsWorld();  // on the current engine, whose fixed step it joins
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  static PhysicsWorld& Get() { return Engine::Current().Service<PhysicsWorld>(); }
  static PhysicsWorld* Find() { return Engine::HasCurrent() ? Engine::Current().FindService<PhysicsWorld>() : nullptr; }

  void Add(Collider* collider);
  void Remove(Collider* collider);
  void Add(Rigidbody* body);
  void Remove(Rigidbody* body);

  Vector3 gravity{0.0f, -9.81f, 0.0f};
  bool autoSimulation = true;
  bool queriesHitTriggers = true;
  bool queriesHitBackfaces = false;
  float bounceThreshold = 2.0f;  // slower impacts do not bounce
  float contactOffset = 0.01f;   // colliders this close count as touching
  int solverIterations = 6;

  void IgnoreLayerCollision(int a, int b, bool ignore);
  bool GetIgnoreLayerCollision(int a, int b) const;

  void Simulate(float dt);

  bool Raycast(const Ray& ray, float maxDistance, int layerMask, QueryTriggerInteraction triggers,
               RaycastHit* hit) const;
  std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                     QueryTriggerInteraction triggers) const;
  std::vector<Collider*> OverlapSphere(const Vector3& centre, float radius, int layerMask,
                                       QueryTriggerInteraction triggers) const;
  // Colliders taking part whose world bounds meet region, on the mask's layers, triggers only
  // when asked. A broad test for callers that test the shapes themselves.
  std::vector<Collider*> CollidersInBounds(const Bounds& region, int layerMask, bool includeTriggers) const;
  // The same into `out` (emptied first), for callers asking every step.
  void CollidersInBounds(const Bounds& region, int layerMask, bool includeTriggers, std::vector<Collider*>& out) const;

 private:
  struct PairState {
    Ref<Collider> a, b;
    bool trigger = false;
    bool seen = false;
  };
  struct Impact {
    Vector3 relativeVelocity;  // b's velocity minus a's, before the first push
    Vector3 impulse;           // on b, along the normal from a to b
  };
  using PairKey = std::pair<int, int>;

  bool HitsTriggers(QueryTriggerInteraction triggers) const;
  bool LayersCollide(int a, int b) const;
  void Resolve(Collider* a, Rigidbody* bodyA, Collider* b, Rigidbody* bodyB, const ShapeContact& contact);
  void UpdateContacts();

  std::vector<Ref<Collider>> colliders_;
  std::vector<Ref<Rigidbody>> bodies_;
  uint32_t ignoreMatrix_[32] = {};
  std::map<PairKey, PairState> pairs_;
  std::map<PairKey, Impact> impacts_;  // this step's first impacts, by pair
  // A step's working lists, kept for their storage.
  struct Solid {
    Collider* collider;
    Rigidbody* body;
    size_t place;  // the body's among the step's bodies
  };
  std::vector<Rigidbody*> stepBodies_;
  std::vector<std::pair<const Rigidbody*, size_t>> stepPlaces_;
  std::vector<Solid> stepSolids_;
  std::vector<Bounds> stepBounds_;
  // What UpdateContacts found, reported once the search is over.
  struct ContactEvent {
    enum class Kind { Enter, Stay, Exit };
    Kind kind;
    bool trigger;
    Ref<Collider> first, second;  // first has the smaller id
    ShapeContact contact;         // normal from first to second
  };
  std::vector<ContactEvent> contactEvents_;
  std::vector<Collider*> contactLive_;
  std::vector<Bounds> contactBounds_;
  std::vector<Rigidbody*> contactBodies_;
  std::vector<PairKey> contactVisited_;
  std::vector<ConvexShape> contactParts_;  // a mesh's triangles near a shape
};

// Contact between any two colliders (convex or mesh); the normal points from a to b.
bool ColliderContact(const Collider& a, const Collider& b, float margin, ShapeContact& out);
// The same with the mesh's nearby triangles gathered into `parts`, reusing its storage.
bool ColliderContact(const Collider& a, const Collider& b, float margin, ShapeContact& out,
                     std::vector<ConvexShape>& parts);

}  // namespace eng
