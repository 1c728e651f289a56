#pragma once
#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"
#include "engine/scene/Behaviour.h"

namespace eng {
class GameObject;
class RectTransform;
}  // namespace eng

namespace Kel {

// Sizes its own rectangle to the measured size of a child laid out by a fitter.
class AdjustSize : public eng::Behaviour {
  ENG_TYPE(AdjustSize, eng::Behaviour)

 public:
  eng::Ref<eng::RectTransform> child;

  void Start() override;
  void UpdateSizeDelta();
  // Rebuilds the object's layout now and reads its size along both axes.
  static eng::Vector2 GetPreferredSize(eng::GameObject* obj);
  // The minimum layout size for a "minimum size" fit, the preferred size otherwise.
  static float HandleSelfFittingAlongAxis(int axis, eng::GameObject* obj);
};

}  // namespace Kel
