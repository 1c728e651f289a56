#pragma once
#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "pkg/texpaint/BlendMode.h"
#include "pkg/texpaint/Brush.h"

namespace eng {
class GameObject;
}

namespace pkg::texpaint {

class PaintableTexture;

// The fill painter: lays its colour over whole textures at once.
class PaintFill : public eng::Behaviour {
  ENG_TYPE(PaintFill, eng::Behaviour)

 public:
  static void DescribeFields(eng::TypeBuilder<PaintFill>& b);

  const eng::Color& Color() const { return color_; }
  void SetColor(const eng::Color& color) { color_ = color; }
  float Opacity() const { return opacity_; }
  void SetOpacity(float opacity) { opacity_ = opacity < 0 ? 0 : opacity > 1 ? 1 : opacity; }
  BlendMode Blend() const { return blend_; }
  void SetBlend(BlendMode blend) { blend_ = blend; }
  int Group() const { return group_; }
  void SetGroup(int group) { group_ = group; }

  // Every paintable texture of this group on the target and below it (active or not);
  // pressure scales the opacity. Answers how many textures were filled.
  int Fill(eng::GameObject* target, float pressure = 1.0f);
  // That texture, whatever its group.
  void Fill(PaintableTexture* texture, float pressure = 1.0f);

 private:
  Brush MakeBrush(float pressure) const;

  eng::Color color_{1, 1, 1, 1};
  float opacity_ = 1.0f;
  BlendMode blend_ = BlendMode::AlphaBlend;
  int group_ = 0;
};

}  // namespace pkg::texpaint
