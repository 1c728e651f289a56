/*
 * Computes the unit direction from this object to its target and writes it to the materials of its
 * mesh renderers. Start looks the renderers up once; either may be missing, and Update skips it.
 */
#include "core/render/VirtualLight.h"

#include "engine/math/Vector4.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Kel {

ENG_REGISTER(VirtualLight) { b.Field("virtualLightTarget", &VirtualLight::virtualLightTarget); }

void VirtualLight::Start() {
  m_preOffset = eng::Vector3::zero();
  m_meshRenderer = eng::Ref<eng::MeshRenderer>(GetComponent<eng::MeshRenderer>());
  m_skinMeshRenderer = eng::Ref<eng::SkinnedMeshRenderer>(GetComponent<eng::SkinnedMeshRenderer>());
}

void VirtualLight::Update() {
  if (!virtualLightTarget) return;
  const eng::Vector3 to = virtualLightTarget->position() - transform()->position();
  const float length = to.magnitude();
  // Nearly coinciding positions give a zero direction instead of a division by almost zero.
  const eng::Vector3 d = length > 1e-5f ? to / length : eng::Vector3::zero();
  m_offset = d;
  // Both sides are squared, which avoids a root. m_preOffset starts at zero, so the first unit
  // direction passes.
  if ((d - m_preOffset).sqrMagnitude() < 1e-5f * 1e-5f) return;
  const eng::Vector4 value(d.x, d.y, d.z, 0.0f);
  auto apply = [&](eng::Renderer* r) {
    if (!r) return;
    for (eng::Material* m : r->sharedMaterials())
      if (m && m->HasProperty("_MainLightDirection")) m->SetVector("_MainLightDirection", value);
  };
  apply(m_meshRenderer.get());
  apply(m_skinMeshRenderer.get());
  m_preOffset = d;
}

}  // namespace Kel
