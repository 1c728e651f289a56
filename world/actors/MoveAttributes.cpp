/*
 * Registers the authored walking values, which are separate members from the inherited speeds;
 * changing them after MoveActor's Awake leaves the speeds in use unchanged.
 */
#include "world/actors/MoveAttributes.h"

namespace Kel {

ENG_REGISTER(MoveAttributes) { MoveAttributes::DescribeFields(b); }

void MoveAttributes::DescribeFields(eng::TypeBuilder<MoveAttributes>& b) {
  b.Field("moveSpeed", &MoveAttributes::moveSpeed)
      .Field("rotateSpeed", &MoveAttributes::rotateSpeed)
      .Field("normalizedTransitionDuration", &MoveAttributes::normalizedTransitionDuration)
      .Field("moveSpeedSmoothing", &MoveAttributes::moveSpeedSmoothing);
}

}  // namespace Kel
