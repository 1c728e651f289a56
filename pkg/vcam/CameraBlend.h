#pragma once
#include "engine/object/Ref.h"
#include "pkg/vcam/BlendDefinition.h"
#include "pkg/vcam/CameraState.h"

namespace pkg::vcam {

class VirtualCamera;

// A running hand-over from one camera (or the state a broken-off blend had reached) to
// another.
struct CameraBlend {
  eng::Ref<VirtualCamera> camA;  // null once it is gone: blend from `from`
  eng::Ref<VirtualCamera> camB;
  CameraState from;
  BlendDefinition definition;
  float duration = 0.0f;
  float timeInBlend = 0.0f;

  bool IsComplete() const { return timeInBlend >= duration; }
  float BlendWeight() const { return duration > 0 ? definition.Weight(timeInBlend / duration) : 1.0f; }
};

}  // namespace pkg::vcam
