#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/ui/LayoutInterfaces.h"

namespace eng {

// Sizes its own rectangle to the minimum or preferred layout size of its object (a text,
// a layout group) along each axis it fits.
class ContentSizeFitter : public Behaviour, public ILayoutSelfController {
  ENG_TYPE(ContentSizeFitter, Behaviour)

 public:
  enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

  FitMode horizontalFit() const { return horizontalFit_; }
  void SetHorizontalFit(FitMode m) { horizontalFit_ = m; }
  FitMode verticalFit() const { return verticalFit_; }
  void SetVerticalFit(FitMode m) { verticalFit_ = m; }
  FitMode fitAlong(int axis) const { return axis == 0 ? horizontalFit_ : verticalFit_; }

  void SetLayoutHorizontal() override { HandleSelfFittingAlongAxis(0); }
  void SetLayoutVertical() override { HandleSelfFittingAlongAxis(1); }

  static void DescribeFields(TypeBuilder<ContentSizeFitter>& b);

 private:
  void HandleSelfFittingAlongAxis(int axis);

  FitMode horizontalFit_ = FitMode::Unconstrained;
  FitMode verticalFit_ = FitMode::Unconstrained;
};

}  // namespace eng
