#pragma once
#include <map>

#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/object/Ref.h"
#include "pkg/softbody/ParticleSolver.h"

namespace pkg::softbody {

// Fingers grabbing particles: each finger (any id) grabs the particle under its ray and drags
// it along the ray's point at the grab's distance; ApplySprings, called in every physics step
// before the solver steps (a FixedUpdate does), pulls each grabbed particle toward its
// finger with a damped spring written as the particle's external force.
class ParticlePicker {
 public:
  struct Hit {
    int particleIndex = -1;  // -1: nothing under the ray
    float distance = 0;      // along the ray
    eng::Vector3 point;      // the ray's point at that distance (world)
  };

  explicit ParticlePicker(ParticleSolver* solver = nullptr) : solver_(solver) {}
  void SetSolver(ParticleSolver* solver);
  ParticleSolver* solver() const { return solver_.get(); }

  // The active particle whose ball (first principal radius × radiusScale, at its renderable
  // position) the ray passes through: the one nearest the ray among those not farther along
  // it than the best so far.
  static Hit Pick(const ParticleSolver& solver, const eng::Ray& ray, float radiusScale = 1.0f);

  // False (and nothing held) when the ray meets no particle.
  bool Grab(int finger, const eng::Ray& ray);
  void Drag(int finger, const eng::Ray& ray);
  void Release(int finger);
  void ReleaseAll() { grabs_.clear(); }
  // The grabbed particle, or -1.
  int GrabbedParticle(int finger) const;
  size_t grabCount() const { return grabs_.size(); }

  void ApplySprings();
  // The spring of one particle toward a target (both in solver space): newtons, w 0.
  static eng::Vector4 SpringForce(const ParticleSolver& solver, int particle, const eng::Vector3& target,
                                  float stiffness, float damping);

  float springStiffness = 500.0f;
  float springDamping = 50.0f;
  float radiusScale = 1.0f;

 private:
  struct Held {
    int particle = -1;
    float distance = 0;
    eng::Vector3 target;  // world
  };
  eng::Ref<ParticleSolver> solver_;
  std::map<int, Held> grabs_;
};

}  // namespace pkg::softbody
