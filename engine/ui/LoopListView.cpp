/*
 * Shows a long list with objects only for the indices that overlap the view. InitListView has to
 * succeed first; until then the update and refresh calls return at once. After that UpdateShown
 * does the main work: it turns the scroll offset into an index range, parks the entries that left,
 * builds those that entered, then sizes the content and places what is shown. Lengths by index,
 * shown entries by index and parked entries by template name are the state these steps share.
 */
#include "engine/ui/LoopListView.h"

#include <algorithm>
#include <cmath>

#include "engine/console/Console.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace eng {

ENG_REGISTER(LoopListViewItem) {}

LoopListView* LoopListViewItem::ParentListView() const { return list_.get(); }

ENG_REGISTER(LoopListView) { LoopListView::DescribeFields(b); }

// Only the templates and the arrangement are described; the callbacks, counts and pools exist at
// run time alone.
void LoopListView::DescribeFields(TypeBuilder<LoopListView>& b) {
  b.Field("mItemPrefabDataList", &LoopListView::mItemPrefabDataList).Field("mArrangeType", &LoopListView::mArrangeType);
}

namespace {

int Axis(bool vertical) { return vertical ? 1 : 0; }

}  // namespace

ScrollRect* LoopListView::scrollRect() const { return gameObject() ? gameObject()->GetComponent<ScrollRect>() : nullptr; }

RectTransform* LoopListView::contentRect() const {
  ScrollRect* scroll = scrollRect();
  return scroll ? scroll->content() : nullptr;
}

// The first template with a matching object name wins, so names have to be unique within the list.
// The same name keys the pools.
const LoopListItemPrefab* LoopListView::FindPrefab(const std::string& name) const {
  for (const LoopListItemPrefab& prefab : mItemPrefabDataList)
    if (prefab.mItemPrefab && prefab.mItemPrefab->name() == name) return &prefab;
  return nullptr;
}

void LoopListView::Awake() { PrepareTemplates(); }

void LoopListView::PrepareTemplates() {
  // Templates set from code after waking are prepared when the list starts.
  if (templatesReady_ || mItemPrefabDataList.empty()) return;
  templatesReady_ = true;
  for (const LoopListItemPrefab& prefab : mItemPrefabDataList) {
    if (!prefab.mItemPrefab) continue;
    prefab.mItemPrefab->SetActive(false);  // a template is never an entry itself
  }
  for (const LoopListItemPrefab& prefab : mItemPrefabDataList) {
    if (!prefab.mItemPrefab) continue;
    for (int i = 0; i < prefab.mInitCreateCount; ++i)
      if (LoopListViewItem* item = NewListViewItem(prefab.mItemPrefab->name())) Recycle(item);
  }
}

// Puts the content's anchors and pivot on the edge the list starts from, so the content grows away
// from that edge and an anchored position of zero means the start. Across the list the anchors
// stretch, and the zero sizeDelta makes the content as broad as its parent. UpdateShown fills in
// the length later.
void LoopListView::PrepareContent() {
  RectTransform* content = contentRect();
  if (!content) return;
  if (ScrollRect* scroll = scrollRect()) {
    scroll->SetVertical(IsVertical());
    scroll->SetHorizontal(!IsVertical());
  }
  switch (mArrangeType) {
    case ListArrangement::TopToBottom:
      content->SetAnchorMin({0, 1});
      content->SetAnchorMax({1, 1});
      content->SetPivot({0.5f, 1});
      break;
    case ListArrangement::BottomToTop:
      content->SetAnchorMin({0, 0});
      content->SetAnchorMax({1, 0});
      content->SetPivot({0.5f, 0});
      break;
    case ListArrangement::LeftToRight:
      content->SetAnchorMin({0, 0});
      content->SetAnchorMax({0, 1});
      content->SetPivot({0, 0.5f});
      break;
    case ListArrangement::RightToLeft:
      content->SetAnchorMin({1, 0});
      content->SetAnchorMax({1, 1});
      content->SetPivot({1, 0.5f});
      break;
  }
  content->SetSizeDelta({0, 0});
  content->SetAnchoredPosition({0, 0});
}

float LoopListView::ViewLength() const {
  ScrollRect* scroll = scrollRect();
  RectTransform* view = scroll && scroll->viewport() ? scroll->viewport() : RectTransform::Of(gameObject());
  return view ? view->rect().size()[Axis(IsVertical())] : 0;
}

