/*
 * Fills whole textures with one brush made from the component's colour, opacity and blend mode,
 * either for a target's hierarchy filtered by group or for a single given texture.
 */
#include "pkg/texpaint/PaintFill.h"

#include "engine/scene/GameObject.h"
#include "pkg/texpaint/PaintableTexture.h"

namespace pkg::texpaint {

ENG_REGISTER(PaintFill) { PaintFill::DescribeFields(b); }

void PaintFill::DescribeFields(eng::TypeBuilder<PaintFill>& b) {
  b.Field("color", &PaintFill::color_)
      .Field("opacity", &PaintFill::opacity_)
      .Field("blend", &PaintFill::blend_)
      .Field("group", &PaintFill::group_);
}

// Negative pressure counts as 0; opacity 0.5 at pressure 0.4 gives strength 0.2. Pressure above 1
// can raise the strength past the opacity.
Brush PaintFill::MakeBrush(float pressure) const {
  Brush brush;
  brush.color = color_;
  brush.strength = opacity_ * (pressure < 0 ? 0 : pressure);
  brush.blend = blend_;
  return brush;
}

int PaintFill::Fill(eng::GameObject* target, float pressure) {
  if (!target) return 0;
  int filled = 0;
  for (PaintableTexture* t : target->GetComponentsInChildren<PaintableTexture>(true))
    if (t->Group() == group_) {
      t->Fill(MakeBrush(pressure));
      ++filled;
    }
  return filled;
}

void PaintFill::Fill(PaintableTexture* texture, float pressure) {
  if (texture) texture->Fill(MakeBrush(pressure));
}

}  // namespace pkg::texpaint
