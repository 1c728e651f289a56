#pragma once
#include "engine/object/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Kel::drag_geometry {

// The auxiliary child "point" of a curved dragger: at its origin, no rotation, unit scale.
// An existing one (from a copied template) is kept.
inline void EnsurePoint(eng::Transform* owner, eng::Ref<eng::Transform>& point) {
  if (point) return;
  if (eng::Transform* found = owner->Find("point")) {
    point = eng::Ref<eng::Transform>(found);
    return;
  }
  eng::GameObject* go = eng::GameObject::Create("point");
  go->transform()->SetParent(owner, false);
  go->transform()->SetLocalPosition(eng::Vector3::zero());
  go->transform()->SetLocalRotation(eng::Quaternion::identity());
  go->transform()->SetLocalScale(eng::Vector3::one());
  point = eng::Ref<eng::Transform>(go->transform());
}

}  // namespace Kel::drag_geometry
