#pragma once
#include "engine/object/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"
#include "pkg/gesture/Finger.h"
#include "pkg/gesture/ScreenDepth.h"

namespace Kel {

// Drags a target like a map under enough fingers: the target moves against the fingers'
// centre, so the view follows them.
class CustomDrag : public eng::Behaviour {
  ENG_TYPE(CustomDrag, eng::Behaviour)

 public:
  int minFingersCnt = 2;
  eng::Ref<eng::Transform> target;
  float dragSpeed = 1;
  pkg::gesture::ScreenDepth screenDepth{pkg::gesture::ScreenDepth::Conversion::AutoDistance, 20};

  void OnGesture(const pkg::gesture::FingerList& fingers);

  void Start() override;
  void OnDestroy() override;

 private:
  int gestureId_ = 0;
};

}  // namespace Kel
