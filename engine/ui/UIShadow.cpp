/*
 * Draws a tinted, shifted copy of a graphic's triangles beneath the originals. ModifyMesh rewrites
 * the VertexHelper it is given and keeps no geometry of its own. Colour and offset are baked into
 * the vertices, so the setters and the enable hooks go through Refresh, which marks the object's
 * graphics dirty.
 */
#include "engine/ui/UIShadow.h"

#include "engine/math/Color32.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/VertexHelper.h"

namespace eng {

ENG_REGISTER(UIShadow) { UIShadow::DescribeFields(b); }

void UIShadow::DescribeFields(TypeBuilder<UIShadow>& b) {
  b.Field("effectColor", &UIShadow::effectColor_)
      .Field("effectDistance", &UIShadow::effectDistance_)
      .Field("useGraphicAlpha", &UIShadow::useGraphicAlpha_);
}

void UIShadow::SetEffectColor(const Color& color) {
  effectColor_ = color;
  Refresh();
}

void UIShadow::SetEffectDistance(const Vector2& distance) {
  effectDistance_ = distance;
  Refresh();
}

void UIShadow::SetUseGraphicAlpha(bool use) {
  useGraphicAlpha_ = use;
  Refresh();
}

void UIShadow::Refresh() const {
  if (GameObject* go = gameObject())
    for (Graphic* g : go->GetComponents<Graphic>()) g->SetVerticesDirty();
}

void UIShadow::ModifyMesh(VertexHelper& vh) const {
  // Copies, since Clear empties the vectors these come from.
  const std::vector<UIVertex> graphic = vh.vertices();
  const std::vector<int> triangles = vh.indices();
  if (graphic.empty()) return;
  // The shadow goes first, so the graphic is drawn over it.
  vh.Clear();
  for (UIVertex v : graphic) {
    v.position.x += effectDistance_.x;
    v.position.y += effectDistance_.y;
    Color shade = effectColor_;
    // A vertex of alpha 0.5 under the default shadow alpha of 0.5 gives 0.25.
    if (useGraphicAlpha_) shade.a *= Color(v.color).a;
    v.color = Color32(shade);
    vh.AddVert(v);
  }
  // The originals start at n: with a quad's 4 vertices, triangle 0, 1, 2 is added again as 4, 5,
  // 6.
  const int n = static_cast<int>(graphic.size());
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) vh.AddTriangle(triangles[i], triangles[i + 1], triangles[i + 2]);
  for (const UIVertex& v : graphic) vh.AddVert(v);
  for (size_t i = 0; i + 2 < triangles.size(); i += 3)
    vh.AddTriangle(triangles[i] + n, triangles[i + 1] + n, triangles[i + 2] + n);
}

}  // namespace eng
