#pragma once
#include "engine/scene/Behaviour.h"

namespace eng {

class GameObject;

// Fades and gates a whole UI subtree: alpha multiplies into every graphic below it;
// interactable false disables the selectables below it; blocksRaycasts false lets
// pointers pass through the graphics below it. Nested groups combine unless a group
// ignores its parents.
class CanvasGroup : public Behaviour {
  ENG_TYPE(CanvasGroup, Behaviour)

 public:
  float alpha() const { return alpha_; }
  void SetAlpha(float a);
  bool interactable() const { return interactable_; }
  void SetInteractable(bool v) { interactable_ = v; }
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool v) { blocksRaycasts_ = v; }
  bool ignoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool v) { ignoreParentGroups_ = v; }

  // Whether the groups above and on the object allow interaction.
  static bool GroupsAllowInteraction(const GameObject* go);

  static void DescribeFields(TypeBuilder<CanvasGroup>& b);

 private:
  float alpha_ = 1;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

}  // namespace eng
