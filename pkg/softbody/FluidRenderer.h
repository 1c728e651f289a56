#pragma once
#include <vector>

#include "engine/object/Ref.h"
#include "engine/scene/Behaviour.h"
#include "pkg/softbody/FluidSurface.h"

namespace eng {
class Camera;
struct RasterTarget;
}  // namespace eng

namespace pkg::softbody {

class ParticleRenderer;

// On a camera: draws the particles of its particle renderers as a liquid surface into the
// camera's image once the camera's own draws are done (see FluidSurface), hidden where the
// scene's depth is nearer. An empty list draws nothing.
class FluidRenderer : public eng::Behaviour {
  ENG_TYPE(FluidRenderer, eng::Behaviour)

 public:
  static void DescribeFields(eng::TypeBuilder<FluidRenderer>& b);

  std::vector<eng::Ref<ParticleRenderer>>& particleRenderers() { return particleRenderers_; }
  void AddParticleRenderer(ParticleRenderer* renderer);
  void ClearParticleRenderers() { particleRenderers_.clear(); }
  FluidSurface::Settings& settings() { return settings_; }

  // The fluid of the last frame drawn (for tests).
  const FluidSurface& surface() const { return surface_; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Draw(eng::Camera& camera, const eng::RasterTarget& target);

  std::vector<eng::Ref<ParticleRenderer>> particleRenderers_;
  FluidSurface::Settings settings_;
  FluidSurface surface_;
  std::vector<FluidSurface::Particle> particles_;
  int drawer_ = 0;
};

}  // namespace pkg::softbody
