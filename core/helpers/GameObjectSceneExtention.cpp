/*
 * Changes the active flag, parent and layer of scene objects, doing nothing when the object or
 * transform passed in is null.
 */
#include "core/helpers/GameObjectSceneExtention.h"

namespace Kel::GameObjectExtention {

void CustomSetActive(eng::GameObject* object, bool value) {
  if (object && object->activeSelf() != value) object->SetActive(value);
}

void CustomSetParent(eng::Transform* trans, eng::Transform* parent, bool reset, bool copy) {
  if (!trans) return;
  if (reset) {
    // Keeping the world placement rewrites the local values, so the resets have to come after the
    // reparent.
    trans->SetParent(parent, true);
    trans->SetLocalPosition(eng::Vector3::zero());
    trans->SetLocalEulerAngles(eng::Vector3::zero());
    trans->SetLocalScale(eng::Vector3::one());
  } else if (copy) {
    // Read before the reparent changes them. With unrotated, unscaled parents, a child at local x
    // 2 moved from a parent at 0 to one at 5 would get local x -3; writing 2 back puts it at world
    // x 7.
    const eng::Vector3 position = trans->localPosition();
    const eng::Vector3 angles = trans->localEulerAngles();
    const eng::Vector3 scale = trans->localScale();
    trans->SetParent(parent, true);
    trans->SetLocalPosition(position);
    trans->SetLocalEulerAngles(angles);
    trans->SetLocalScale(scale);
  } else {
    trans->SetParent(parent, true);
  }
}

void SetLayer(eng::GameObject* object, int layerNumber, bool isRecursively) {
  if (!object) return;
  object->SetLayer(layerNumber);
  if (!isRecursively) return;
  eng::Transform* t = object->transform();
  for (int i = 0; i < t->childCount(); ++i) SetLayer(t->GetChild(i)->gameObject(), layerNumber, true);
}

}  // namespace Kel::GameObjectExtention
