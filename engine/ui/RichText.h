#pragma once
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Text.h"

namespace eng {

// A text label with rich formatting: the text's own tags (colour, size, bold, italic)
// plus an outline around every glyph and a drop shadow, so a short label stays readable
// over a busy picture. An outline width or a shadow offset of zero draws none.
class RichText : public Text {
  ENG_TYPE(RichText, Text)

 public:
  const Color& outlineColor() const { return outlineColor_; }
  float outlineWidth() const { return outlineWidth_; }
  void SetOutline(const Color& color, float width);
  const Color& shadowColor() const { return shadowColor_; }
  const Vector2& shadowOffset() const { return shadowOffset_; }
  void SetShadow(const Color& color, const Vector2& offset);

  static void DescribeFields(TypeBuilder<RichText>& b);

 protected:
  void OnPopulateMesh(VertexHelper& vh, float pixelScale) const override;

 private:
  Color outlineColor_{0, 0, 0, 0.6f};
  float outlineWidth_ = 0;
  Color shadowColor_{0, 0, 0, 0.35f};
  Vector2 shadowOffset_;
};

}  // namespace eng
