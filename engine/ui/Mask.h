#pragma once
#include "engine/scene/Behaviour.h"

namespace eng {

// Clips the UI below its object to the object's rectangle, for drawing and for hits.
// The object's own graphic draws unless showMaskGraphic is off. (Clipping follows the
// screen-aligned bounds of the rectangle, not the graphic's shape.)
class Mask : public Behaviour {
  ENG_TYPE(Mask, Behaviour)

 public:
  bool showMaskGraphic() const { return showMaskGraphic_; }
  void SetShowMaskGraphic(bool v) { showMaskGraphic_ = v; }

  static void DescribeFields(TypeBuilder<Mask>& b);

 private:
  bool showMaskGraphic_ = true;
};

}  // namespace eng