// Stands in for the length of an entry not built yet; the first template that has an object
// decides it, for example 80 long plus 10 padding gives 90. The floor of 1 matters to UpdateShown:
// with zero lengths its walk would never reach the end of the view and would take in the whole
// list.
float LoopListView::DefaultExtent() const {
  for (const LoopListItemPrefab& prefab : mItemPrefabDataList) {
    if (!prefab.mItemPrefab) continue;
    RectTransform* rect = RectTransform::Of(prefab.mItemPrefab.get());
    const float length = rect ? rect->rect().size()[Axis(IsVertical())] : 0;
    return std::max(length + prefab.mPadding, 1.0f);
  }
  return 100;
}

float LoopListView::ExtentOf(int index) const {
  if (index >= 0 && index < static_cast<int>(extents_.size()) && extents_[index] >= 0) return extents_[index];
  return DefaultExtent();
}

// Adds up the extents before the index, so it costs more further down the list and its result
// shifts when an earlier length is learned. With extents 50, 60 and 70, entry 2 starts at 110 and
// StartOf(3), the total, is 180.
float LoopListView::StartOf(int index) const {
  float start = 0;
  for (int i = 0; i < index; ++i) start += ExtentOf(i);
  return start;
}

float LoopListView::TotalLength() const { return StartOf(itemTotalCount_); }

// The sign follows the way the content moves to reveal later entries: an offset of 120 is y = 120
// for TopToBottom but x = -120 for LeftToRight.
float LoopListView::ScrollOffset() const {
  RectTransform* content = contentRect();
  if (!content) return 0;
  const Vector2 p = content->anchoredPosition();
  switch (mArrangeType) {
    case ListArrangement::TopToBottom: return p.y;
    case ListArrangement::BottomToTop: return -p.y;
    case ListArrangement::LeftToRight: return -p.x;
    case ListArrangement::RightToLeft: return p.x;
  }
  return 0;
}

// Inverse of ScrollOffset, so the two switches must change together. It does not clamp; that is up
// to the caller.
void LoopListView::SetScrollOffset(float offset) {
  RectTransform* content = contentRect();
  if (!content) return;
  Vector2 p = content->anchoredPosition();
  switch (mArrangeType) {
    case ListArrangement::TopToBottom: p.y = offset; break;
    case ListArrangement::BottomToTop: p.y = -offset; break;
    case ListArrangement::LeftToRight: p.x = -offset; break;
    case ListArrangement::RightToLeft: p.x = offset; break;
  }
  content->SetAnchoredPosition(p);
}

// Anchors and pivot sit on the list's starting edge, centred across it, so the position is simply
// the start distance signed away from that edge: a start of 110 becomes y = -110 in TopToBottom.
void LoopListView::Place(LoopListViewItem* item) const {
  RectTransform* rect = RectTransform::Ensure(item->gameObject());
  const float start = StartOf(item->itemIndex_);
  switch (mArrangeType) {
    case ListArrangement::TopToBottom:
      rect->SetAnchorMin({0.5f, 1});
      rect->SetAnchorMax({0.5f, 1});
      rect->SetPivot({0.5f, 1});
      rect->SetAnchoredPosition({0, -start});
      break;
    case ListArrangement::BottomToTop:
      rect->SetAnchorMin({0.5f, 0});
      rect->SetAnchorMax({0.5f, 0});
      rect->SetPivot({0.5f, 0});
      rect->SetAnchoredPosition({0, start});
      break;
    case ListArrangement::LeftToRight:
      rect->SetAnchorMin({0, 0.5f});
      rect->SetAnchorMax({0, 0.5f});
      rect->SetPivot({0, 0.5f});
      rect->SetAnchoredPosition({start, 0});
      break;
    case ListArrangement::RightToLeft:
      rect->SetAnchorMin({1, 0.5f});
      rect->SetAnchorMax({1, 0.5f});
      rect->SetPivot({1, 0.5f});
      rect->SetAnchoredPosition({-start, 0});
      break;
  }
}

LoopListViewItem* LoopListView::GetShownItemByItemIndex(int index) const {
  auto it = shown_.find(index);
  return it == shown_.end() ? nullptr : it->second.get();
}

void LoopListView::InitListView(int itemTotalCount, GetItemByIndex onGetItemByIndex) {
  if (inited_) {
    Console::Error("LoopListView " + name() + ": InitListView runs once per list; use SetListItemCount");
    return;
  }
  // Failing here leaves inited_ false, so the call may be repeated once the scroll rect and its
  // content exist.
  ScrollRect* scroll = scrollRect();
  if (!scroll || !scroll->content()) {
    Console::Error("LoopListView " + name() + ": needs a ScrollRect with a content rectangle on its object");
    return;
  }
  inited_ = true;
  PrepareTemplates();
  onGetItemByIndex_ = std::move(onGetItemByIndex);
  PrepareContent();
  Ref<LoopListView> self(this);
  // The returned id is kept because OnDestroy needs it to remove the listener.
  valueChangedListener_ = scroll->onValueChanged().AddListener([self](const Vector2&) {
    if (LoopListView* list = self.get()) list->UpdateShown();
  });
  SetListItemCount(itemTotalCount, true);
}

