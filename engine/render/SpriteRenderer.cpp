/*
 * Draws a sprite by rebuilding one four-corner mesh whenever draws are collected, so sprite,
 * colour and flip changes show at the next collection without a dirty flag. CollectDraws mirrors
 * the corners, keeps the winding consistent, picks a material and adds the mesh with its texture
 * to the draw list. Without a sprite nothing is drawn.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace eng {

ENG_REGISTER(SpriteRenderer) { SpriteRenderer::DescribeFields(b); }

void SpriteRenderer::DescribeFields(TypeBuilder<SpriteRenderer>& b) {
  b.Field("sprite", &SpriteRenderer::sprite_)
      .Field("color", &SpriteRenderer::color_)
      .Field("flipX", &SpriteRenderer::flipX_)
      .Field("flipY", &SpriteRenderer::flipY_);
}

SpriteRenderer::SpriteRenderer() : quad_(std::make_shared<Mesh>()) {}
SpriteRenderer::~SpriteRenderer() = default;

Bounds SpriteRenderer::bounds() const {
  const Sprite* s = sprite();
  // With no sprite the bounds shrink to a zero-size box at the object's position.
  if (!s) return Bounds(transform()->position(), Vector3::zero());
  const Bounds local = s->bounds();
  const Matrix4x4 m = transform()->localToWorldMatrix();
  Bounds out(m.MultiplyPoint3x4(local.min()), Vector3::zero());
  out.Encapsulate(m.MultiplyPoint3x4(local.max()));
  return out;
}

void SpriteRenderer::CollectDraws(const Camera&, DrawList& list) {
  const Sprite* s = sprite();
  if (!s) return;
  std::vector<Vector3> v;
  for (const Vector2& p : s->vertices()) v.emplace_back(flipX_ ? -p.x : p.x, flipY_ ? -p.y : p.y, 0.0f);
  quad_->SetVertices(std::move(v));
  quad_->SetUV(s->uv());
  quad_->SetColors(std::vector<Color>(4, color_));
  std::vector<int> tris = s->triangles();
  // Mirroring one axis reverses the winding, so each triangle swaps two corners, (0, 1, 2)
  // becoming (0, 2, 1); two mirrored axes cancel out.
  if (flipX_ != flipY_)
    for (size_t i = 0; i + 2 < tris.size(); i += 3) std::swap(tris[i + 1], tris[i + 2]);
  quad_->SetTriangles(tris, 0, false);
  Material* material = sharedMaterial();
  if (!material) {
    // Made on first need and kept by the renderer, since the list gets only a raw pointer.
    if (!defaultMaterial_) defaultMaterial_ = std::make_shared<Material>(Shader::Find("Sprites/Default"));
    material = defaultMaterial_.get();
  }
  Texture2D* tex = s->texture();
  list.AddMesh(*quad_, 0, transform()->localToWorldMatrix(), material, sortingLayerID(), sortingOrder(), -1,
               [tex](DrawConstants& c) { c.textures[0] = TextureSampler::For(tex ? tex : Texture2D::whiteTexture()); });
}

}  // namespace eng
