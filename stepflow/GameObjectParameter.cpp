/*
 * Registers CustomValue as a reference to a scene object.
 */
#include "stepflow/GameObjectParameter.h"

#include "engine/scene/GameObject.h"

namespace Kel {

ENG_REGISTER(GameObjectParameter) {
  b.Field<eng::Ref<eng::GameObject>>("CustomValue", &GameObjectParameter::CustomValue);
}

}  // namespace Kel
