/*
 * Shared layout arithmetic for rows and columns. CalcAlongAxis gathers the children's minimum,
 * preferred and flexible sizes into totals for the group, and SetChildrenAlongAxis later divides
 * the real size using those totals, so the calculation for an axis must come first. Both read the
 * children through GetChildSizes, which keeps the two passes in agreement.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace eng {

ENG_REGISTER(HorizontalOrVerticalLayoutGroup) { HorizontalOrVerticalLayoutGroup::DescribeFields(b); }

void HorizontalOrVerticalLayoutGroup::DescribeFields(TypeBuilder<HorizontalOrVerticalLayoutGroup>& b) {
  b.Field("spacing", &HorizontalOrVerticalLayoutGroup::spacing_)
      .Field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::childForceExpandWidth_)
      .Field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::childForceExpandHeight_)
      .Field("childControlWidth", &HorizontalOrVerticalLayoutGroup::childControlWidth_)
      .Field("childControlHeight", &HorizontalOrVerticalLayoutGroup::childControlHeight_)
      .Field("reverseArrangement", &HorizontalOrVerticalLayoutGroup::reverseArrangement_);
}

void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform* child, int axis, bool controlSize,
                                                    bool forceExpand, float& min, float& preferred,
                                                    float& flexible) const {
  // A child whose size is not controlled keeps its own size delta as both minimum and preferred
  // size, and so cannot shrink or grow.
  if (!controlSize) {
    min = child->sizeDelta()[axis];
    preferred = min;
    flexible = 0;
  } else {
    min = LayoutUtility::GetMinSize(child, axis);
    preferred = LayoutUtility::GetPreferredSize(child, axis);
    flexible = LayoutUtility::GetFlexibleSize(child, axis);
  }
  if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
  const float combinedPadding = axis == 0 ? padding_.horizontal() : padding_.vertical();
  const bool controlSize = axis == 0 ? childControlWidth_ : childControlHeight_;
  const bool forceExpand = axis == 0 ? childForceExpandWidth_ : childForceExpandHeight_;
  float totalMin = combinedPadding;
  float totalPreferred = combinedPadding;
  float totalFlexible = 0;
  // True for the axis across the line of children: a row (isVertical false) gives false on axis 0
  // and true on axis 1, a column the reverse.
  const bool alongOtherAxis = isVertical ^ (axis == 1);
  const auto& children = rectChildren();
  for (RectTransform* child : children) {
    float min, preferred, flexible;
    GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
    if (alongOtherAxis) {
      // Across the line the children share the same space, so the largest one decides; padding is
      // added per child to compare full sizes.
      totalMin = std::max(min + combinedPadding, totalMin);
      totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
      totalFlexible = std::max(flexible, totalFlexible);
    } else {
      totalMin += min + spacing_;
      totalPreferred += preferred + spacing_;
      totalFlexible += flexible;
    }
  }
  // The loop adds a spacing after each child, the last included: three children of 50 with spacing
  // 10 reach 180, and 170 is right. An empty group added none.
  if (!alongOtherAxis && !children.empty()) {
    totalMin -= spacing_;
    totalPreferred -= spacing_;
  }
  totalPreferred = std::max(totalMin, totalPreferred);
  SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
  const float size = rectTransform()->rect().size()[axis];
  const bool controlSize = axis == 0 ? childControlWidth_ : childControlHeight_;
  const bool forceExpand = axis == 0 ? childForceExpandWidth_ : childForceExpandHeight_;
  const float alignmentOnAxis = GetAlignmentOnAxis(axis);
  const bool alongOtherAxis = isVertical ^ (axis == 1);
  const auto& children = rectChildren();
  const int n = static_cast<int>(children.size());
  // Reversal changes only which child takes each slot; the slots still run from the left or top.
  auto childAt = [&](int i) { return children[reverseArrangement_ ? n - 1 - i : i]; };

  if (alongOtherAxis) {
    const float innerSize = size - (axis == 0 ? padding_.horizontal() : padding_.vertical());
    for (int i = 0; i < n; ++i) {
      RectTransform* child = childAt(i);
      float min, preferred, flexible;
      GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
      // A flexible child may fill the inner size, others stop at their preferred size. With an
      // inner size of 80, minimum 20 and preferred 50, the result is 50, or 80 when flexible. The
      // minimum wins even if it overflows the group.
      const float required = Mathf::Clamp(innerSize, min, flexible > 0 ? size : preferred);
      const float start = GetStartOffset(axis, required);
      if (controlSize) {
        SetChildAlongAxis(child, axis, start, required);
      } else {
        // The child keeps its size and is aligned inside its slot: a child of 50 in a slot of 80
        // at alignment 0.5 moves by 15.
        const float offsetInCell = (required - child->sizeDelta()[axis]) * alignmentOnAxis;
        SetChildAlongAxis(child, axis, start + offsetInCell);
      }
    }
    return;
  }

  float pos = axis == 0 ? padding_.left : padding_.top;
  float itemFlexibleMultiplier = 0;
  const float surplus = size - GetTotalPreferredSize(axis);
  if (surplus > 0) {
    // With nothing flexible to absorb the surplus, the whole line is shifted by the alignment;
    // padding is taken off as the offset is for the content alone.
    if (GetTotalFlexibleSize(axis) == 0)
      pos = GetStartOffset(axis, GetTotalPreferredSize(axis) - (axis == 0 ? padding_.horizontal() : padding_.vertical()));
    else if (GetTotalFlexibleSize(axis) > 0)
      itemFlexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
  }
  float minMaxLerp = 0;
  // Below the preferred total the children shrink together: size 150 between a minimum of 100 and
  // a preferred 200 gives 0.5, so each sits halfway between its own two sizes. The test avoids
  // dividing by zero when the totals match.
  if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
    minMaxLerp = Mathf::Clamp01((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));
  for (int i = 0; i < n; ++i) {
    RectTransform* child = childAt(i);
    float min, preferred, flexible;
    GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
    float childSize = Mathf::Lerp(min, preferred, minMaxLerp);
    childSize += flexible * itemFlexibleMultiplier;
    if (controlSize) {
      SetChildAlongAxis(child, axis, pos, childSize);
    } else {
      const float offsetInCell = (childSize - child->sizeDelta()[axis]) * alignmentOnAxis;
      SetChildAlongAxis(child, axis, pos + offsetInCell);
    }
    // Advances by the slot, not by the child's own size, so a child that is not controlled still
    // leaves its share of the surplus around it.
    pos += childSize + spacing_;
  }
}

}  // namespace eng
