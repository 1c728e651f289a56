#pragma once
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

// Scene-object helpers of the GameObjectExtention namespace.
namespace Kel::GameObjectExtention {

// Touches the flag only when it differs from the object's own.
void CustomSetActive(eng::GameObject* object, bool value);
// reset: reparent keeping the world placement, then zero the local position and angles
// and set a unit scale. Otherwise copy: keep the local position, angles and scale across
// the reparent. Otherwise: reparent keeping the world placement.
void CustomSetParent(eng::Transform* trans, eng::Transform* parent, bool reset, bool copy);
// The object's layer, and with isRecursively every descendant's (inactive ones too).
void SetLayer(eng::GameObject* object, int layerNumber, bool isRecursively);

}  // namespace Kel::GameObjectExtention
