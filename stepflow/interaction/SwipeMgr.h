#pragma once
#include <functional>

#include "core/singleton/SingletonMonoBehaviorAutoCreate.h"
#include "engine/math/Vector2.h"
#include "stepflow/interaction/ESwipeDir.h"

namespace Kel {

// Recognises pointer swipes in four directions. A swipe is reported each time the
// pointer has moved more than `threshold` pixels, mostly along one axis, from the point
// where the gesture began or the last swipe was reported.
class SwipeMgr : public SingletonMonoBehaviorAutoCreate<SwipeMgr> {
  ENG_TYPE(SwipeMgr, eng::Behaviour)

 public:
  std::function<void(ESwipeDir, float)> swipeAction;
  eng::Vector2 m_fingerDownPos;
  eng::Vector2 fingerUpPos;
  bool detectSwipeOnlyAfterRelease = false;
  float threshold = 20.0f;

  void Update() override;

 private:
  void CheckSwipe();
};

}  // namespace Kel
