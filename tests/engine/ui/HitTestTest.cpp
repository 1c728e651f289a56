#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UIDrawList.h"
#include "tests/engine/ui/UITestUtil.h"

namespace eng {
namespace {

using uitest::UIFixture;

class HitTestTest : public UIFixture {
 protected:
  // The name of the topmost object under the point, or "" for none.
  std::string Top(float x, float y) {
    PointerEventData data(eventSystem);
    data.position = {x, y};
    std::vector<RaycastResult> results;
    eventSystem->RaycastAll(data, results);
    return results.empty() ? "" : results.front().gameObject->name();
  }
  // A second root canvas with a raycaster, at a sorting order.
  GameObject* Canvas2(const std::string& name, int order) {
    GameObject* go = GameObject::Create(name);
    go->AddComponent<Canvas>()->SetSortingOrder(order);
    go->AddComponent<GraphicRaycaster>();
    return go;
  }
};

TEST_F(HitTestTest, LaterSiblingsAndHigherCanvasesAreOnTop) {
  Box("Back", {375, 667}, {400, 400});
  Box("Front", {375, 667}, {100, 100});
  EXPECT_EQ(Top(375, 667), "Front");
  EXPECT_EQ(Top(200, 667), "Back");
  EXPECT_EQ(Top(10, 10), "");

  // A canvas of higher order covers the first one, whatever the order of creation...
  GameObject* high = Canvas2("High", 10);
  Box("HighBox", {375, 667}, {50, 50}, high);
  EXPECT_EQ(Top(375, 667), "HighBox");
  // ... and one of lower order stays under it.
  GameObject* low = Canvas2("Low", -5);
  Box("LowBox", {100, 100}, {50, 50}, low);
  Box("OverLow", {100, 100}, {50, 50});
  EXPECT_EQ(Top(100, 100), "OverLow");
}

TEST_F(HitTestTest, NestedCanvasesSortByOverrideOrder) {
  // Two pages under the root, each a nested canvas overriding sorting, as the page
  // layers do: the later-created page has the lower order and must stay below.
  GameObject* top = Box("PageTop", {375, 667}, {300, 300})->gameObject();
  auto* c1 = top->AddComponent<Canvas>();
  c1->SetOverrideSorting(true);
  c1->SetSortingOrder(1100);
  top->AddComponent<GraphicRaycaster>();
  GameObject* mask = Box("Mask", {375, 667}, {750, 1334})->gameObject();
  auto* c2 = mask->AddComponent<Canvas>();
  c2->SetOverrideSorting(true);
  c2->SetSortingOrder(1099);
  mask->AddComponent<GraphicRaycaster>();
  Box("PageUnder", {375, 667}, {600, 600})->gameObject();  // root canvas, order 0

  EXPECT_EQ(Top(375, 667), "PageTop");
  EXPECT_EQ(Top(100, 100), "Mask");
  c2->SetSortingOrder(1200);
  EXPECT_EQ(Top(375, 667), "Mask");
  // A nested canvas without its own raycaster is not hit at all.
  mask->GetComponent<GraphicRaycaster>()->SetEnabled(false);
  EXPECT_EQ(Top(375, 667), "PageTop");
  EXPECT_EQ(Top(100, 100), "");
}

TEST_F(HitTestTest, GroupsTargetsMasksAndActivityFilterHits) {
  Image* back = Box("Back", {375, 667}, {400, 400});
  GameObject* panel = Box("Panel", {375, 667}, {200, 200})->gameObject();
  Image* inner = Box("Inner", {100, 100}, {100, 100}, panel);  // centred in the panel
  ASSERT_EQ(Top(375, 667), "Inner");

  auto* group = panel->AddComponent<CanvasGroup>();
  group->SetBlocksRaycasts(false);
  EXPECT_EQ(Top(375, 667), "Back");  // the whole panel lets the pointer through
  group->SetBlocksRaycasts(true);

  inner->SetRaycastTarget(false);
  EXPECT_EQ(Top(375, 667), "Panel");
  inner->SetRaycastTarget(true);

  // A child reaching outside its masked parent is hit only inside the mask.
  inner->rectTransform()->SetSizeDelta({600, 100});
  EXPECT_EQ(Top(600, 667), "Inner");  // beyond the back and the panel
  EXPECT_EQ(Top(700, 667), "");
  panel->AddComponent<Mask>();
  EXPECT_EQ(Top(600, 667), "");
  EXPECT_EQ(Top(500, 667), "Back");
  EXPECT_EQ(Top(460, 667), "Inner");
  panel->GetComponent<Mask>()->SetEnabled(false);
  panel->AddComponent<RectMask2D>();
  EXPECT_EQ(Top(490, 667), "Back");

  panel->SetActive(false);
  EXPECT_EQ(Top(375, 667), "Back");
  back->SetEnabled(false);
  EXPECT_EQ(Top(375, 667), "");
}

TEST_F(HitTestTest, IgnoreParentGroupsRestoresBlocking) {
  GameObject* outer = Box("Outer", {375, 667}, {300, 300})->gameObject();
  outer->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
  GameObject* inner = Box("Inner", {150, 150}, {100, 100}, outer)->gameObject();
  EXPECT_EQ(Top(375, 667), "");
  auto* own = inner->AddComponent<CanvasGroup>();
  own->SetIgnoreParentGroups(true);
  EXPECT_EQ(Top(375, 667), "Inner");
}

TEST_F(HitTestTest, RotatedAndScaledRectanglesHitTheirOwnArea) {
  Image* box = Box("Box", {375, 667}, {200, 20});
  box->transform()->SetLocalEulerAngles({0, 0, 90});
  EXPECT_EQ(Top(375, 667 + 90), "Box");
  EXPECT_EQ(Top(375 + 90, 667), "");
  box->transform()->SetLocalEulerAngles({0, 0, 0});
  box->transform()->SetLocalScale({2, 2, 1});
  EXPECT_EQ(Top(375 + 190, 667), "Box");
  EXPECT_EQ(Top(375 + 210, 667), "");
}

TEST_F(HitTestTest, DrawListOrdersDepthWithinEachSortingCanvas) {
  Image* a = Box("A", {100, 100}, {10, 10});
  Image* b = Box("B", {100, 100}, {10, 10});
  const UIDrawList list = UIDrawList::Build();
  ASSERT_EQ(list.entries().size(), 2u);
  EXPECT_EQ(list.entries()[0].graphic, a);
  EXPECT_EQ(a->depth(), 0);
  EXPECT_EQ(b->depth(), 1);
}

}  // namespace
}  // namespace eng
