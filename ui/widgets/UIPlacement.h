#pragma once
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Kel {

// A rectangle takes a position written on its transform over as a move only once it has
// settled under its parent: a fresh copy, or one just reparented, settles before the
// widgets place it.
struct UIPlacement {
  static void Settle(eng::GameObject* go) {
    if (eng::RectTransform* rt = go ? eng::RectTransform::Of(go) : nullptr) rt->ForceUpdateRectTransforms();
  }
};

}  // namespace Kel
