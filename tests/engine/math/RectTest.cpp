/*
 * Checks Rect for containment, overlap, edge setters and conversion to and from normalised
 * coordinates. The tests share one rule: the minimum edges belong to a rectangle and the maximum
 * edges do not, so rectangles that merely touch neither overlap nor share a point. Negative sizes
 * count only when the caller asks for them.
 */
#include "engine/math/Rect.h"

#include <gtest/gtest.h>

#include "tests/engine/math/MathTestUtil.h"

namespace eng {
namespace {

using test::Near;

TEST(RectContains, MinEdgesInMaxEdgesOut) {
  const Rect r(0, 0, 10, 5);
  struct Case {
    Vector2 point;
    bool inside;
  };
  const Case cases[] = {{{0, 0}, true},     {{10, 0}, false}, {{9.99f, 4.99f}, true}, {{5, 5}, false},
                        {{-0.01f, 1}, false}, {{5, 2.5f}, true}, {{5, -0.01f}, false}};
  for (const auto& c : cases) EXPECT_EQ(r.Contains(c.point), c.inside) << c.point;
  EXPECT_TRUE(r.Contains(Vector3(5, 2, -100)));  // z is ignored
}

TEST(RectContains, InverseRectanglesNeedAllowInverse) {
  // Starts at (10, 5) with a negative size, so it covers x from 0 to 10 and y from 0 to 5. The
  // plain calls treat it as empty, and passing true makes it behave like the ordinary rectangle.
  const Rect flipped(10, 5, -10, -5);
  EXPECT_FALSE(flipped.Contains(Vector2(5, 2)));
  EXPECT_TRUE(flipped.Contains(Vector3(5, 2, 0), true));
  EXPECT_FALSE(flipped.Overlaps(Rect(2, 2, 1, 1)));
  EXPECT_TRUE(flipped.Overlaps(Rect(2, 2, 1, 1), true));
}

TEST(RectOverlaps, TouchingIsNotOverlapping) {
  const Rect r(0, 0, 10, 10);
  struct Case {
    Rect other;
    bool overlaps;
  };
  const Case cases[] = {{Rect(10, 0, 5, 5), false}, {Rect(9, 9, 5, 5), true},  {Rect(2, 2, 1, 1), true},
                        {Rect(-5, -5, 30, 30), true}, {Rect(20, 20, 1, 1), false}, {Rect(0, 10, 10, 1), false}};
  for (const auto& c : cases) {
    EXPECT_EQ(r.Overlaps(c.other), c.overlaps) << c.other;
    // Overlap has to give the same answer whichever rectangle is asked.
    EXPECT_EQ(c.other.Overlaps(r), c.overlaps) << c.other;
  }
}

TEST(RectEdges, SettersKeepTheOppositeEdge) {
  // MinMaxRect takes corners while the constructor takes a size: 5 - 1 = 4 wide and 10 - 2 = 8
  // high.
  Rect r = Rect::MinMaxRect(1, 2, 5, 10);
  EXPECT_EQ(r, Rect(1, 2, 4, 8));
  // The right edge stays at 5, so the width shrinks to 5 - 3 = 2.
  r.SetXMin(3);
  EXPECT_EQ(r.xMax(), 5);
  EXPECT_EQ(r.width(), 2);
  r.SetYMax(4);
  EXPECT_EQ(r.yMin(), 2);
  EXPECT_EQ(r.height(), 2);
  // Unlike the edge setters, this moves the rectangle and keeps its size, so the minimum becomes 0
  // - 2 / 2 = -1.
  r.SetCenter(Vector2(0, 0));
  EXPECT_TRUE(r.size().Equals(Vector2(2, 2)));
  EXPECT_TRUE(r.min().Equals(Vector2(-1, -1)));
  EXPECT_EQ(Rect(0, 0, 750, 1334).ToString(), "(x:0.00, y:0.00, width:750.00, height:1334.00)");
}

TEST(RectNormalized, ConvertsBothWaysAndClamps) {
  const Rect r(10, 20, 100, 50);
  EXPECT_TRUE(Near(Rect::NormalizedToPoint(r, Vector2(0.5f, 0.5f)), r.center()));
  // x is 10 + 0.25 * 100 = 35 and y is 20 + 1 * 50 = 70. Factors outside 0 to 1 are clamped, so
  // the next check stays on the edges.
  EXPECT_TRUE(Near(Rect::NormalizedToPoint(r, Vector2(0.25f, 1)), Vector2(35, 70)));
  EXPECT_TRUE(Near(Rect::NormalizedToPoint(r, Vector2(-1, 2)), Vector2(10, 70)));
  EXPECT_TRUE(Near(Rect::PointToNormalized(r, Vector2(35, 70)), Vector2(0.25f, 1)));
  EXPECT_TRUE(Near(Rect::PointToNormalized(r, Vector2(500, -500)), Vector2(1, 0)));
  // A rectangle without size would mean dividing by zero, and 0 is returned on both axes.
  EXPECT_TRUE(Near(Rect::PointToNormalized(Rect(5, 5, 0, 0), Vector2(9, 9)), Vector2(0, 0)));
}

}  // namespace
}  // namespace eng
