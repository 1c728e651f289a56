/*
 * Gives callers static access to ray casts, overlap tests and physics settings without a world
 * object in hand. The ray overloads differ in taking a Ray or an origin with a direction, and in
 * whether they fill a RaycastHit. Leaving out the last arguments means unlimited distance, a
 * default mask and the global trigger setting. The class has no data beyond constants; settings
 * live in the physics world and affect later queries and steps.
 */
#pragma once
#include <limits>
#include <vector>

#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/RaycastHit.h"

namespace eng {

class Collider;

// Queries and settings of the current engine's physics. Masks are layer bit sets; queries
// report trigger colliders unless told otherwise (see SetQueriesHitTriggers).
class Physics {
 public:
  // Clears bit 2 and keeps the other 31, so an object on layer 2 is skipped unless the caller
  // passes a mask with that bit.
  static constexpr int kDefaultRaycastLayers = ~(1 << 2);  // all but "Ignore Raycast"
  // The default for OverlapSphere, which therefore includes layer 2 where the ray casts leave it
  // out.
  static constexpr int kAllLayers = ~0;
  static constexpr int kIgnoreRaycastLayer = 1 << 2;
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = kInfinity,
                      int layerMask = kDefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                      float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                      int layerMask = kDefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool Raycast(const Ray& ray, float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // Every hit along the ray, nearest first.
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                            int layerMask = kDefaultRaycastLayers,
                                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                            float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
                                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // Colliders touching or inside the ball.
  static std::vector<Collider*> OverlapSphere(const Vector3& position, float radius, int layerMask = kAllLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

  static Vector3 gravity();
  static void SetGravity(const Vector3& g);
  static bool queriesHitTriggers();
  // Applies to queries passed UseGlobal; another value overrides it for that one call.
  static void SetQueriesHitTriggers(bool hit);
  static bool queriesHitBackfaces();
  // Mesh colliders consult this when a ray is cast; while off, a mesh is struck from its front
  // side only.
  static void SetQueriesHitBackfaces(bool hit);
  // While off, nothing moves until Simulate is called.
  static bool autoSimulation();
  static void SetAutoSimulation(bool on);
  static void Simulate(float step);
  // The order of the layers does not matter, and passing false makes the pair collide again.
  static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layer1, int layer2);
};

}  // namespace eng
