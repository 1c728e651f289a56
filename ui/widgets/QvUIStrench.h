#pragma once
#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"

namespace Kel {

// At creation, sizes its rectangle to the screen's aspect in reference units (750 × 1334
// grown along the axis where the screen is relatively longer).
class QvUIStrench : public eng::Behaviour {
  ENG_TYPE(QvUIStrench, eng::Behaviour)

 public:
  // The covering size for a screen of this pixel size, whole units.
  static eng::Vector2 StrenchSize(int screenWidth, int screenHeight);
  void Awake() override;
};

}  // namespace Kel
