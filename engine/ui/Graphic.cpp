/*
 * Keeps the geometry of one UI element in a cache and rebuilds it when it is asked for. Setters
 * that affect the vertices raise dirty_, and GetMesh then clears the mesh, lets the subclass fill
 * it through OnPopulateMesh and passes it to the mesh modifiers on the same object. The canvas
 * colour stays outside this cache, so fading it costs no rebuild.
 */
#include "engine/ui/Graphic.h"

#include "engine/math/Color32.h"
#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/IMeshModifier.h"
#include "engine/ui/InterfaceCast.h"
#include "engine/ui/RectTransform.h"

namespace eng {

ENG_REGISTER(Graphic) { Graphic::DescribeFields(b); }

void Graphic::DescribeFields(TypeBuilder<Graphic>& b) {
  b.Field("color", &Graphic::color_)
      .Field("raycastTarget", &Graphic::raycastTarget_)
      .Field("maskable", &Graphic::maskable_)
      .Field("material", &Graphic::material_);
}

Material* Graphic::material() const { return material_.get(); }
void Graphic::SetMaterial(Material* m) { material_ = Ref<Material>(m); }

void Graphic::Awake() { RectTransform::Ensure(gameObject()); }

void Graphic::SetColor(const Color& c) {
  if (color_.Equals(c)) return;
  color_ = c;
  dirty_ = true;
}

RectTransform* Graphic::rectTransform() const { return RectTransform::Ensure(gameObject()); }

// Walks from the object's own transform to the root and skips disabled canvases, so an enabled one
// higher up can answer; null when there is none.
Canvas* Graphic::canvas() const {
  for (Transform* t = transform(); t; t = t->parent())
    for (Canvas* c : t->gameObject()->GetComponents<Canvas>())
      if (c->enabled()) return c;
  return nullptr;
}

void Graphic::CrossFadeColor(const Color& target, float, bool, bool useAlpha) {
  canvasColor_ = useAlpha ? target : Color(target.r, target.g, target.b, canvasColor_.a);
}

void Graphic::CrossFadeAlpha(float alpha, float, bool) { canvasColor_.a = alpha; }

const VertexHelper& Graphic::GetMesh(float pixelScale) const {
  const Rect r = rectTransform()->rect();
  // The rectangle and scale are compared by value, so a resize needs no call to SetVerticesDirty.
  if (dirty_ || !(r == cachedRect_) || pixelScale != cachedScale_ || MeshStale()) {
    mesh_.Clear();
    OnPopulateMesh(mesh_, pixelScale);
    for (const auto& c : gameObject()->components()) {
      const IMeshModifier* modifier = InterfaceCast<IMeshModifier>(c.get());
      if (!modifier || !c->alive()) continue;
      // A modifier that is not a Behaviour has no enabled flag and is applied as long as it is
      // alive.
      if (auto* b = dynamic_cast<const Behaviour*>(c.get()); b && !b->enabled()) continue;
      modifier->ModifyMesh(mesh_);
    }
    cachedRect_ = r;
    cachedScale_ = pixelScale;
    dirty_ = false;
  }
  return mesh_;
}

void Graphic::OnPopulateMesh(VertexHelper& vh, float) const {
  const Rect r = rectTransform()->rect();
  vh.AddRect(r.min(), r.max(), Color32(color_), {0, 0}, {1, 1});
}

}  // namespace eng
