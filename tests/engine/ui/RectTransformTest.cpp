/*
 * Checks how anchors, pivot, size delta and anchored position turn into a local rect, corners and
 * a Transform position, and how writes to the Transform come back as layout values. The fixture
 * puts a child under a 400 x 200 parent, whose local rect runs from (-200, -100) to (200, 100),
 * and the expected numbers follow from that. The last test leaves both aside and measures the root
 * canvas under a CanvasScaler.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/ui/UITestUtil.h"

namespace eng {
namespace {

using uitest::UIFixture;

class RectTransformTest : public UIFixture {
 protected:
  // A 400 x 200 parent centred at (375, 667) with its pivot in the middle.
  void SetUp() override {
    UIFixture::SetUp();
    parent = Rect(canvasObject, "Parent", {375, 667}, {400, 200});
    child = RectTransform::Ensure(GameObject::Create("Child"));
    child->transform()->SetParent(parent->transform(), false);
  }
  RectTransform* parent = nullptr;
  RectTransform* child = nullptr;
};

TEST_F(RectTransformTest, RectFollowsAnchorsPivotAndSizeDelta) {
  struct Case {
    Vector2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
    ::eng::Rect rect;  // local
    Vector2 local;     // x, y of the local position
  };
  // The size is the anchor span times the parent's size plus the size delta, and the rect starts
  // at minus pivot times size. In the second row that is 400 - 20 = 380 wide, starting at -190. In
  // the third the anchor sits at (-200, 100) in the parent, so adding (5, -5) gives (-195, 95).
  const Case cases[] = {
      // Point anchors at the centre: the size is the size delta.
      {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {50, 30}, {-25, -15, 50, 30}, {10, 20}},
      // Stretched across the parent with 10-unit insets.
      {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {-190, -90, 380, 180}, {0, 0}},
      // Anchored to the top-left corner, pivot at its own top-left.
      {{0, 1}, {0, 1}, {0, 1}, {5, -5}, {40, 40}, {0, -40, 40, 40}, {-195, 95}},
      // Stretched horizontally only, pivot at the bottom.
      {{0, 0.5f}, {1, 0.5f}, {0.5f, 0}, {0, 0}, {0, 30}, {-200, 0, 400, 30}, {0, 0}},
  };
  for (const Case& c : cases) {
    child->SetAnchorMin(c.anchorMin);
    child->SetAnchorMax(c.anchorMax);
    child->SetPivot(c.pivot);
    child->SetSizeDelta(c.sizeDelta);
    child->SetAnchoredPosition(c.anchored);
    EXPECT_EQ(child->rect(), c.rect) << child->rect().ToString();
    const Vector3 local = child->transform()->localPosition();
    EXPECT_EQ(Vector2(local.x, local.y), c.local) << local.ToString();
  }
}

TEST_F(RectTransformTest, StretchedChildFollowsParentResize) {
  child->SetAnchorMin({0, 0});
  child->SetAnchorMax({1, 1});
  child->SetSizeDelta({-20, -20});
  auto* cornerChild = RectTransform::Ensure(GameObject::Create("Corner"));
  cornerChild->transform()->SetParent(parent->transform(), false);
  cornerChild->SetAnchorMin({1, 1});
  cornerChild->SetAnchorMax({1, 1});
  cornerChild->SetAnchoredPosition({-10, -10});

  // The child's anchors now span 600 x 300, less 20 each way. The corner anchor moves from (200,
  // 100) to (300, 150), and -10 on both axes gives (290, 140).
  parent->SetSizeDelta({600, 300});
  EXPECT_EQ(child->rect().size(), Vector2(580, 280));
  // The corner-anchored child moved with the corner, read straight from the Transform.
  const Vector3 local = cornerChild->transform()->localPosition();
  EXPECT_EQ(Vector2(local.x, local.y), Vector2(290, 140));
}

TEST_F(RectTransformTest, OffsetsAndEdgeInsets) {
  child->SetAnchorMin({0, 0});
  child->SetAnchorMax({1, 1});
  child->SetOffsetMin({10, 20});
  child->SetOffsetMax({-30, -40});
  const auto corners = child->GetLocalCorners();
  // Local corners are measured from the pivot, so the local position is added to reach parent
  // space: (-200, -100) + (10, 20) = (-190, -80).
  EXPECT_EQ(Vector2(corners[0].x, corners[0].y) + Vector2(child->transform()->localPosition().x,
                                                          child->transform()->localPosition().y),
            Vector2(-190, -80));
  EXPECT_EQ(child->offsetMin(), Vector2(10, 20));
  EXPECT_EQ(child->offsetMax(), Vector2(-30, -40));

  child->SetPivot({0.5f, 0.5f});
  child->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 15, 50);
  child->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 5, 60);
  // Corner 1 is the top-left and corner 3 the bottom-right. 767 - 15 = 752 and 50 lower is 702;
  // 175 + 5 = 180 and 60 further is 240.
  const auto world = child->GetWorldCorners();
  // Parent's top-left in world space is (175, 767).
  EXPECT_EQ(Vector2(world[1].x, world[1].y), Vector2(180, 752));
  EXPECT_EQ(Vector2(world[3].x, world[3].y), Vector2(240, 702));
}

TEST_F(RectTransformTest, ReparentKeepsWorldPlacementOrAnchoredPosition) {
  child->SetAnchorMin({0, 0});
  child->SetAnchorMax({1, 1});
  child->SetSizeDelta({-100, -100});
  const auto before = child->GetWorldCorners();
  RectTransform* other = Rect(canvasObject, "Other", {200, 300}, {100, 50});

  child->transform()->SetParent(other->transform(), true);
  const auto after = child->GetWorldCorners();
  for (int i = 0; i < 4; ++i) EXPECT_EQ(after[i], before[i]) << i;
  // Still 400 - 100 by 200 - 100. Under stretched anchors in a 100 x 50 parent this takes a size
  // delta of (200, 50), so the values to compare are read afresh below.
  EXPECT_EQ(child->rect().size(), Vector2(300, 100));

  // Without keeping the world placement the layout values stay and the rect moves along.
  const Vector2 anchored = child->anchoredPosition();
  const Vector2 sizeDelta = child->sizeDelta();
  child->transform()->SetParent(parent->transform(), false);
  EXPECT_EQ(child->anchoredPosition(), anchored);
  EXPECT_EQ(child->sizeDelta(), sizeDelta);
}

TEST_F(RectTransformTest, DirectTransformWritesMoveTheAnchoredPosition) {
  child->SetAnchoredPosition({10, 10});
  child->transform()->SetLocalPosition({30, 50, 0});  // as a tween would
  // Both anchors sit at the parent's centre, which is also its pivot, so the local and the
  // anchored position are the same numbers here.
  EXPECT_EQ(child->anchoredPosition(), Vector2(30, 50));
  parent->SetSizeDelta({500, 500});  // point anchors at the centre: no move
  EXPECT_EQ(child->transform()->localPosition(), Vector3(30, 50, 0));
}

TEST_F(RectTransformTest, InstantiatedCopyKeepsLayoutValues) {
  child->SetAnchorMin({0, 1});
  child->SetAnchorMax({0, 1});
  child->SetAnchoredPosition({20, -30});
  child->SetSizeDelta({64, 32});
  GameObject* copy = GameObject::Instantiate(child->gameObject(), parent->transform(), false);
  RectTransform* rt = RectTransform::Of(copy);
  ASSERT_NE(rt, nullptr);
  EXPECT_EQ(rt->GetWorldCorners()[0], child->GetWorldCorners()[0]);
  EXPECT_EQ(rt->sizeDelta(), Vector2(64, 32));
}

TEST_F(RectTransformTest, RootCanvasFillsTheScreenThroughTheScaler) {
  auto* scaler = canvasObject->AddComponent<CanvasScaler>();
  struct Case {
    int w, h;
    float match;
    float scale;
  };
  // Match 0 scales by width and match 1 by height, against 750 x 1334: 1080 / 750 = 1.44. In
  // between the two ratios mix as a geometric mean, so 375 / 750 = 0.5 and 1334 / 1334 = 1 give
  // sqrt(0.5), not 0.75.
  const Case cases[] = {
      {750, 1334, 0, 1.0f},
      {1500, 2668, 0, 2.0f},
      {1080, 2340, 0, 1.44f},
      {1080, 2340, 1, 2340.0f / 1334.0f},
      {375, 1334, 0.5f, std::sqrt(0.5f)},
  };
  for (const Case& c : cases) {
    engine.platform().screen().SetResolution(c.w, c.h, true);
    scaler->SetMatchWidthOrHeight(c.match);
    Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f) << c.w << "x" << c.h;
    const auto corners = canvas->rectTransform()->GetWorldCorners();
    EXPECT_NEAR(corners[0].x, 0, 1e-2f);
    EXPECT_NEAR(corners[2].x, c.w, 1e-2f);
    EXPECT_NEAR(corners[2].y, c.h, 1e-2f);
  }
}

}  // namespace
}  // namespace eng
