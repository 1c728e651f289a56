/*
 * Registers the group's fields and decides whether an object may be interacted with by walking
 * from it up through its parents.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace eng {

ENG_REGISTER(CanvasGroup) { CanvasGroup::DescribeFields(b); }

void CanvasGroup::DescribeFields(TypeBuilder<CanvasGroup>& b) {
  b.Field("alpha", &CanvasGroup::alpha_)
      .Field("interactable", &CanvasGroup::interactable_)
      .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts_)
      .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups_);
}

void CanvasGroup::SetAlpha(float a) { alpha_ = std::clamp(a, 0.0f, 1.0f); }

bool CanvasGroup::GroupsAllowInteraction(const GameObject* go) {
  for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
    bool stop = false;
    for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>()) {
      if (!g->enabled()) continue;
      // Tested before ignoreParentGroups_, so a group that ignores its parents can still block.
      if (!g->interactable_) return false;
      // Only noted here: the object's remaining groups are still checked before the walk ends.
      if (g->ignoreParentGroups_) stop = true;
    }
    if (stop) break;
  }
  return true;
}

}  // namespace eng
