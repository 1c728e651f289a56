#pragma once
#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"

namespace pkg::softbody {

class ParticleActor;

// Shows the active particles of the actor on its object through the fluid renderers that
// list it: each particle in its solver colour times particleColor, as a ball of its radius
// times radiusScale (a little over one lets neighbours overlap into one surface).
class ParticleRenderer : public eng::Behaviour {
  ENG_TYPE(ParticleRenderer, eng::Behaviour)

 public:
  static void DescribeFields(eng::TypeBuilder<ParticleRenderer>& b);

  const eng::Color& particleColor() const { return particleColor_; }
  void SetParticleColor(const eng::Color& c) { particleColor_ = c; }
  float radiusScale() const { return radiusScale_; }
  void SetRadiusScale(float s) { radiusScale_ = s < 0.01f ? 0.01f : s; }
  ParticleActor* actor() const;

 private:
  eng::Color particleColor_{1, 1, 1, 1};
  float radiusScale_ = 1.5f;
};

}  // namespace pkg::softbody
