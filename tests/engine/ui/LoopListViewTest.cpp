// The recycling list: only the entries in view exist, they come from named templates,
// they are reused as they leave the view, and a finger drag scrolls with inertia.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/console/Console.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UITestUtil.h"

namespace eng {
namespace {

using uitest::UIFixture;

// A horizontal list 600 wide at the canvas centre (75..675 × 592..742), entries 150 and
// 100 wide (templates "wide" and "narrow"), no gaps.
class LoopListViewTest : public UIFixture {
 protected:
  // The tree is built by hand: list, masked viewport, content, and the two templates as children
  // of the content. The list component gets its direction and templates before Init starts it.
  void SetUp() override {
    UIFixture::SetUp();
    RectTransform* listRect = Rect(canvasObject, "list", {375, 667}, {600, 150});
    GameObject* go = listRect->gameObject();
    scroll = go->AddComponent<ScrollRect>();
    RectTransform* viewport = Rect(go, "viewport", {300, 75}, {600, 150});
    viewport->gameObject()->AddComponent<RectMask2D>();
    viewport->gameObject()->AddComponent<Image>()->SetColor(Color(1, 1, 1, 0.01f));
    RectTransform* content = Rect(viewport->gameObject(), "content", {0, 0}, {0, 0});
    scroll->SetViewport(viewport);
    scroll->SetContent(content);
    list = go->AddComponent<LoopListView>();
    list->mArrangeType = LoopListView::ListArrangement::LeftToRight;
    for (auto [name, width] : {std::pair<const char*, float>{"wide", 150}, {"narrow", 100}}) {
      Image* entry = Box(name, {0, 0}, {width, 120}, content->gameObject());
      list->mItemPrefabDataList.push_back({Ref<GameObject>(entry->gameObject()), 0, 0});
    }
  }

  // Every index shows the template its parity names; what each build asked for is kept.
  void Init(int count, bool alternate = false) {
    // The list calls this back whenever it needs the entry for an index, so the recorded indices
    // show exactly which entries were built and in which order. NewListViewItem gives null for an
    // unknown name, hence the check before the colour is set.
    list->InitListView(count, [this, alternate](LoopListView* from, int index) -> LoopListViewItem* {
      built.push_back(index);
      LoopListViewItem* item = from->NewListViewItem(alternate && index % 2 ? "narrow" : "wide");
      if (item) item->gameObject()->GetComponent<Image>()->SetColor(Color(index / 100.0f, 0, 0, 1));
      return item;
    });
    Frame();
  }

  // Asks for each index in turn; the list answers null for one that has no entry in view.
  std::set<int> ShownIndices() const {
    std::set<int> shown;
    for (int i = 0; i < list->ItemTotalCount(); ++i)
      if (list->GetShownItemByItemIndex(i)) shown.insert(i);
    return shown;
  }
  // Counts shown and pooled entries together, since pooled ones remain children of the content.
  // The templates are children too, but have no LoopListViewItem and are passed over.
  int EntryObjects() const {
    int n = 0;
    Transform* content = list->contentRect()->transform();
    for (int i = 0; i < content->childCount(); ++i) n += content->GetChild(i)->gameObject()->GetComponent<LoopListViewItem>() ? 1 : 0;
    return n;
  }

