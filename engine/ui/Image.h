#pragma once
#include "engine/math/Vector4.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"

namespace eng {

class Sprite;

// A sprite drawn into the rectangle: stretched (Simple), nine-sliced by the sprite's
// border (Sliced; Tiled draws as Sliced), or partly filled (Filled) by fill amount along a
// direction or an angle. Without a sprite it draws its colour over the rectangle.
class Image : public Graphic, public ILayoutElement {
  ENG_TYPE(Image, Graphic)

 public:
  enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
  enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
  // Fill origins by method: Horizontal Left 0 / Right 1; Vertical Bottom 0 / Top 1;
  // Radial90 BottomLeft 0, TopLeft 1, TopRight 2, BottomRight 3; Radial180 Bottom 0,
  // Left 1, Top 2, Right 3; Radial360 Bottom 0, Right 1, Top 2, Left 3.

  // What the image needs of its sprite; the sprite asset fills it.
  struct SpriteInfo {
    bool valid = false;
    Vector2 size;          // pixels
    Vector4 outerUV{0, 0, 1, 1};  // xMin, yMin, xMax, yMax
    Vector4 border;        // pixels: left, bottom, right, top
    float pixelsPerUnit = 100;
  };

  Sprite* sprite() const;
  void SetSprite(Sprite* sprite);
  Type type() const { return type_; }
  void SetType(Type t) { type_ = t; SetVerticesDirty(); }
  FillMethod fillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod m) { fillMethod_ = m; SetVerticesDirty(); }
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);
  int fillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int origin) { fillOrigin_ = origin; SetVerticesDirty(); }
  bool fillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool v) { fillClockwise_ = v; SetVerticesDirty(); }
  bool fillCenter() const { return fillCenter_; }
  void SetFillCenter(bool v) { fillCenter_ = v; SetVerticesDirty(); }
  bool preserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool v) { preserveAspect_ = v; SetVerticesDirty(); }
  float pixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier_; }
  void SetPixelsPerUnitMultiplier(float m) { pixelsPerUnitMultiplier_ = m > 0.01f ? m : 0.01f; SetVerticesDirty(); }
  // Canvas units per sprite pixel, inverted: the sprite's pixels per unit over the canvas's.
  float pixelsPerUnit() const;

  SpriteInfo activeSpriteInfo() const;

  void SetNativeSize() override;
  const Texture* mainTexture() const override;

  float minWidth() const override { return 0; }
  float preferredWidth() const override;
  float flexibleWidth() const override { return -1; }
  float minHeight() const override { return 0; }
  float preferredHeight() const override;
  float flexibleHeight() const override { return -1; }

  static void DescribeFields(TypeBuilder<Image>& b);

 protected:
  void OnPopulateMesh(VertexHelper& vh, float pixelScale) const override;

 private:
  Rect DrawingRect(const SpriteInfo& info) const;
  void GenerateSimple(VertexHelper& vh, const SpriteInfo& info) const;
  void GenerateSliced(VertexHelper& vh, const SpriteInfo& info) const;
  void GenerateFilled(VertexHelper& vh, const SpriteInfo& info) const;

  Ref<Sprite> sprite_;
  Type type_ = Type::Simple;
  FillMethod fillMethod_ = FillMethod::Radial360;
  float fillAmount_ = 1;
  int fillOrigin_ = 0;
  bool fillClockwise_ = true;
  bool fillCenter_ = true;
  bool preserveAspect_ = false;
  float pixelsPerUnitMultiplier_ = 1;
};

}  // namespace eng
