/*
 * Draws outline and shadow by repeating the mesh that Text builds. OnPopulateMesh collects the
 * plain glyphs in a scratch VertexHelper, and AddCopy appends shifted, tinted copies to the output
 * from back to front. The setters mark the vertices dirty, as the effects are part of the mesh.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <array>

#include "engine/math/Color32.h"
#include "engine/ui/VertexHelper.h"

namespace eng {

ENG_REGISTER(RichText) { RichText::DescribeFields(b); }

void RichText::DescribeFields(TypeBuilder<RichText>& b) {
  b.Field("outlineColor", &RichText::outlineColor_)
      .Field("outlineWidth", &RichText::outlineWidth_)
      .Field("shadowColor", &RichText::shadowColor_)
      .Field("shadowOffset", &RichText::shadowOffset_);
}

void RichText::SetOutline(const Color& color, float width) {
  outlineColor_ = color;
  // A negative width counts as no outline.
  outlineWidth_ = std::max(width, 0.0f);
  SetVerticesDirty();
}

void RichText::SetShadow(const Color& color, const Vector2& offset) {
  shadowColor_ = color;
  shadowOffset_ = offset;
  SetVerticesDirty();
}

namespace {

// A copy of the glyphs moved by offset, in the effect colour (its alpha times each glyph's).
void AddCopy(VertexHelper& out, const VertexHelper& glyphs, const Vector2& offset, const Color& color) {
  // The glyph indices count from 0, so they are shifted past the vertices already in out: with 4
  // there, triangle 0, 1, 2 becomes 4, 5, 6.
  const int base = out.currentVertCount();
  for (UIVertex v : glyphs.vertices()) {
    v.position.x += offset.x;
    v.position.y += offset.y;
    Color c = color;
    // Faded glyphs get an equally faded effect: 0.6 times 0.5 gives 0.3.
    c.a *= Color(v.color).a;
    v.color = Color32(c);
    out.AddVert(v);
  }
  const std::vector<int>& indices = glyphs.indices();
  for (size_t i = 0; i + 2 < indices.size(); i += 3)
    out.AddTriangle(base + indices[i], base + indices[i + 1], base + indices[i + 2]);
}

}  // namespace

void RichText::OnPopulateMesh(VertexHelper& vh, float pixelScale) const {
  if (outlineWidth_ <= 0 && shadowOffset_ == Vector2::zero()) {
    Text::OnPopulateMesh(vh, pixelScale);
    return;
  }
  VertexHelper glyphs;
  Text::OnPopulateMesh(glyphs, pixelScale);
  if (!(shadowOffset_ == Vector2::zero())) AddCopy(vh, glyphs, shadowOffset_, shadowColor_);
  if (outlineWidth_ > 0) {
    const float w = outlineWidth_;
    // About w / sqrt(2), so the diagonal copies also lie at distance w: for w = 2, d is 1.414.
    const float d = w * 0.7071f;
    const std::array<Vector2, 8> around{Vector2(w, 0), Vector2(-w, 0), Vector2(0, w),  Vector2(0, -w),
                                        Vector2(d, d), Vector2(-d, d), Vector2(d, -d), Vector2(-d, -d)};
    for (const Vector2& offset : around) AddCopy(vh, glyphs, offset, outlineColor_);
  }
  AddCopy(vh, glyphs, Vector2::zero(), Color::white());
  // The glyphs on top keep their own colours.
  std::vector<UIVertex>& out = vh.vertices();
  // The last AddCopy appended one vertex per glyph vertex in the same order, so the tail of out
  // lines up with glyphs.
  const size_t first = out.size() - glyphs.vertices().size();
  for (size_t i = 0; i < glyphs.vertices().size(); ++i) out[first + i].color = glyphs.vertices()[i].color;
}

}  // namespace eng
