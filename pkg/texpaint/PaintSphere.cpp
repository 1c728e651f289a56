/*
 * Turns a hit into dabs on textures. HandleHit picks the route by space_: HandleHitPoint searches
 * all registered paintables around a world point, HandleHitCoord paints one paintable at a texture
 * coordinate. Both build one brush per dab and skip textures of other groups. The member vectors
 * and scratch_ are reused between dabs, so one painter handles one dab at a time.
 */
#include "pkg/texpaint/PaintSphere.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/GameObject.h"
#include "pkg/texpaint/Paintable.h"
#include "pkg/texpaint/PaintableRegistry.h"
#include "pkg/texpaint/PaintableTexture.h"

namespace pkg::texpaint {

ENG_REGISTER(PaintSphere) { PaintSphere::DescribeFields(b); }

void PaintSphere::DescribeFields(eng::TypeBuilder<PaintSphere>& b) {
  b.Field("color", &PaintSphere::color_)
      .Field("radius", &PaintSphere::radius_)
      .Field("hardness", &PaintSphere::hardness_)
      .Field("opacity", &PaintSphere::opacity_)
      .Field("blend", &PaintSphere::blend_)
      .Field("group", &PaintSphere::group_)
      .Field("space", &PaintSphere::space_);
}

Brush PaintSphere::MakeBrush(float pressure) const {
  Brush brush;
  brush.color = color_;
  brush.strength = opacity_ * (pressure < 0 ? 0 : pressure);
  brush.hardness = hardness_;
  brush.blend = blend_;
  return brush;
}

// World space needs only the hit point, so the object hit need not be paintable itself.
void PaintSphere::HandleHit(const eng::RaycastHit& hit, float pressure) {
  if (space_ == PaintSpace::World) {
    HandleHitPoint(hit.point, pressure);
    return;
  }
  eng::Collider* collider = hit.collider.get();
  if (!collider || hit.triangleIndex < 0) return;  // no texture coordinates to paint at
  // The collider may sit on a child of the paintable object, hence the search upward.
  Paintable* target = collider->GetComponent<Paintable>();
  if (!target) target = collider->GetComponentInParent<Paintable>();
  if (!target) return;
  HandleHitCoord(target, hit.textureCoord, hit.textureCoord2, target->SubMeshOfTriangle(hit.triangleIndex), pressure);
}

void PaintSphere::HandleHitPoint(const eng::Vector3& position, float pressure) {
  if (!(radius_ > 0)) return;
  const Brush brush = MakeBrush(pressure);
  eng::Bounds reach(position, eng::Vector3::zero());
  // The box starts with no size and Expand adds to its full width: radius 0.1 gives a box 0.2
  // wide. It is only a coarse test, and PaintBall gets the exact radius.
  reach.Expand(2.0f * radius_);
  // Painting cannot enable or disable paintables, but a copy keeps the walk safe anyway.
  std::vector<Paintable*>& paintables = paintables_;
  paintables = PaintableRegistry::Current().paintables();
  for (Paintable* p : paintables) {
    if (!p->isActiveAndEnabled() || !p->WorldBounds().Intersects(reach)) continue;
    // Textures appends, so without the clear the previous paintable's textures would be painted
    // again.
    textures_.clear();
    p->Textures(textures_);
    for (PaintableTexture* t : textures_)
      if (t->Group() == group_) t->PaintBall(position, radius_, brush, scratch_);
  }
}

void PaintSphere::HandleHitCoord(Paintable* target, const eng::Vector2& coord, const eng::Vector2& coord2, int subMesh,
                                 float pressure) {
  if (!target || !(radius_ > 0)) return;
  const Brush brush = MakeBrush(pressure);
  textures_.clear();
  target->Textures(textures_);
  for (PaintableTexture* t : textures_) {
    if (t->Group() != group_) continue;
    // A slot without a sub-mesh answers -1 and is skipped here, unless the caller passed -1 for
    // all parts.
    if (subMesh >= 0 && target->SubMeshOfSlot(t->Slot()) != subMesh) continue;
    t->PaintCircle(t->Coord() == 1 ? coord2 : coord, radius_, brush);
  }
}

}  // namespace pkg::texpaint
