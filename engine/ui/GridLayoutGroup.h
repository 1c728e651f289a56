/*
 * Holds the settings of a grid layout and routes the four layout passes. Both set passes go to
 * SetCellsAlongAxis, where axis 0 sizes the children and axis 1 positions them on both axes, so
 * the horizontal pass alone leaves them unplaced.
 */
#pragma once
#include "engine/math/Vector2.h"
#include "engine/ui/LayoutGroup.h"

namespace eng {

// Places the children in cells of one size, filling rows (or columns) from a corner.
class GridLayoutGroup : public LayoutGroup {
  ENG_TYPE(GridLayoutGroup, LayoutGroup)

 public:
  // The numbers matter: the layout code takes the value modulo 2 as the right side and the value
  // divided by 2 as the lower side, so reordering them would mirror grids wrongly.
  enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
  enum class Axis { Horizontal = 0, Vertical = 1 };
  enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

  Corner startCorner() const { return startCorner_; }
  void SetStartCorner(Corner c) { startCorner_ = c; }
  Axis startAxis() const { return startAxis_; }
  void SetStartAxis(Axis a) { startAxis_ = a; }
  Vector2 cellSize() const { return cellSize_; }
  void SetCellSize(const Vector2& s) { cellSize_ = s; }
  Vector2 spacing() const { return spacing_; }
  void SetSpacing(const Vector2& s) { spacing_ = s; }
  Constraint constraint() const { return constraint_; }
  void SetConstraint(Constraint c) { constraint_ = c; }
  int constraintCount() const { return constraintCount_; }
  // At least 1, because the count is used as a divisor when rows or columns are derived.
  void SetConstraintCount(int n) { constraintCount_ = n < 1 ? 1 : n; }

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
  void SetLayoutVertical() override { SetCellsAlongAxis(1); }

  static void DescribeFields(TypeBuilder<GridLayoutGroup>& b);

 private:
  void SetCellsAlongAxis(int axis);

  Corner startCorner_ = Corner::UpperLeft;
  Axis startAxis_ = Axis::Horizontal;
  Vector2 cellSize_{100, 100};
  Vector2 spacing_{0, 0};
  Constraint constraint_ = Constraint::Flexible;
  int constraintCount_ = 2;
};

}  // namespace eng