// A negative count is taken as zero. Learned lengths are dropped too, so with resetPos false the
// kept offset is measured against default lengths again and may fall on another entry.
void LoopListView::SetListItemCount(int itemCount, bool resetPos) {
  if (!inited_) return;
  itemTotalCount_ = std::max(itemCount, 0);
  RecycleAll();
  // The size must equal itemTotalCount_: Build checks an index against the count and then writes
  // to extents_ without a further check.
  extents_.assign(static_cast<size_t>(itemTotalCount_), -1.0f);
  if (resetPos) {
    if (ScrollRect* scroll = scrollRect()) scroll->StopMovement();
    SetScrollOffset(0);
  }
  UpdateShown();
}

void LoopListView::RefreshAllShownItem() {
  if (!inited_) return;
  // RecycleAll empties shown_, so the indices are saved beforehand. Parking everything before
  // building lets the maker draw on these same objects.
  std::vector<int> indices;
  for (const auto& [index, item] : shown_) indices.push_back(index);
  RecycleAll();
  for (int index : indices) Build(index);
  UpdateShown();
}

void LoopListView::RefreshItemByItemIndex(int itemIndex) {
  if (!inited_) return;
  LoopListViewItem* item = GetShownItemByItemIndex(itemIndex);
  if (!item) return;
  // Build ignores an index that is still in shown_, so the old entry has to leave first.
  // UpdateShown then moves the later entries if the length changed.
  Recycle(item);
  Build(itemIndex);
  UpdateShown();
}

void LoopListView::MovePanelToItemIndex(int itemIndex, float offset) {
  if (!inited_ || itemTotalCount_ == 0) return;
  itemIndex = std::clamp(itemIndex, 0, itemTotalCount_ - 1);
  // The end of the list stops at the end of the view: ten entries of 100 in a view of 300 allow at
  // most 700, so asking for entry 9 scrolls to 700, not 900. A list shorter than the view stays at
  // 0.
  const float furthest = std::max(TotalLength() - ViewLength(), 0.0f);
  if (ScrollRect* scroll = scrollRect()) scroll->StopMovement();
  SetScrollOffset(std::clamp(StartOf(itemIndex) - offset, 0.0f, furthest));
  UpdateShown();
}

LoopListViewItem* LoopListView::NewListViewItem(const std::string& itemPrefabName) {
  const LoopListItemPrefab* prefab = FindPrefab(itemPrefabName);
  if (!prefab) {
    Console::Error("LoopListView " + name() + ": no entry template named \"" + itemPrefabName + "\"");
    return nullptr;
  }
  std::vector<Ref<LoopListViewItem>>& pool = pools_[itemPrefabName];
  // Takes the entry parked last and drops empty references on the way. Nothing here resets a
  // reused entry, so the maker has to set everything that can differ between indices.
  while (!pool.empty()) {
    Ref<LoopListViewItem> item = pool.back();
    pool.pop_back();
    if (!item) continue;
    item->gameObject()->SetActive(true);
    return item.get();
  }
  RectTransform* content = contentRect();
  GameObject* copy = GameObject::Instantiate(prefab->mItemPrefab.get(), content ? content->transform() : transform());
  if (!copy) return nullptr;
  copy->SetName(itemPrefabName);
  LoopListViewItem* item = copy->GetComponent<LoopListViewItem>();
  if (!item) item = copy->AddComponent<LoopListViewItem>();
  // Recycle uses this name to find the pool the entry returns to.
  item->prefabName_ = itemPrefabName;
  item->list_ = Ref<LoopListView>(this);
  item->createdCount_ = ++createdCount_;
  copy->SetActive(true);
  return item;
}

void LoopListView::Build(int index) {
  if (!onGetItemByIndex_ || index < 0 || index >= itemTotalCount_ || shown_.count(index)) return;
  LoopListViewItem* item = onGetItemByIndex_(this, index);
  // With no entry from the maker, the index stays unshown and its length unknown, so later updates
  // ask for it again.
  if (!item) return;
  // Only NewListViewItem sets list_, so this turns away entries made by hand or by another list,
  // which have no place in these pools.
  if (item->list_.get() != this) {
    Console::Error("LoopListView " + name() + ": an entry must come from NewListViewItem");
    return;
  }
  item->itemIndex_ = index;
  shown_[index] = Ref<LoopListViewItem>(item);
  const LoopListItemPrefab* prefab = FindPrefab(item->prefabName_);
  RectTransform* rect = RectTransform::Ensure(item->gameObject());
  // Measured after the maker has run, so a size it gives the entry counts.
  extents_[static_cast<size_t>(index)] =
      std::max(rect->rect().size()[Axis(IsVertical())] + (prefab ? prefab->mPadding : 0), 1.0f);
}

