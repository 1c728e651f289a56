#pragma once
#include "engine/math/Color32.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/scene/Behaviour.h"

namespace eng {
class Texture2D;
}

namespace Kel {

enum class ViewAxis { kXZ = 0, kXY = 1 };

// Reads the texel under a world point of a picture laid out between two corner markers
// (left-bottom is texel (0, 0)) on the world x-z or x-y plane. Points off the picture read
// the nearest edge texel.
class PixelCatcher : public eng::Behaviour {
  ENG_TYPE(PixelCatcher, eng::Behaviour)

 public:
  ViewAxis viewAxis = ViewAxis::kXY;
  eng::Ref<eng::Transform> leftBottomTrans;
  eng::Ref<eng::Transform> rightTopTrans;
  float ppdWidth = 0;   // texels per world unit across, from the last call
  float ppdHeight = 0;  // texels per world unit upward

  eng::Color32 GetPixelFromTexture2D(eng::Texture2D* texture, const eng::Vector3& position);

  static void DescribeFields(eng::TypeBuilder<PixelCatcher>& b);
};

}  // namespace Kel
