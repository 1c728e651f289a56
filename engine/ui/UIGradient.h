#pragma once
#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/IMeshModifier.h"

namespace eng {

// A colour gradient laid over the graphic on the same object: the graphic's vertex colours
// are multiplied by the gradient from color1 to color2 across the graphic's geometry
// (top to bottom, or left to right).
class UIGradient : public Behaviour, public IMeshModifier {
  ENG_TYPE(UIGradient, Behaviour)

 public:
  enum class Direction { Vertical = 0, Horizontal = 1 };

  const Color& color1() const { return color1_; }
  const Color& color2() const { return color2_; }
  void SetColors(const Color& first, const Color& second);
  Direction direction() const { return direction_; }
  void SetDirection(Direction d);

  void ModifyMesh(VertexHelper& vh) const override;

  void OnEnable() override { Refresh(); }
  void OnDisable() override { Refresh(); }

  static void DescribeFields(TypeBuilder<UIGradient>& b);

 private:
  void Refresh() const;

  Color color1_ = Color::white();
  Color color2_ = Color::white();
  Direction direction_ = Direction::Vertical;
};

}  // namespace eng
