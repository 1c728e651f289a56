/*
 * Registers the two look settings as named fields and finds the actor on the same object, with
 * null as the answer while the renderer has no object.
 */
#include "pkg/softbody/ParticleRenderer.h"

#include "engine/scene/GameObject.h"
#include "pkg/softbody/ParticleActor.h"

namespace pkg::softbody {

ENG_REGISTER(ParticleRenderer) { ParticleRenderer::DescribeFields(b); }

void ParticleRenderer::DescribeFields(eng::TypeBuilder<ParticleRenderer>& b) {
  b.Field("particleColor", &ParticleRenderer::particleColor_).Field("radiusScale", &ParticleRenderer::radiusScale_);
}

ParticleActor* ParticleRenderer::actor() const { return gameObject() ? GetComponent<ParticleActor>() : nullptr; }

}  // namespace pkg::softbody
