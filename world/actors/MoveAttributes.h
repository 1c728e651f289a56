#pragma once
#include "world/actors/ActorAttributes.h"

namespace Kel {

// The walking tuning of a moving actor as authored; the actor copies it into the
// attributes' speeds when it wakes.
class MoveAttributes : public ActorAttributes {
  ENG_TYPE(MoveAttributes, ActorAttributes)

 public:
  float moveSpeed = 1;
  float rotateSpeed = 180;
  float normalizedTransitionDuration = 1;
  float moveSpeedSmoothing = 10;

  static void DescribeFields(eng::TypeBuilder<MoveAttributes>& b);
};

}  // namespace Kel
