/*
 * Runs the shared row-or-column code of its base with the flag set to true for a column, on axis 0
 * for the horizontal passes and 1 for the vertical ones.
 */
#pragma once
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace eng {

// A column of children, top to bottom (or reversed).
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  ENG_TYPE(VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup)

 public:
  void CalculateLayoutInputHorizontal() override {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, true);
  }
  void CalculateLayoutInputVertical() override { CalcAlongAxis(1, true); }
  void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
  void SetLayoutVertical() override { SetChildrenAlongAxis(1, true); }
};

}  // namespace eng
