/*
 * Builds the geometry that shows a sprite in a rectangle: one quad, a nine-part grid with fixed
 * borders, or a partial fill. Each build reads the sprite into a SpriteInfo with its size, borders
 * and texture coordinates, and OnPopulateMesh picks the generator by type. The same information,
 * scaled by pixelsPerUnit, yields the preferred and native sizes. Setters that change the picture
 * mark the vertices dirty so that the cached mesh is rebuilt.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Color32.h"
#include "engine/math/Mathf.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace eng {
namespace {

struct Polygon {
  std::vector<Vector2> points;
};

// Maps a point of the rectangle to texture coordinates, where uv holds left, bottom, right, top. A
// rectangle without width or height uses the left or bottom edge instead of dividing by zero.
Vector2 UVAt(const Rect& r, const Vector4& uv, const Vector2& p) {
  const float u = r.width() != 0 ? (p.x - r.xMin()) / r.width() : 0;
  const float v = r.height() != 0 ? (p.y - r.yMin()) / r.height() : 0;
  return {Mathf::LerpUnclamped(uv.x, uv.z, u), Mathf::LerpUnclamped(uv.y, uv.w, v)};
}

// The point where a ray from p (inside or on the rectangle) leaves it.
Vector2 Exit(const Rect& r, const Vector2& p, float degrees) {
  const float rad = degrees * Mathf::Deg2Rad;
  const Vector2 d(std::cos(rad), std::sin(rad));
  constexpr float inf = 1e30f;
  // Distance along the ray to the vertical side it heads for. A ray nearly parallel to that side
  // never reaches it, and the threshold also absorbs the tiny cosine that 90 degrees gives in
  // floats.
  const float tx = d.x > 1e-6f ? (r.xMax() - p.x) / d.x : d.x < -1e-6f ? (r.xMin() - p.x) / d.x : inf;
  const float ty = d.y > 1e-6f ? (r.yMax() - p.y) / d.y : d.y < -1e-6f ? (r.yMin() - p.y) / d.y : inf;
  // The nearer side is where the ray leaves; rounding must not push the result behind the start
  // point.
  const float t = std::max(0.0f, std::min(tx, ty));
  return p + d * t;
}

float Wrap360(float a) {
  // fmod keeps the sign of its input, so -90 stays -90 and needs the added turn to become 270.
  a = std::fmod(a, 360.0f);
  return a < 0 ? a + 360.0f : a;
}

}  // namespace

ENG_REGISTER(Image) { Image::DescribeFields(b); }

void Image::DescribeFields(TypeBuilder<Image>& b) {
  b.Field("sprite", &Image::sprite_)
      .Field("type", &Image::type_)
      .Field("fillMethod", &Image::fillMethod_)
      .Field("fillAmount", &Image::fillAmount_)
      .Field("fillOrigin", &Image::fillOrigin_)
      .Field("fillClockwise", &Image::fillClockwise_)
      .Field("fillCenter", &Image::fillCenter_)
      .Field("preserveAspect", &Image::preserveAspect_)
      .Field("pixelsPerUnitMultiplier", &Image::pixelsPerUnitMultiplier_);
}

Sprite* Image::sprite() const { return sprite_.get(); }

void Image::SetSprite(Sprite* sprite) {
  sprite_ = Ref<Sprite>(sprite);
  SetVerticesDirty();
}

void Image::SetFillAmount(float amount) {
  // Clamping before the comparison means that setting 1.5 on a full image changes nothing and
  // triggers no rebuild.
  const float clamped = Mathf::Clamp01(amount);
  if (clamped == fillAmount_) return;
  fillAmount_ = clamped;
  SetVerticesDirty();
}

Image::SpriteInfo Image::activeSpriteInfo() const {
  SpriteInfo info;
  const Sprite* s = sprite_.get();
  if (!s) return info;
  info.valid = true;
  const Rect r = s->textureRect();
  info.size = r.size();
  info.border = s->border();
  info.pixelsPerUnit = s->pixelsPerUnit();
  // Pixel edges become fractions of the texture: a sprite from 64 to 128 in a texture 256 wide
  // spans 0.25 to 0.5. Without a usable texture the default coordinates remain.
  if (const Texture2D* t = s->texture(); t && t->width() > 0 && t->height() > 0) {
    const float w = static_cast<float>(t->width()), h = static_cast<float>(t->height());
    info.outerUV = Vector4(r.xMin() / w, r.yMin() / h, r.xMax() / w, r.yMax() / h);
  }
  return info;
}

const Texture* Image::mainTexture() const {
  const Sprite* s = sprite_.get();
  return s ? s->texture() : nullptr;
}

float Image::pixelsPerUnit() const {
  const SpriteInfo info = activeSpriteInfo();
  float spritePpu = info.valid ? info.pixelsPerUnit : 100.0f;
  float reference = 100.0f;
  if (const Canvas* c = canvas()) reference = c->referencePixelsPerUnit();
  // Texture pixels per local unit: a sprite at 200 on a canvas with reference 100 and multiplier 1
  // gives 2, so 64 pixels cover 32 units.
  return spritePpu / reference * pixelsPerUnitMultiplier_;
}

float Image::preferredWidth() const {
  const SpriteInfo info = activeSpriteInfo();
  if (!info.valid) return 0;
  // The middle can shrink to nothing in these modes, so only the two borders ask for room.
  if (type_ == Type::Sliced || type_ == Type::Tiled) return (info.border.x + info.border.z) / pixelsPerUnit();
  return info.size.x / pixelsPerUnit();
}

float Image::preferredHeight() const {
  const SpriteInfo info = activeSpriteInfo();
  if (!info.valid) return 0;
  if (type_ == Type::Sliced || type_ == Type::Tiled) return (info.border.y + info.border.w) / pixelsPerUnit();
  return info.size.y / pixelsPerUnit();
}

void Image::SetNativeSize() {
  const SpriteInfo info = activeSpriteInfo();
  if (!info.valid) return;
  RectTransform* rt = rectTransform();
  // The anchors must coincide first, otherwise the size delta would be added to the span between
  // them instead of being the size.
  rt->SetAnchorMax(rt->anchorMin());
  rt->SetSizeDelta(info.size / pixelsPerUnit());
  SetVerticesDirty();
}

Rect Image::DrawingRect(const SpriteInfo& info) const {
  Rect r = rectTransform()->rect();
  if (!preserveAspect_ || !info.valid || info.size.x <= 0 || info.size.y <= 0) return r;
  const float spriteRatio = info.size.x / info.size.y;
  const float rectRatio = r.height() != 0 ? r.width() / r.height() : 0;
  const Vector2 pivot = rectTransform()->pivot();
  // The sprite is wider than the rectangle in proportion, so the height gives way; otherwise the
  // width does. The pivot splits the freed space: a square sprite in a 200 by 100 rectangle
  // becomes 100 wide and, with pivot 0.5, moves right by 50.
  if (spriteRatio > rectRatio) {
    const float old = r.height();
    r.SetHeight(r.width() / spriteRatio);
    r.SetY(r.y() + (old - r.height()) * pivot.y);
  } else {
    const float old = r.width();
    r.SetWidth(r.height() * spriteRatio);
    r.SetX(r.x() + (old - r.width()) * pivot.x);
  }
  return r;
}

void Image::OnPopulateMesh(VertexHelper& vh, float) const {
  const SpriteInfo info = activeSpriteInfo();
  switch (type_) {
    case Type::Simple:
      GenerateSimple(vh, info);
      break;
    case Type::Sliced:
    case Type::Tiled:
      GenerateSliced(vh, info);
      break;
    case Type::Filled:
      GenerateFilled(vh, info);
      break;
  }
}

void Image::GenerateSimple(VertexHelper& vh, const SpriteInfo& info) const {
  const Rect r = DrawingRect(info);
  vh.AddRect(r.min(), r.max(), Color32(color_), {info.outerUV.x, info.outerUV.y}, {info.outerUV.z, info.outerUV.w});
}

void Image::GenerateSliced(VertexHelper& vh, const SpriteInfo& info) const {
  const Rect r = rectTransform()->rect();
  // Without borders there is nothing to hold fixed, and one quad gives the picture.
  if (!info.valid || (info.border.x + info.border.y + info.border.z + info.border.w) <= 0) {
    GenerateSimple(vh, info);
    return;
  }
  const float ppu = pixelsPerUnit();
  Vector4 border = info.border / ppu;  // left, bottom, right, top in local units
  // Borders larger than the rectangle shrink in proportion, as they cannot overlap.
  const float sumX = border.x + border.z;
  if (sumX > r.width() && sumX > 0) {
    // Borders of 30 and 10 in a width of 20 are halved to 15 and 5, which leaves no middle column.
    const float f = r.width() / sumX;
    border.x *= f;
    border.z *= f;
  }
  const float sumY = border.y + border.w;
  if (sumY > r.height() && sumY > 0) {
    const float f = r.height() / sumY;
    border.y *= f;
    border.w *= f;
  }
  const Vector4 uv = info.outerUV;
  const float uvW = uv.z - uv.x, uvH = uv.w - uv.y;
  const float xs[4] = {r.xMin(), r.xMin() + border.x, r.xMax() - border.z, r.xMax()};
  const float ys[4] = {r.yMin(), r.yMin() + border.y, r.yMax() - border.w, r.yMax()};
  // Texture cuts use the border in sprite pixels, not the shrunken local one, so a squeezed corner
  // still shows its whole piece of the sprite. The lower limit of 1 prevents a division by zero.
  const float us[4] = {uv.x, uv.x + uvW * info.border.x / std::max(1.0f, info.size.x),
                       uv.z - uvW * info.border.z / std::max(1.0f, info.size.x), uv.z};
  const float vs[4] = {uv.y, uv.y + uvH * info.border.y / std::max(1.0f, info.size.y),
                       uv.w - uvH * info.border.w / std::max(1.0f, info.size.y), uv.w};
  const Color32 c(color_);
  for (int x = 0; x < 3; ++x)
    for (int y = 0; y < 3; ++y) {
      if (!fillCenter_ && x == 1 && y == 1) continue;
      // Parts with no area, such as a missing border or a squeezed middle, add no vertices.
      if (xs[x + 1] <= xs[x] || ys[y + 1] <= ys[y]) continue;
      vh.AddRect({xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}, c, {us[x], vs[y]}, {us[x + 1], vs[y + 1]});
    }
}

void Image::GenerateFilled(VertexHelper& vh, const SpriteInfo& info) const {
  if (fillAmount_ < 0.001f) return;
  const Rect r = DrawingRect(info);
  const Vector4 uv = info.outerUV;
  const Color32 c(color_);
  if (fillMethod_ == FillMethod::Horizontal || fillMethod_ == FillMethod::Vertical) {
    // The texture coordinates are taken against the full rectangle, so a partial fill crops the
    // sprite instead of squashing it. Origin 1 fills from the right or the top.
    Rect part = r;
    if (fillMethod_ == FillMethod::Horizontal) {
      const float w = r.width() * fillAmount_;
      part.SetWidth(w);
      if (fillOrigin_ == 1) part.SetX(r.xMax() - w);
    } else {
      const float h = r.height() * fillAmount_;
      part.SetHeight(h);
      if (fillOrigin_ == 1) part.SetY(r.yMax() - h);
    }
    vh.AddRect(part.min(), part.max(), c, UVAt(r, uv, part.min()), UVAt(r, uv, part.max()));
    return;
  }

  // Radial fills: a fan around the pivot point, from the start edge through the swept
  // angle. Angles are taken in the rectangle's normalised square, so a half fill covers
  // half the area whatever the aspect.
  const Rect unit(0, 0, 1, 1);
  Vector2 pivot;
  float low = 0;  // the angle interval [low, low + total] covers the square from the pivot
  float total = 360;
  // The mask keeps the origin within the four-entry tables below.
  const int origin = fillOrigin_ & 3;
  const Vector2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  if (fillMethod_ == FillMethod::Radial90) {
    total = 90;
    // Angles run counterclockwise from the right. From the corner (0, 0) the square lies between 0
    // and 90 degrees, from (0, 1) between 270 and 360.
    const float lows[4] = {0, 270, 180, 90};
    pivot = corners[origin];
    low = lows[origin];
  } else if (fillMethod_ == FillMethod::Radial180) {
    total = 180;
    const Vector2 mids[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
    const float lows[4] = {0, 270, 180, 90};
    pivot = mids[origin];
    low = lows[origin];
  } else {
    pivot = {0.5f, 0.5f};
    const float starts[4] = {270, 0, 90, 180};
    // Starting one turn lower makes the clockwise start, low + 360, equal to the table's angle:
    // for origin 2 low is -270 and the fill begins at 90, the top.
    low = fillClockwise_ ? starts[origin] - 360 : starts[origin];
  }
  const float start = fillClockwise_ ? low + total : low;
  const float dir = fillClockwise_ ? -1.0f : 1.0f;
  const float sweep = total * fillAmount_;

  std::vector<Vector2> boundary;
  // The outline holds the exit point of the start ray, the corners passed by the sweep and the
  // exit point of the end ray. A clockwise quarter of a full radial fill from the top gives (0.5,
  // 1), (1, 1) and (1, 0.5).
  boundary.push_back(Exit(unit, pivot, start));
  std::vector<std::pair<float, Vector2>> inside;
  for (const Vector2& corner : corners) {
    const Vector2 d = corner - pivot;
    // In a 90 degree fill one corner is the pivot itself and has no direction.
    if (d.sqrMagnitude() < 1e-8f) continue;
    const float angle = std::atan2(d.y, d.x) * Mathf::Rad2Deg;
    // Angle from the start measured in the direction of the sweep, so one comparison serves both
    // directions. Corners that coincide with either end are left out, as the exit points already
    // supply them.
    const float rel = Wrap360((angle - start) * dir);
    if (rel > 1e-3f && rel < sweep - 1e-3f) inside.emplace_back(rel, corner);
  }
  // The corners were collected in table order, but the fan needs them in sweep order or its
  // triangles would overlap.
  std::sort(inside.begin(), inside.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [rel, corner] : inside) boundary.push_back(corner);
  boundary.push_back(Exit(unit, pivot, start + dir * sweep));

  auto place = [&](const Vector2& n) { return Vector2(r.xMin() + n.x * r.width(), r.yMin() + n.y * r.height()); };
  // Indices are relative to what the mesh already holds, so the fan starts at the current vertex
  // count.
  const int center = vh.currentVertCount();
  const Vector2 pc = place(pivot);
  vh.AddVert(Vector3(pc.x, pc.y, 0), c, UVAt(r, uv, pc));
  for (const Vector2& n : boundary) {
    const Vector2 p = place(n);
    vh.AddVert(Vector3(p.x, p.y, 0), c, UVAt(r, uv, p));
  }
  // Neighbouring outline points form a triangle with the centre: three points give two triangles.
  for (int i = 0; i + 1 < static_cast<int>(boundary.size()); ++i) vh.AddTriangle(center, center + 1 + i, center + 2 + i);
}

}  // namespace eng
