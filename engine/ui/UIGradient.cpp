/*
 * Tints a graphic's vertices by their position along one axis. ModifyMesh first measures the
 * extent of the whole mesh, then multiplies each vertex colour by the blend at its place, so a
 * text gets one gradient across all its glyphs. Changing the settings, enabling or disabling marks
 * the graphics on the object dirty.
 */
#include "engine/ui/UIGradient.h"

#include <algorithm>
#include <limits>

#include "engine/math/Color32.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/VertexHelper.h"

namespace eng {

ENG_REGISTER(UIGradient) { UIGradient::DescribeFields(b); }

void UIGradient::DescribeFields(TypeBuilder<UIGradient>& b) {
  b.Field("color1", &UIGradient::color1_).Field("color2", &UIGradient::color2_).Field("direction", &UIGradient::direction_);
}

void UIGradient::SetColors(const Color& first, const Color& second) {
  color1_ = first;
  color2_ = second;
  Refresh();
}

void UIGradient::SetDirection(Direction d) {
  direction_ = d;
  Refresh();
}

void UIGradient::Refresh() const {
  if (GameObject* go = gameObject())
    for (Graphic* g : go->GetComponents<Graphic>()) g->SetVerticesDirty();
}

void UIGradient::ModifyMesh(VertexHelper& vh) const {
  std::vector<UIVertex>& vertices = vh.vertices();
  if (vertices.empty()) return;
  const int axis = direction_ == Direction::Vertical ? 1 : 0;
  float low = std::numeric_limits<float>::max(), high = -std::numeric_limits<float>::max();
  for (const UIVertex& v : vertices) {
    low = std::min(low, v.position[axis]);
    high = std::max(high, v.position[axis]);
  }
  const float span = high - low;
  for (UIVertex& v : vertices) {
    // 0 at the top (vertical) or the left (horizontal), where color1 is.
    float t = span > 0 ? (v.position[axis] - low) / span : 0;
    // With y running from 10 to 30, a vertex at 25 has t 0.75, flipped to 0.25: a quarter of the
    // way from color1 to color2.
    if (axis == 1) t = 1 - t;
    const Color tint = Color::Lerp(color1_, color2_, t);
    v.color = Color32(Color(v.color) * tint);
  }
}

}  // namespace eng
