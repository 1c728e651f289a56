/*
 * Checks the sizes and positions that layout groups, fitters and layout elements give to rects. A
 * test builds a small tree, sets the group's options, runs a rebuild and compares the children's
 * corners with sums worked out by hand. Changes to text or options show in the rects only after a
 * rebuild, so one is forced before the checks; the last test instead relies on the canvas update
 * and on a plain frame.
 */
#include <gtest/gtest.h>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UITestUtil.h"

namespace eng {
namespace {

using uitest::UIFixture;

class LayoutTest : public UIFixture {
 protected:
  // The position given here is only a start value: a group moves the child when it is laid out,
  // unless the child ignores layout.
  RectTransform* Child(RectTransform* parent, const std::string& name, Vector2 size) {
    return Rect(parent->gameObject(), name, {0, 0}, size);
  }
  // A value of -1 means the element has no say in that size, so another source such as a Text on
  // the same object decides. The flexible width is left that way unless a test passes one.
  static LayoutElement* Element(RectTransform* rt, float preferredW, float preferredH, float flexW = -1) {
    auto* e = rt->gameObject()->AddComponent<LayoutElement>();
    e->SetPreferredWidth(preferredW);
    e->SetPreferredHeight(preferredH);
    e->SetFlexibleWidth(flexW);
    return e;
  }
  // Bottom-left and top-right corners relative to the parent's top-left, y down.
  static std::pair<Vector2, Vector2> Placement(RectTransform* rt) {
    // Corner 1 is the top left and corner 3 the bottom right. World y grows upwards, so the
    // child's y is subtracted from the parent's to get a distance from the top: a child 30 below
    // the parent's top edge gives y 30.
    const auto parent = rt->parentRect()->GetWorldCorners();
    const auto c = rt->GetWorldCorners();
    return {{c[1].x - parent[1].x, parent[1].y - c[1].y}, {c[3].x - parent[1].x, parent[1].y - c[3].y}};
  }
};

TEST_F(LayoutTest, VerticalGroupStacksWithPaddingSpacingAndAlignment) {
  RectTransform* panel = Rect(canvasObject, "Panel", {375, 667}, {300, 400});
  auto* group = panel->gameObject()->AddComponent<VerticalLayoutGroup>();
  // The order is left, right, top, bottom: the checks below find 10 free on the left, 20 on the
  // right and 30 on top.
  group->SetPadding({10, 20, 30, 40});
  group->SetSpacing(5);
  group->SetChildControlWidth(true);
  group->SetChildControlHeight(true);
  group->SetChildForceExpandWidth(true);
  group->SetChildForceExpandHeight(false);
  RectTransform* a = Child(panel, "A", {0, 0});
  RectTransform* b = Child(panel, "B", {0, 0});
  RectTransform* hidden = Child(panel, "Hidden", {0, 0});
  Element(a, 50, 60);
  Element(b, 80, 100);
  Element(hidden, 10, 10);
  hidden->gameObject()->SetActive(false);

  LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
  // Widths fill the padded width (300 - 30); heights are preferred, stacked from the top.
  EXPECT_EQ(Placement(a).first, Vector2(10, 30));
  // A ends at x 300 - 20 = 280 and y 30 + 60 = 90. B then starts after the spacing, at 90 + 5 =
  // 95, and ends at 95 + 100 = 195.
  EXPECT_EQ(Placement(a).second, Vector2(280, 90));
  EXPECT_EQ(Placement(b).first, Vector2(10, 95));
  EXPECT_EQ(Placement(b).second, Vector2(280, 195));
  // The inactive child adds neither its height of 10 nor another spacing, so the sum is 235.
  // Across the stack the widest child counts, not the sum: 30 of padding + 80 = 110.
  EXPECT_FLOAT_EQ(group->preferredHeight(), 30 + 60 + 5 + 100 + 40);
  EXPECT_FLOAT_EQ(group->preferredWidth(), 30 + 80);

  group->SetChildAlignment(TextAnchor::LowerCenter);
  group->SetChildForceExpandWidth(false);
  group->SetChildControlWidth(false);
  // With width control off the group reads the child's own width instead of setting it, so the
  // test has to give one. The height is still controlled and is passed through as it was.
  a->SetSizeDelta({100, a->sizeDelta().y});
  LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
  // Free surplus height (400 - 235) goes above; width stays the child's own, centred.
  EXPECT_EQ(Placement(a).first, Vector2(10 + (270 - 100) * 0.5f, 30 + 165));
}

TEST_F(LayoutTest, HorizontalGroupSharesSurplusByFlexibleSize) {
  RectTransform* row = Rect(canvasObject, "Row", {375, 667}, {400, 50});
  auto* group = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
  // With force expand off, the surplus is shared by flexible size alone. Fixed has none and stays
  // at its preferred 100.
  group->SetChildForceExpandWidth(false);
  group->SetSpacing(10);
  RectTransform* fixed = Child(row, "Fixed", {0, 0});
  RectTransform* flex1 = Child(row, "Flex1", {0, 0});
  RectTransform* flex3 = Child(row, "Flex3", {0, 0});
  Element(fixed, 100, 50);
  Element(flex1, 50, 50, 1);
  Element(flex3, 50, 50, 3);
  LayoutRebuilder::ForceRebuildLayoutImmediate(row);
  // Surplus 400 - (200 + 20) = 180: a quarter and three quarters.
  EXPECT_FLOAT_EQ(fixed->rect().width(), 100);
  // The flexible sizes 1 and 3 add up to 4, so Flex1 gains 180 * 1/4 = 45 and Flex3 gains 180 *
  // 3/4 = 135. Together with Fixed and two gaps this fills the row: 100 + 95 + 185 + 20 = 400.
  EXPECT_FLOAT_EQ(flex1->rect().width(), 50 + 45);
  EXPECT_FLOAT_EQ(flex3->rect().width(), 50 + 135);
  EXPECT_FLOAT_EQ(Placement(flex3).first.x, 100 + 10 + 95 + 10);
}

TEST_F(LayoutTest, GridFillsRowsFromTheStartCorner) {
  RectTransform* grid = Rect(canvasObject, "Grid", {375, 667}, {330, 500});
  auto* g = grid->gameObject()->AddComponent<GridLayoutGroup>();
  g->SetCellSize({100, 80});
  g->SetSpacing({10, 20});
  std::vector<RectTransform*> cells;
  // The cells start at 1 by 1, so the 100 by 80 found later can only come from the grid.
  for (int i = 0; i < 5; ++i) cells.push_back(Child(grid, "Cell" + std::to_string(i), {1, 1}));
  LayoutRebuilder::ForceRebuildLayoutImmediate(grid);
  // Three columns fit into 330; the fourth cell starts the second row.
  EXPECT_EQ(Placement(cells[0]).first, Vector2(0, 0));
  EXPECT_EQ(Placement(cells[2]).first, Vector2(220, 0));
  // Three cells and two gaps take 320 of the 330, while a fourth would need 430. The second row
  // starts one cell height and one gap down, at 80 + 20 = 100.
  EXPECT_EQ(Placement(cells[3]).first, Vector2(0, 100));
  EXPECT_EQ(cells[4]->rect().size(), Vector2(100, 80));

  g->SetStartCorner(GridLayoutGroup::Corner::UpperRight);
  g->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
  g->SetConstraintCount(2);
  LayoutRebuilder::ForceRebuildLayoutImmediate(grid);
  // From the right corner the order within a row is reversed: with two columns, Cell0 stands at
  // 100 + 10 = 110 and Cell1 at 0. Cell4 is the first of the third row, so it is at x 110 and y 2
  // * (80 + 20) = 200.
  EXPECT_EQ(Placement(cells[0]).first, Vector2(110, 0));
  EXPECT_EQ(Placement(cells[1]).first, Vector2(0, 0));
  EXPECT_EQ(Placement(cells[4]).first, Vector2(110, 200));
}

TEST_F(LayoutTest, ContentSizeFitterSizesToTextAndToItsGroup) {
  // The label starts at 10 by 10, so a width above 40 shows that the fitter resized it.
  RectTransform* label = Rect(canvasObject, "Label", {375, 667}, {10, 10});
  auto* text = label->gameObject()->AddComponent<Text>();
  text->SetFontSize(20);
  text->SetText("Hello");
  auto* fitter = label->gameObject()->AddComponent<ContentSizeFitter>();
  fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
  fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  LayoutRebuilder::ForceRebuildLayoutImmediate(label);
  EXPECT_FLOAT_EQ(label->rect().width(), text->preferredWidth());
  EXPECT_GT(label->rect().width(), 40);
  EXPECT_FLOAT_EQ(label->rect().height(), text->font()->LineHeight(20));

  text->SetText("Hello, longer text");
  // The longer text needs a new rebuild before the rect follows it.
  LayoutRebuilder::ForceRebuildLayoutImmediate(label);
  EXPECT_FLOAT_EQ(label->rect().width(), text->preferredWidth());

  // A column sized by its content: the fitter reads the group's preferred height.
  RectTransform* list = Rect(canvasObject, "List", {375, 667}, {200, 0});
  auto* column = list->gameObject()->AddComponent<VerticalLayoutGroup>();
  column->SetSpacing(4);
  auto* listFitter = list->gameObject()->AddComponent<ContentSizeFitter>();
  // Only the vertical fit is set. The height grows from 0 to 3 * 30 + 2 * 4 = 98, and the width
  // must stay at its own 200.
  listFitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  for (int i = 0; i < 3; ++i) Element(Child(list, "Row" + std::to_string(i), {0, 0}), -1, 30);
  LayoutRebuilder::ForceRebuildLayoutImmediate(list);
  EXPECT_FLOAT_EQ(list->rect().height(), 3 * 30 + 2 * 4);
  EXPECT_FLOAT_EQ(list->rect().width(), 200);
}

TEST_F(LayoutTest, LayoutElementOverridesAndIgnoreLayout) {
  RectTransform* rt = Rect(canvasObject, "Item", {0, 0}, {10, 10});
  auto* text = rt->gameObject()->AddComponent<Text>();
  text->SetText("Some words");
  // Measured before the element is added, as the value that must come back once the element is
  // disabled.
  const float textWidth = LayoutUtility::GetPreferredWidth(rt);
  EXPECT_GT(textWidth, 0);
  auto* element = Element(rt, 33, -1);
  EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(rt), 33);  // priority 1 wins, even when smaller
  EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredHeight(rt), text->preferredHeight());
  element->SetEnabled(false);
  EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(rt), textWidth);

  RectTransform* row = Rect(canvasObject, "Row", {375, 667}, {300, 40});
  row->gameObject()->AddComponent<HorizontalLayoutGroup>();
  RectTransform* placed = Child(row, "Placed", {0, 0});
  RectTransform* free = Child(row, "Free", {20, 20});
  // The ignored child is neither moved nor counted: it keeps its position of (7, 7), and Placed
  // gets the full 300 as if it were alone in the row.
  free->gameObject()->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
  free->SetAnchoredPosition({7, 7});
  LayoutRebuilder::ForceRebuildLayoutImmediate(row);
  EXPECT_FLOAT_EQ(placed->rect().width(), 300);
  EXPECT_EQ(free->anchoredPosition(), Vector2(7, 7));
}

TEST_F(LayoutTest, EachFrameLaysOutChildrenAddedLater) {
  RectTransform* panel = Rect(canvasObject, "Panel", {375, 667}, {300, 300});
  panel->gameObject()->AddComponent<VerticalLayoutGroup>();
  RectTransform* item = Child(panel, "Item", {0, 0});
  Element(item, 10, 10);
  // Lays the panel out without running a frame, so Item already has its place when Late is added.
  Canvas::ForceUpdateCanvases();
  EXPECT_FLOAT_EQ(item->rect().width(), 300);
  // A child added later is placed by the next update.
  RectTransform* late = Child(panel, "Late", {0, 0});
  Element(late, 10, 10);
  Frame();
  EXPECT_FLOAT_EQ(late->rect().width(), 300);
  // Placement measures y downwards, so the larger value means that Late stands below Item.
  EXPECT_GT(Placement(late).first.y, Placement(item).first.y);
}

}  // namespace
}  // namespace eng
