/*
 * Gathers the active particles of the listed renderers into one camera-space list whenever its own
 * camera is drawn, then passes them with projection and lighting to the fluid surface. The draw
 * callback is held from OnEnable to OnDisable.
 */
#include "pkg/softbody/FluidRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "pkg/softbody/ParticleActor.h"
#include "pkg/softbody/ParticleRenderer.h"
#include "pkg/softbody/ParticleSolver.h"

namespace pkg::softbody {

using eng::Vector3;

ENG_REGISTER(FluidRenderer) { FluidRenderer::DescribeFields(b); }

void FluidRenderer::DescribeFields(eng::TypeBuilder<FluidRenderer>& b) {
  b.Field("particleRenderers", &FluidRenderer::particleRenderers_).Field("settings", &FluidRenderer::settings_);
}

void FluidRenderer::AddParticleRenderer(ParticleRenderer* renderer) {
  // A renderer listed twice would have its particles splatted twice, doubling the fluid's
  // thickness.
  for (const auto& r : particleRenderers_)
    if (r.get() == renderer) return;
  particleRenderers_.emplace_back(renderer);
}

void FluidRenderer::OnEnable() {
  drawer_ = eng::RenderSystem::AddCameraPostDrawer([this](eng::Camera& camera, const eng::RasterTarget& target) {
    // The callback is given the camera being drawn, so others are skipped here.
    if (camera.gameObject() == gameObject()) Draw(camera, target);
  });
}

void FluidRenderer::OnDisable() {
  if (drawer_) eng::RenderSystem::RemoveDrawer(drawer_);
  drawer_ = 0;
}

void FluidRenderer::Draw(eng::Camera& camera, const eng::RasterTarget& target) {
  particles_.clear();
  const eng::Matrix4x4 worldToCamera = camera.worldToCameraMatrix();
  for (const auto& r : particleRenderers_) {
    ParticleRenderer* renderer = r.get();
    if (!renderer || !renderer->isActiveAndEnabled()) continue;
    ParticleActor* actor = renderer->actor();
    ParticleSolver* solver = actor ? actor->solver() : nullptr;
    if (!solver) continue;
    // Particle positions are in the solver's space, so they go through its transform to the world
    // and then into the camera.
    const eng::Matrix4x4 toCamera = worldToCamera * solver->transform()->localToWorldMatrix();
    const Vector3 s = solver->transform()->lossyScale();
    // Splats are spheres, so an uneven scale is averaged: (1, 2, 3) gives 2, times the renderer's
    // own radius scale.
    const float scale = (s.x + s.y + s.z) / 3.0f * renderer->radiusScale();
    const eng::Color tint = renderer->particleColor();
    for (int i : actor->solverIndices()) {
      if (!solver->IsActive(i)) continue;
      const eng::Vector4& p = solver->renderablePositions()[size_t(i)];
      const eng::Color& c = solver->colors()[size_t(i)];
      particles_.push_back({toCamera.MultiplyPoint3x4(Vector3(p.x, p.y, p.z)),
                            solver->principalRadii()[size_t(i)].x * scale,
                            eng::Color(c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a)});
    }
  }
  // With no particles the surface is not rendered, and it keeps the state of the last frame drawn.
  if (particles_.empty()) return;
  FluidSurface::View view;
  view.projection = camera.projectionMatrix();
  if (eng::Light* light = eng::Light::MainDirectional()) {
    // Negated because shading wants the direction towards the light, in camera space like the
    // particles.
    view.lightDirection = worldToCamera.MultiplyVector(-light->transform()->forward()).normalized();
    view.lightColor = light->color() * light->intensity();
  } else {
    // A zero direction makes the shading skip diffuse and highlight, leaving the fluid fully lit.
    view.lightDirection = Vector3::zero();
  }
  view.ambient = eng::RenderContext::Get().ambientLight;
  // Copied at each draw, so changes made through settings() show in the next one.
  surface_.settings = settings_;
  surface_.Render(particles_, view, target);
}

}  // namespace pkg::softbody
