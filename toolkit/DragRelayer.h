#pragma once
#include <functional>

#include "engine/math/Vector3.h"
#include "engine/object/TypeRegistry.h"
#include "engine/scene/Behaviour.h"

namespace Kel {

// Watches one press and reports an upward drag: once the pointer has moved up by more
// than Interval pixels while staying within Interval sideways, it calls UseItemEvent and
// removes its object. A larger sideways movement, or letting the button go first, removes
// it without a call.
class DragRelayer : public eng::Behaviour {
  ENG_TYPE(DragRelayer, eng::Behaviour)

 public:
  float Interval = 20.0f;
  std::function<void()> UseItemEvent;
  eng::Vector3 begin;
  eng::Vector3 ended;
  eng::Vector3 offset;

  void Start() override;
  void Update() override;
};

}  // namespace Kel
