#pragma once
#include "engine/ui/LayoutGroup.h"

namespace eng {

// Places the children in one row or column with spacing; sizes them when it controls
// their size, and shares surplus space by their flexible sizes (a forced expansion
// counts as a flexible size of at least 1).
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
  ENG_TYPE(HorizontalOrVerticalLayoutGroup, LayoutGroup)

 public:
  float spacing() const { return spacing_; }
  void SetSpacing(float s) { spacing_ = s; }
  bool childForceExpandWidth() const { return childForceExpandWidth_; }
  void SetChildForceExpandWidth(bool v) { childForceExpandWidth_ = v; }
  bool childForceExpandHeight() const { return childForceExpandHeight_; }
  void SetChildForceExpandHeight(bool v) { childForceExpandHeight_ = v; }
  bool childControlWidth() const { return childControlWidth_; }
  void SetChildControlWidth(bool v) { childControlWidth_ = v; }
  bool childControlHeight() const { return childControlHeight_; }
  void SetChildControlHeight(bool v) { childControlHeight_ = v; }
  bool reverseArrangement() const { return reverseArrangement_; }
  void SetReverseArrangement(bool v) { reverseArrangement_ = v; }

  static void DescribeFields(TypeBuilder<HorizontalOrVerticalLayoutGroup>& b);

 protected:
  void CalcAlongAxis(int axis, bool isVertical);
  void SetChildrenAlongAxis(int axis, bool isVertical);

  float spacing_ = 0;
  bool childForceExpandWidth_ = true;
  bool childForceExpandHeight_ = true;
  bool childControlWidth_ = true;
  bool childControlHeight_ = true;
  bool reverseArrangement_ = false;

 private:
  void GetChildSizes(RectTransform* child, int axis, bool controlSize, bool forceExpand, float& min,
                     float& preferred, float& flexible) const;
};

}  // namespace eng