  ScrollRect* scroll = nullptr;
  LoopListView* list = nullptr;
  std::vector<int> built;
};

TEST_F(LoopListViewTest, OnlyTheEntriesInViewAreBuiltAndPlacedOneAfterTheOther) {
  Init(50);
  EXPECT_EQ(ShownIndices(), (std::set<int>{0, 1, 2, 3})) << "600 wide shows four 150-wide entries";
  EXPECT_EQ(EntryObjects(), 4);
  // The content is as long as all 50 entries, 7500, although only four exist, so the scroll range
  // covers the whole list.
  EXPECT_EQ(list->contentRect()->sizeDelta().x, 50 * 150.0f);
  for (int i = 0; i < 4; ++i)
    EXPECT_FLOAT_EQ(RectTransform::Of(list->GetShownItemByItemIndex(i)->gameObject())->anchoredPosition().x, 150.0f * i);
  EXPECT_FALSE(list->mItemPrefabDataList[0].mItemPrefab->activeSelf()) << "a template is never shown itself";
}

TEST_F(LoopListViewTest, EntriesLeavingTheViewAreReusedForTheOnesComingIn) {
  Init(50);
  // Taken before the jumps: if the pool were not used, each jump would add four objects to this
  // number.
  const int made = EntryObjects();
  list->MovePanelToItemIndex(20);
  EXPECT_EQ(ShownIndices(), (std::set<int>{20, 21, 22, 23}));
  list->MovePanelToItemIndex(40);
  EXPECT_EQ(ShownIndices(), (std::set<int>{40, 41, 42, 43}));
  EXPECT_EQ(EntryObjects(), made) << "no new objects: the pool served them";
  EXPECT_LE(list->GetShownItemByItemIndex(41)->ItemCreatedCount(), made);
  // Entry 49 cannot stand at the left edge. The furthest offset is 7500 - 600 = 6900, which is 46
  // * 150, so the view shows 46 to 49.
  list->MovePanelToItemIndex(49);
  EXPECT_EQ(ShownIndices(), (std::set<int>{46, 47, 48, 49})) << "the end of the list stops at the end";
}

TEST_F(LoopListViewTest, EntriesOfDifferentTemplatesKeepTheirOwnLengths) {
  Init(10, true);
  // 150 + 100 + 150 + 100 + 150 = 650 > 600: five entries reach into view.
  EXPECT_EQ(ShownIndices(), (std::set<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(list->GetShownItemByItemIndex(1)->ItemPrefabName(), "narrow");
  // Entry 4 starts after two wide and two narrow ones: 150 + 100 + 150 + 100 = 500, which is 100
  // short of the view's end, so it is cut off but still needed.
  EXPECT_FLOAT_EQ(RectTransform::Of(list->GetShownItemByItemIndex(4)->gameObject())->anchoredPosition().x, 500);
  // The capture has to exist before the call whose message it is to catch.
  ConsoleCapture console;
  EXPECT_EQ(list->NewListViewItem("round"), nullptr);
  EXPECT_TRUE(console.Contains("no entry template named \"round\""));
}

TEST_F(LoopListViewTest, ANewCountRebuildsFromTheStartAndRefreshingAnIndexRebuildsOnlyIt) {
  Init(50);
  // Scrolls away first, so that the offset of 0 checked below proves a return to the start.
  list->MovePanelToItemIndex(30);
  built.clear();
  list->SetListItemCount(3, true);
  EXPECT_EQ(list->ScrollOffset(), 0);
  EXPECT_EQ(ShownIndices(), (std::set<int>{0, 1, 2}));
  EXPECT_EQ(built, (std::vector<int>{0, 1, 2}));
  built.clear();
  list->RefreshItemByItemIndex(1);
  // Neither -1 nor 7 is an index of a list of three. Both calls must be ignored without building
  // anything, so only index 1 is recorded.
  list->RefreshItemByItemIndex(-1);
  list->RefreshItemByItemIndex(7);
  EXPECT_EQ(built, (std::vector<int>{1}));
  built.clear();
  list->RefreshAllShownItem();
  EXPECT_EQ(built, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(EntryObjects(), 4) << "the fourth entry waits in its pool";
}

TEST_F(LoopListViewTest, AFingerFlingKeepsTheListMovingAndReportsTheBeginningOfTheDrag) {
  Init(50);
  int beginDrags = 0;
  list->mOnBeginDragAction = [&] { ++beginDrags; };
  // A quick swipe to the left over the entries, then the finger lifts.
  Move(600, 667);
  Down();
  Frame();
  // Six steps of one move per frame, from 580 to 380, give the scroll a speed to carry on with
  // after the release. The finger travels 220 in all; the check for more than 150 leaves room for
  // movement that passes before the drag begins.
  for (float x = 580; x >= 380; x -= 40) {
    Move(x, 667);
    Frame();
  }
  Up();
  Frame();
  EXPECT_EQ(beginDrags, 1);
  const float atRelease = list->ScrollOffset();
  EXPECT_GT(atRelease, 150) << "the content followed the finger";
  // The signs are opposite: the content moves towards negative x while the scroll offset grows.
  EXPECT_LT(scroll->velocity().x, 0) << "the content moves on to the left";
  for (int i = 0; i < 30; ++i) Frame();
  const float later = list->ScrollOffset();
  EXPECT_GT(later, atRelease + 50) << "inertia carries the list on after the finger lifted";
  // Long enough for the inertia to run out. One further frame then has to leave the offset where
  // it is.
  for (int i = 0; i < 600; ++i) Frame();
  const float settled = list->ScrollOffset();
  Frame();
  EXPECT_FLOAT_EQ(list->ScrollOffset(), settled) << "and slows down to a stop";
  const std::set<int> shown = ShownIndices();
  ASSERT_FALSE(shown.empty());
  EXPECT_GT(*shown.begin(), 1) << "the entries of the start went back to their pool";
  // A view of 600 that starts inside an entry touches five entries of 150, so at most one spare is
  // allowed for.
  EXPECT_LE(EntryObjects(), 6);
}

TEST_F(LoopListViewTest, ADestroyedListIsFreedWithItsShownAndPooledEntries) {
  Init(50);
  list->MovePanelToItemIndex(10, 0);  // some entries go to the pool
  Frame();
  // Weak pointers let the test see whether the objects are gone without keeping them alive. Entry
  // 10 is watched because the move has just brought it into view.
  std::weak_ptr<Object> memory = list->weak_from_this();
  std::weak_ptr<Object> entry = list->GetShownItemByItemIndex(10)->weak_from_this();
  Object::Destroy(list->gameObject());
  // The fixture's raw pointer does not own the list and would dangle after the destruction.
  list = nullptr;
  Frame();
  Frame();
  EXPECT_TRUE(memory.expired()) << "the list and its entries keep each other";
  EXPECT_TRUE(entry.expired());
}

}  // namespace
}  // namespace eng
