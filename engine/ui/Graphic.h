#pragma once
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/VertexHelper.h"

namespace eng {

class Canvas;
class Material;
class RectTransform;
class Texture;

// Base of everything the UI draws. A graphic fills its RectTransform; its geometry is
// rebuilt when a property or its rectangle changes. `color` goes into the vertices; the
// canvas colour (the selectable transitions' tint) and the canvas groups' alpha are
// applied when drawing.
class Graphic : public Behaviour {
  ENG_TYPE(Graphic, Behaviour)

 public:
  const Color& color() const { return color_; }
  virtual void SetColor(const Color& c);
  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool v) { raycastTarget_ = v; }
  bool maskable() const { return maskable_; }
  void SetMaskable(bool v) { maskable_ = v; }
  // The drawing material; the UI draws with its own clipped alpha blend when empty.
  Material* material() const;
  void SetMaterial(Material* m);

  // The RectTransform of the object, added when missing.
  RectTransform* rectTransform() const;
  // The nearest enabled canvas at or above the object.
  Canvas* canvas() const;
  // Place in its canvas's drawing order at the last hit test or draw; -1 before.
  int depth() const { return depth_; }
  void SetDepth(int d) { depth_ = d; }

  const Color& canvasColor() const { return canvasColor_; }
  // The UI's colour transitions apply at once; the duration is accepted for callers.
  void CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha);
  void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);

  // A further filter after the rectangle test (alpha hit tests and the like).
  virtual bool Raycast(const Vector2& /*screenPoint*/) const { return true; }
  // Sizes the rectangle to the content's natural size, where there is one.
  virtual void SetNativeSize() {}

  void SetVerticesDirty() { dirty_ = true; }
  void SetAllDirty() { dirty_ = true; }
  // The geometry in local space; pixelScale is screen pixels per canvas unit (text is
  // rasterised at that size).
  const VertexHelper& GetMesh(float pixelScale) const;
  // What the geometry samples; null draws the vertex colours alone.
  virtual const Texture* mainTexture() const { return nullptr; }

  void Awake() override;

  static void DescribeFields(TypeBuilder<Graphic>& b);

 protected:
  virtual void OnPopulateMesh(VertexHelper& vh, float pixelScale) const;
  // True when the cached geometry went stale for a reason the graphic tracks itself.
  virtual bool MeshStale() const { return false; }

  Color color_ = Color::white();
  bool raycastTarget_ = true;
  bool maskable_ = true;
  Ref<Material> material_;

 private:
  Color canvasColor_ = Color::white();
  int depth_ = -1;
  mutable bool dirty_ = true;
  mutable Rect cachedRect_;
  mutable float cachedScale_ = 0;
  mutable VertexHelper mesh_;
};

}  // namespace eng
