/*
 * Gathers the children a layout group places and gives derived groups the arithmetic to place
 * them. CalculateLayoutInputHorizontal has to run first in a pass, since it fills the child list
 * that rectChildren hands out; the sizes stored by SetLayoutInputForAxis are what the group
 * reports as its own.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/InterfaceCast.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"

namespace eng {

ENG_REGISTER(LayoutGroup) { LayoutGroup::DescribeFields(b); }

void LayoutGroup::DescribeFields(TypeBuilder<LayoutGroup>& b) {
  b.Field("padding", &LayoutGroup::padding_).Field("childAlignment", &LayoutGroup::childAlignment_);
}

void LayoutGroup::Awake() { RectTransform::Ensure(gameObject()); }

RectTransform* LayoutGroup::rectTransform() const { return RectTransform::Ensure(gameObject()); }

void LayoutGroup::CalculateLayoutInputHorizontal() {
  rectChildren_.clear();
  Transform* t = transform();
  for (int i = 0; i < t->childCount(); ++i) {
    GameObject* child = t->GetChild(i)->gameObject();
    if (!child->activeInHierarchy()) continue;
    RectTransform* rt = RectTransform::Of(child);
    if (!rt) continue;
    bool ignored = false;
    for (const auto& c : child->components())
      if (auto* ig = InterfaceCast<ILayoutIgnorer>(c.get()); ig && c->alive()) {
        // A component that is no Behaviour has no enabled flag to read and counts as enabled.
        const bool enabled =
            !c->GetType().IsA(Behaviour::StaticType()) || static_cast<const Behaviour*>(c.get())->enabled();
        if (enabled && ig->ignoreLayout()) ignored = true;
      }
    if (!ignored) rectChildren_.push_back(rt);
  }
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
  totalMin_[axis] = min;
  totalPreferred_[axis] = preferred;
  totalFlexible_[axis] = flexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
  const int a = static_cast<int>(childAlignment_);
  return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
  const float required = requiredSpaceWithoutPadding + (axis == 0 ? padding_.horizontal() : padding_.vertical());
  const float available = rectTransform()->rect().size()[axis];
  // With 200 available, padding of 10 on each side and content of 100, the surplus is 80 and
  // centred content starts at 10 + 40 = 50. Content too large makes it negative, which pulls the
  // start back unless the alignment is 0.
  const float surplus = available - required;
  return (axis == 0 ? padding_.left : padding_.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
  if (!child) return;
  child->SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos, size);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos) {
  if (!child) return;
  SetChildAlongAxis(child, axis, pos, child->sizeDelta()[axis]);
}

}  // namespace eng
