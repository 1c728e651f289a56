#pragma once
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ForceMode.h"
#include "engine/scene/Behaviour.h"

namespace eng {

// A body moved by the physics step: gravity, forces, drag, and pushes out of the colliders it
// meets. Collisions change its velocity, not its spin: angular velocity only follows torques
// and drag. A kinematic body is moved by code and pushes dynamic bodies without being pushed.
class Rigidbody : public Behaviour {
  ENG_TYPE(Rigidbody, Behaviour)

 public:
  float mass() const { return mass_; }
  void SetMass(float m);
  float drag() const { return drag_; }
  void SetDrag(float d) { drag_ = d; }
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float d) { angularDrag_ = d; }
  bool useGravity() const { return useGravity_; }
  void SetUseGravity(bool g) { useGravity_ = g; }
  bool isKinematic() const { return isKinematic_; }
  void SetIsKinematic(bool k);
  int constraints() const { return constraints_; }
  void SetConstraints(int c) { constraints_ = c; }
  bool freezeRotation() const { return (constraints_ & RigidbodyConstraints::FreezeRotation) == RigidbodyConstraints::FreezeRotation; }
  void SetFreezeRotation(bool f);
  float maxAngularVelocity() const { return maxAngularVelocity_; }
  void SetMaxAngularVelocity(float v) { maxAngularVelocity_ = v; }

  const Vector3& velocity() const { return velocity_; }
  void SetVelocity(const Vector3& v) { velocity_ = v; }
  // Radians per second about a world axis.
  const Vector3& angularVelocity() const { return angularVelocity_; }
  void SetAngularVelocity(const Vector3& w) { angularVelocity_ = w; }

  Vector3 position() const;
  void SetPosition(const Vector3& p);
  Quaternion rotation() const;
  void SetRotation(const Quaternion& q);
  // Moves the object now (kinematic bodies are moved this way).
  void MovePosition(const Vector3& p) { SetPosition(p); }
  void MoveRotation(const Quaternion& q) { SetRotation(q); }

  // Forces and accelerations act over the next step; impulses and velocity changes at once.
  // Kinematic bodies ignore all of them.
  void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
  void AddRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);
  void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
  // A push away from position that falls off linearly to nothing at radius (no fall-off when
  // radius is 0); upwardsModifier moves the apparent centre that far below the body.
  void AddExplosionForce(float explosionForce, const Vector3& explosionPosition, float explosionRadius,
                         float upwardsModifier = 0.0f, ForceMode mode = ForceMode::Force);

  bool IsSleeping() const { return false; }
  void WakeUp() {}

  void OnEnable() override;
  void OnDisable() override;

  // Physics step internals.
  float inverseMass() const { return isKinematic_ || mass_ <= 0 ? 0.0f : 1.0f / mass_; }
  void Integrate(float dt, const Vector3& gravity);
  // Moves the object by delta, minus the frozen axes.
  void Displace(const Vector3& delta);
  void ApplyVelocityChange(const Vector3& dv);

  static void DescribeFields(TypeBuilder<Rigidbody>& b);

 private:
  float mass_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  int constraints_ = RigidbodyConstraints::None;
  float maxAngularVelocity_ = 7.0f;
  Vector3 velocity_;
  Vector3 angularVelocity_;
  Vector3 pendingAcceleration_;  // from forces, per second, spent by the next step
  Vector3 pendingAngular_;
};

}  // namespace eng
