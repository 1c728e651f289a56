/*
 * Turns forces, torques and direct velocity changes into movement of the object's transform.
 * Continuous forces collect in the pending accelerations until Integrate spends them, while
 * impulses change the velocity at once. Position and rotation are not stored here but read from
 * and written to the transform, so game code and the physics step share one pose. Enabling the
 * body joins it to the current engine's PhysicsWorld, and disabling takes it out.
 */
#include "engine/physics/Rigidbody.h"

#include <cmath>

#include "engine/console/Console.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Transform.h"

namespace eng {

ENG_REGISTER(Rigidbody) { Rigidbody::DescribeFields(b); }

void Rigidbody::DescribeFields(TypeBuilder<Rigidbody>& b) {
  b.Field("mass", &Rigidbody::mass_)
      .Field("drag", &Rigidbody::drag_)
      .Field("angularDrag", &Rigidbody::angularDrag_)
      .Field("useGravity", &Rigidbody::useGravity_)
      .Field("isKinematic", &Rigidbody::isKinematic_)
      .Field("constraints", &Rigidbody::constraints_);
}

void Rigidbody::SetMass(float m) {
  // Negated so that NaN is refused along with zero and negatives; AddForce and AddTorque divide by
  // the mass.
  if (!(m > 0)) {
    Console::Error("a rigid body's mass must be positive; keeping " + std::to_string(mass_));
    return;
  }
  mass_ = m;
}

void Rigidbody::SetIsKinematic(bool k) {
  isKinematic_ = k;
  // Integrate skips kinematic bodies, so forces still pending here would otherwise act when the
  // body turns dynamic again. The velocities are kept.
  if (k) {
    pendingAcceleration_ = Vector3::zero();
    pendingAngular_ = Vector3::zero();
  }
}

void Rigidbody::SetFreezeRotation(bool f) {
  if (f)
    constraints_ |= RigidbodyConstraints::FreezeRotation;
  else
    constraints_ &= ~RigidbodyConstraints::FreezeRotation;
}

Vector3 Rigidbody::position() const { return transform()->position(); }
void Rigidbody::SetPosition(const Vector3& p) { transform()->SetPosition(p); }
Quaternion Rigidbody::rotation() const { return transform()->rotation(); }
void Rigidbody::SetRotation(const Quaternion& q) { transform()->SetRotation(q); }

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
  if (isKinematic_) return;
  switch (mode) {
    // Waits for the step's dt: a force of 10 on a mass of 2 adds 5 here, which a step of 0.02
    // turns into 0.1 of velocity.
    case ForceMode::Force: pendingAcceleration_ += force / mass_; break;
    case ForceMode::Acceleration: pendingAcceleration_ += force; break;
    case ForceMode::Impulse: ApplyVelocityChange(force / mass_); break;
    case ForceMode::VelocityChange: ApplyVelocityChange(force); break;
  }
}

void Rigidbody::AddRelativeForce(const Vector3& force, ForceMode mode) {
  AddForce(transform()->TransformDirection(force), mode);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
  if (isKinematic_) return;
  // A unit inertia per unit mass: good enough for the spins the game gives its toys.
  switch (mode) {
    case ForceMode::Force: pendingAngular_ += torque / mass_; break;
    case ForceMode::Acceleration: pendingAngular_ += torque; break;
    // Frozen axes are not masked here; Integrate clears them before it turns the body.
    case ForceMode::Impulse: angularVelocity_ += torque / mass_; break;
    case ForceMode::VelocityChange: angularVelocity_ += torque; break;
  }
}

void Rigidbody::AddExplosionForce(float explosionForce, const Vector3& explosionPosition, float explosionRadius,
                                  float upwardsModifier, ForceMode mode) {
  const Vector3 body = position();
  const Vector3 centre = explosionPosition - Vector3(0, upwardsModifier, 0);
  // Measured from the true centre, so upwardsModifier tilts the push without changing its
  // strength.
  const float distance = (body - explosionPosition).magnitude();
  if (explosionRadius > 0 && distance > explosionRadius) return;
  // At distance 2 with radius 8 the factor is 1 - 2/8 = 0.75.
  const float falloff = explosionRadius > 0 ? 1.0f - distance / explosionRadius : 1.0f;
  Vector3 dir = (body - centre).normalized();
  // A body exactly on the lowered centre gives no direction, so it goes straight up.
  if (dir == Vector3::zero()) dir = Vector3::up();
  AddForce(dir * (explosionForce * falloff), mode);
}

void Rigidbody::ApplyVelocityChange(const Vector3& dv) {
  velocity_ += dv;
  // Clears the whole component, not just dv's share, so speed set earlier on a frozen axis goes
  // too.
  if (constraints_ & RigidbodyConstraints::FreezePositionX) velocity_.x = 0;
  if (constraints_ & RigidbodyConstraints::FreezePositionY) velocity_.y = 0;
  if (constraints_ & RigidbodyConstraints::FreezePositionZ) velocity_.z = 0;
}

void Rigidbody::Displace(const Vector3& delta) {
  Vector3 d = delta;
  if (constraints_ & RigidbodyConstraints::FreezePositionX) d.x = 0;
  if (constraints_ & RigidbodyConstraints::FreezePositionY) d.y = 0;
  if (constraints_ & RigidbodyConstraints::FreezePositionZ) d.z = 0;
  if (d.sqrMagnitude() > 0) transform()->SetPosition(transform()->position() + d);
}

// Velocity is updated first and the new velocity then moves the body. The pending sums are
// emptied, so each force counts for one step.
void Rigidbody::Integrate(float dt, const Vector3& gravity) {
  if (isKinematic_) return;
  ApplyVelocityChange((useGravity_ ? gravity : Vector3::zero()) * dt + pendingAcceleration_ * dt);
  pendingAcceleration_ = Vector3::zero();
  // Clamped so that strong drag stops the body instead of reversing it: drag 60 at dt 0.02 gives 1
  // - 1.2 = -0.2, taken as 0.
  velocity_ *= Mathf::Clamp01(1.0f - drag_ * dt);
  angularVelocity_ += pendingAngular_ * dt;
  pendingAngular_ = Vector3::zero();
  angularVelocity_ *= Mathf::Clamp01(1.0f - angularDrag_ * dt);
  if (constraints_ & RigidbodyConstraints::FreezeRotationX) angularVelocity_.x = 0;
  if (constraints_ & RigidbodyConstraints::FreezeRotationY) angularVelocity_.y = 0;
  if (constraints_ & RigidbodyConstraints::FreezeRotationZ) angularVelocity_.z = 0;
  if (angularVelocity_.magnitude() > maxAngularVelocity_)
    angularVelocity_ = angularVelocity_.normalized() * maxAngularVelocity_;

  Displace(velocity_ * dt);
  const float speed = angularVelocity_.magnitude();
  // Guards the division by speed that yields the axis.
  if (speed > 1e-6f) {
    const Quaternion turn = Quaternion::AngleAxis(speed * dt * Mathf::Rad2Deg, angularVelocity_ / speed);
    // The turn goes on the left because the axis is in world space; normalizing stops rounding
    // errors from building up over many steps.
    transform()->SetRotation((turn * transform()->rotation()).normalized());
  }
}

void Rigidbody::OnEnable() { PhysicsWorld::Get().Add(this); }

void Rigidbody::OnDisable() {
  // Find gives null when there is no current engine, and then there is nothing to leave.
  if (PhysicsWorld* world = PhysicsWorld::Find()) world->Remove(this);
}

}  // namespace eng
