/*
 * Turns a pixel rectangle of a texture into a textured quad. Create checks and stores the
 * rectangle, pivot and scale; vertices, uv and bounds work from those fields afresh on each call.
 * The corner order is shared by vertices, uv and the triangle indices, so it must change in all of
 * them together.
 */
#include "engine/render/Sprite.h"

#include <algorithm>

#include "engine/console/Console.h"
#include "engine/render/Texture2D.h"

namespace eng {

ENG_REGISTER(Sprite) {}

std::shared_ptr<Sprite> Sprite::Create(Texture2D* texture, const Rect& rect, const Vector2& pivot,
                                       float pixelsPerUnit, const Vector4& border) {
  auto s = std::make_shared<Sprite>();
  s->texture_ = Ref<Texture2D>(texture);
  s->rect_ = rect;
  if (texture && (rect.xMin() < 0 || rect.yMin() < 0 || rect.xMax() > float(texture->width()) ||
                  rect.yMax() > float(texture->height())))
    Console::Warning("Sprite.Create: rectangle reaches outside the texture '" + texture->name() + "'");
  // The normalised pivot becomes pixels here: (0.5, 0.5) of a 64 x 32 rectangle is stored as (32,
  // 16).
  s->pivot_ = Vector2(pivot.x * rect.width(), pivot.y * rect.height());
  if (pixelsPerUnit <= 0) {
    Console::Error("Sprite.Create: pixels per unit must be positive; 100 used");
    pixelsPerUnit = 100.0f;
  }
  s->pixelsPerUnit_ = pixelsPerUnit;
  s->border_ = border;
  if (texture) s->SetName(texture->name());
  return s;
}

Texture2D* Sprite::texture() const { return texture_.get(); }

std::vector<Vector2> Sprite::vertices() const {
  const float k = 1.0f / pixelsPerUnit_;
  const float x0 = -pivot_.x * k, y0 = -pivot_.y * k;
  const float x1 = (rect_.width() - pivot_.x) * k, y1 = (rect_.height() - pivot_.y) * k;
  return {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}};
}

std::vector<Vector2> Sprite::uv() const {
  const Texture2D* t = texture();
  // Without a texture the divisor is 1, so the coordinates stay in pixels.
  const float w = t ? float(t->width()) : 1.0f, h = t ? float(t->height()) : 1.0f;
  const float u0 = rect_.xMin() / w, u1 = rect_.xMax() / w, v0 = rect_.yMin() / h, v1 = rect_.yMax() / h;
  return {{u0, v0}, {u0, v1}, {u1, v1}, {u1, v0}};
}

Bounds Sprite::bounds() const {
  const auto v = vertices();
  Bounds b;
  // Corners 0 and 2 are the bottom-left and top-right ones.
  b.SetMinMax(Vector3(v[0].x, v[0].y, 0), Vector3(v[2].x, v[2].y, 0));
  return b;
}

}  // namespace eng