// The index is the key in shown_, so the erase comes before it is reset to -1. The object is only
// deactivated and keeps its parent.
void LoopListView::Recycle(LoopListViewItem* item) {
  if (!item) return;
  if (item->itemIndex_ >= 0) shown_.erase(item->itemIndex_);
  item->itemIndex_ = -1;
  item->gameObject()->SetActive(false);
  pools_[item->prefabName_].push_back(Ref<LoopListViewItem>(item));
}

void LoopListView::RecycleAll() {
  // Recycle erases from shown_, which would break a loop running over that map, so the loop runs
  // over a copy.
  std::vector<Ref<LoopListViewItem>> items;
  for (const auto& [index, item] : shown_) items.push_back(item);
  for (const Ref<LoopListViewItem>& item : items) Recycle(item.get());
  shown_.clear();
}

void LoopListView::UpdateShown() {
  // The maker or a scroll event can call back into the list during an update; updating_ turns such
  // nested calls away while the loops below walk shown_.
  if (!inited_ || updating_) return;
  updating_ = true;
  // Building learns lengths, which moves the later entries: a few passes settle it.
  for (int pass = 0; pass < 4; ++pass) {
    const float from = ScrollOffset();
    const float to = from + ViewLength();
    // These starting values describe an empty range: nothing gets built and every shown entry
    // counts as outside.
    int first = itemTotalCount_, last = -1;
    float start = 0;
    // An entry is in view when it starts before the view's end and ends after its start. With
    // extents of 100, offset 250 and a view of 300, that is entries 2 to 5.
    for (int i = 0; i < itemTotalCount_ && start < to; ++i) {
      const float end = start + ExtentOf(i);
      if (end > from) {
        first = std::min(first, i);
        last = i;
      }
      start = end;
    }
    std::vector<LoopListViewItem*> leaving;
    for (const auto& [index, item] : shown_)
      if (index < first || index > last || !item) leaving.push_back(item.get());
    // Parking comes before building, so entries that just left can be reused for those coming in.
    for (LoopListViewItem* item : leaving) Recycle(item);
    bool learned = false;
    for (int i = first; i <= last; ++i) {
      if (shown_.count(i)) continue;
      const float before = ExtentOf(i);
      Build(i);
      // A length unlike the estimate makes the range stale. With a default of 100, a view of 300
      // and real lengths of 50, the passes build entries 0 to 2, then 3 and 4, then 5, and the
      // fourth finds nothing to do.
      if (std::fabs(ExtentOf(i) - before) > 0.01f) learned = true;
    }
    if (!learned) break;
  }
  if (RectTransform* content = contentRect()) {
    Vector2 size = content->sizeDelta();
    size[Axis(IsVertical())] = TotalLength();
    content->SetSizeDelta(size);
  }
  // Entries that were already shown are placed again too, since a length learned before them
  // shifts their start.
  for (const auto& [index, item] : shown_)
    if (item) Place(item.get());
  updating_ = false;
}

// Running every frame also picks up a resized view or content that moved without a scroll event.
void LoopListView::LateUpdate() { UpdateShown(); }

void LoopListView::OnDestroy() {
  if (ScrollRect* scroll = scrollRect(); scroll && valueChangedListener_) scroll->onValueChanged().RemoveListener(valueChangedListener_);
  valueChangedListener_ = 0;
  onGetItemByIndex_ = nullptr;
  mOnBeginDragAction = nullptr;
  mOnDragingAction = nullptr;
  mOnEndDragAction = nullptr;
  // Each entry refers back to its list; the entries go with the list's object anyway.
  shown_.clear();
  pools_.clear();
}

void LoopListView::OnBeginDrag(PointerEventData&) {
  // Calls a copy, so the action may replace or clear the member while it runs; the other two drag
  // handlers do the same.
  if (auto action = mOnBeginDragAction) action();
}

void LoopListView::OnDrag(PointerEventData&) {
  if (auto action = mOnDragingAction) action();
}

void LoopListView::OnEndDrag(PointerEventData&) {
  if (auto action = mOnEndDragAction) action();
}

}  // namespace eng
