/*
 * Registers two tuning fields of a worker under their names; its record, job cell and path are not
 * registered here.
 */
#include "world/players/PlayerAttributes.h"

#include "engine/physics/CapsuleCollider.h"
#include "world/plots/AreaItem.h"

namespace Kel {

ENG_REGISTER(PlayerAttributes) { PlayerAttributes::DescribeFields(b); }

void PlayerAttributes::DescribeFields(eng::TypeBuilder<PlayerAttributes>& b) {
  b.Field("workAnim", &PlayerAttributes::workAnim).Field("capsuleCollider", &PlayerAttributes::capsuleCollider);
}

}  // namespace Kel
