#pragma once
#include <memory>

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace eng {

class Mesh;
class Sprite;

// Draws a sprite as a quad in the object's plane, tinted by its colour; without a
// material of its own it uses "Sprites/Default".
class SpriteRenderer : public Renderer {
  ENG_TYPE(SpriteRenderer, Renderer)

 public:
  static void DescribeFields(TypeBuilder<SpriteRenderer>& b);
  SpriteRenderer();
  ~SpriteRenderer() override;

  Sprite* sprite() const { return sprite_.get(); }
  void SetSprite(Sprite* sprite) { sprite_ = Ref<Sprite>(sprite); }
  const Color& color() const { return color_; }
  void SetColor(const Color& c) { color_ = c; }
  bool flipX() const { return flipX_; }
  void SetFlipX(bool v) { flipX_ = v; }
  bool flipY() const { return flipY_; }
  void SetFlipY(bool v) { flipY_ = v; }

  Bounds bounds() const override;
  void CollectDraws(const Camera& camera, DrawList& list) override;

 private:
  Ref<Sprite> sprite_;
  Color color_{1, 1, 1, 1};
  bool flipX_ = false;
  bool flipY_ = false;
  std::shared_ptr<Mesh> quad_;
  std::shared_ptr<class Material> defaultMaterial_;
};

}  // namespace eng
