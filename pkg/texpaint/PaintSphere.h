#pragma once
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "pkg/texpaint/BlendMode.h"
#include "pkg/texpaint/Brush.h"
#include "pkg/texpaint/DabScratch.h"
#include "pkg/texpaint/PaintSpace.h"

namespace eng {
struct RaycastHit;
}

namespace pkg::texpaint {

class Paintable;
class PaintableTexture;

// The sphere painter: a round dab of its colour, radius and hardness wherever it is told
// to paint (a hit screen on the same object tells it where the finger touches). It paints
// the textures of its `Group` only. In world space the radius is in world units and the
// dab is the ball around the point, seen through every enabled paintable it reaches; in
// texture space the radius is in texture units around the hit's texture coordinate, on
// the part (sub-mesh) that was hit.
class PaintSphere : public eng::Behaviour {
  ENG_TYPE(PaintSphere, eng::Behaviour)

 public:
  static void DescribeFields(eng::TypeBuilder<PaintSphere>& b);

  const eng::Color& Color() const { return color_; }
  void SetColor(const eng::Color& color) { color_ = color; }
  float Radius() const { return radius_; }
  void SetRadius(float radius) { radius_ = radius < 0 ? 0 : radius; }
  // 1: full strength to the rim; lower values fade toward it from that share of the radius.
  float Hardness() const { return hardness_; }
  void SetHardness(float hardness) { hardness_ = hardness < 0 ? 0 : hardness > 1 ? 1 : hardness; }
  float Opacity() const { return opacity_; }
  void SetOpacity(float opacity) { opacity_ = opacity < 0 ? 0 : opacity > 1 ? 1 : opacity; }
  BlendMode Blend() const { return blend_; }
  void SetBlend(BlendMode blend) { blend_ = blend; }
  int Group() const { return group_; }
  void SetGroup(int group) { group_ = group; }
  PaintSpace Space() const { return space_; }
  void SetSpace(PaintSpace space) { space_ = space; }

  // Paints at a ray hit (texture space needs a mesh collider's hit, which carries the
  // texture coordinates). Pressure scales the opacity.
  void HandleHit(const eng::RaycastHit& hit, float pressure = 1.0f);
  // World space: the ball around the point.
  void HandleHitPoint(const eng::Vector3& position, float pressure = 1.0f);
  // Texture space: the disc at the coordinate (`coord2` for textures laid out by the
  // second set) on the target's textures of this group whose part is `subMesh` (-1: all).
  void HandleHitCoord(Paintable* target, const eng::Vector2& coord, const eng::Vector2& coord2, int subMesh,
                      float pressure = 1.0f);

  // The brush of one dab at that pressure.
  Brush MakeBrush(float pressure) const;

 private:
  eng::Color color_{1, 1, 1, 1};
  float radius_ = 0.1f;
  float hardness_ = 1.0f;
  float opacity_ = 1.0f;
  BlendMode blend_ = BlendMode::AlphaBlend;
  int group_ = 0;
  PaintSpace space_ = PaintSpace::World;
  DabScratch scratch_;
  // The hit's paintables and textures, kept for their room.
  std::vector<Paintable*> paintables_;
  std::vector<PaintableTexture*> textures_;
};

}  // namespace pkg::texpaint
