/*
 * Passes a trigger contact on to the listeners when the other collider carries the ground tag.
 */
#include "paint/toys/TriggerGround.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"

namespace Kel {

ENG_REGISTER(TriggerGround) {}

void TriggerGround::OnTriggerEnter(eng::Collider* other) {
  if (other && other->gameObject()->CompareTag(kGroundTag)) TriggerGroundEvent.Invoke(other);
}

}  // namespace Kel
