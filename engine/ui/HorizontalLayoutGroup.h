/*
 * Arranges children in a row by running the shared layout routines with isVertical false, which
 * makes axis 0 the one along which sizes add up and axis 1 the one where the largest child
 * decides.
 */
#pragma once
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace eng {

// A row of children, left to right (or reversed).
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  ENG_TYPE(HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup)

 public:
  void CalculateLayoutInputHorizontal() override {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
  }
  void CalculateLayoutInputVertical() override { CalcAlongAxis(1, false); }
  void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
  void SetLayoutVertical() override { SetChildrenAlongAxis(1, false); }
};

}  // namespace eng
