#pragma once
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/IMeshModifier.h"

namespace eng {

// A drop shadow of the graphic on the same object: a copy of its geometry in one colour,
// moved by `effectDistance` and drawn beneath it. Being part of the graphic, it shows and
// hides with it.
class UIShadow : public Behaviour, public IMeshModifier {
  ENG_TYPE(UIShadow, Behaviour)

 public:
  const Color& effectColor() const { return effectColor_; }
  void SetEffectColor(const Color& color);
  const Vector2& effectDistance() const { return effectDistance_; }
  void SetEffectDistance(const Vector2& distance);
  // With it the shadow fades with the graphic's own vertex alpha.
  bool useGraphicAlpha() const { return useGraphicAlpha_; }
  void SetUseGraphicAlpha(bool use);

  void ModifyMesh(VertexHelper& vh) const override;

  void OnEnable() override { Refresh(); }
  void OnDisable() override { Refresh(); }

  static void DescribeFields(TypeBuilder<UIShadow>& b);

 private:
  void Refresh() const;

  Color effectColor_ = Color(0, 0, 0, 0.5f);
  Vector2 effectDistance_ = Vector2(1, -1);
  bool useGraphicAlpha_ = true;
};

}  // namespace eng
