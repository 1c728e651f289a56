#pragma once
#include "stepflow/drag/RectangleDragger.h"

namespace Kel {

// A rectangle that moves its target by the pointer's increments, without clamp, smoothing or
// offset: the area bounds only where a drag starts.
class RectangleDraggerEx : public RectangleDragger {
  ENG_TYPE(RectangleDraggerEx, RectangleDragger)

 public:
  void DragUpdate(const eng::Vector3& pointer) override;
  void DragEnd() override;

 private:
  eng::Vector3 m_currentPos;
};

}  // namespace Kel
