#pragma once
#include "engine/object/Ref.h"
#include "engine/scene/Behaviour.h"

namespace eng {
class Image;
}

namespace Kel {

// A bar that shows a fraction as the fill amount of its foreground image.
class QvProgressBar : public eng::Behaviour {
  ENG_TYPE(QvProgressBar, eng::Behaviour)

 public:
  eng::Ref<eng::Image> background;  // not used
  eng::Ref<eng::Image> forground;

  // value / maxValue, clamped to [0, 1]; a maximum of 0 is refused (logged, bar unchanged).
  void SetValue(int value, int maxValue);
  void SetValue(float percent);
  float GetValue() const;
};

}  // namespace Kel
