#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/LoopListViewItem.h"

namespace eng {

class GameObject;
class RectTransform;
class ScrollRect;

// A named entry template of a recycling list: an object (kept inactive) whose copies are
// the entries; its name names the template.
struct LoopListItemPrefab {
  Ref<GameObject> mItemPrefab;
  float mPadding = 0;  // the gap after each entry of this template, along the list
  int mInitCreateCount = 0;  // copies made ahead, waiting in the pool
};

// A scroll list that builds only the entries in view. It sits on the object of a
// ScrollRect (which gives the finger drag with inertia) and lays its entries one after the
// other in the scroll rect's content along the arrangement; whenever the content moves it
// asks the screen for the entries that came into view (GetItemByIndex, which takes a new
// entry from a named template with NewListViewItem and fills it) and parks the entries that
// left it in their template's pool, from which NewListViewItem reuses them. Entries may
// differ in length: an entry's length is learned when it is first built (the first
// template's length until then).
class LoopListView : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
  ENG_TYPE(LoopListView, Behaviour)

 public:
  enum class ListArrangement { TopToBottom = 0, BottomToTop = 1, LeftToRight = 2, RightToLeft = 3 };
  // The entry of an index, or null for none; it must come from NewListViewItem.
  using GetItemByIndex = std::function<LoopListViewItem*(LoopListView* list, int index)>;

  std::vector<LoopListItemPrefab> mItemPrefabDataList;
  ListArrangement mArrangeType = ListArrangement::LeftToRight;
  std::function<void()> mOnBeginDragAction;
  std::function<void()> mOnDragingAction;
  std::function<void()> mOnEndDragAction;

  bool ListViewInited() const { return inited_; }
  int ItemTotalCount() const { return itemTotalCount_; }
  int ShownItemCount() const { return static_cast<int>(shown_.size()); }
  // The entry in view that shows the index, or null.
  LoopListViewItem* GetShownItemByItemIndex(int index) const;
  ScrollRect* scrollRect() const;
  RectTransform* contentRect() const;
  bool IsVertical() const {
    return mArrangeType == ListArrangement::TopToBottom || mArrangeType == ListArrangement::BottomToTop;
  }

  // Once per list: the count and the entry maker; shows the entries of the start.
  void InitListView(int itemTotalCount, GetItemByIndex onGetItemByIndex);
  // A new count; every shown entry is built again, and with resetPos the list is back at
  // its start (its movement stopped).
  void SetListItemCount(int itemCount, bool resetPos = true);
  // Every entry in view built again through GetItemByIndex.
  void RefreshAllShownItem();
  // The entry of the index built again when it is in view; anything else is ignored.
  void RefreshItemByItemIndex(int itemIndex);
  // An entry of the named template: a pooled one when there is one, else a new copy; null
  // (logged) for a name no template has.
  LoopListViewItem* NewListViewItem(const std::string& itemPrefabName);
  // Scrolls so that the index's entry starts `offset` past the start of the view.
  void MovePanelToItemIndex(int itemIndex, float offset = 0);
  // Distance the content has moved from its start along the list.
  float ScrollOffset() const;

  void Awake() override;
  void LateUpdate() override;
  void OnDestroy() override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;

  static void DescribeFields(TypeBuilder<LoopListView>& b);

 private:
  const LoopListItemPrefab* FindPrefab(const std::string& name) const;
  void PrepareTemplates();
  void PrepareContent();
  float ViewLength() const;
  float DefaultExtent() const;
  float ExtentOf(int index) const;
  float StartOf(int index) const;
  float TotalLength() const;
  void SetScrollOffset(float offset);
  void UpdateShown();
  void Build(int index);
  void Recycle(LoopListViewItem* item);
  void RecycleAll();
  void Place(LoopListViewItem* item) const;

  bool inited_ = false;
  bool templatesReady_ = false;
  bool updating_ = false;
  int itemTotalCount_ = 0;
  int createdCount_ = 0;
  GetItemByIndex onGetItemByIndex_;
  // Learned lengths (entry plus its template's gap) per index; below zero: not yet known.
  std::vector<float> extents_;
  std::map<int, Ref<LoopListViewItem>> shown_;
  std::map<std::string, std::vector<Ref<LoopListViewItem>>> pools_;
  int valueChangedListener_ = 0;
};

}  // namespace eng

template <>
struct eng::StructTraits<eng::LoopListItemPrefab> {
  static constexpr const char* kTypeName = "LoopListItemPrefab";
  static void Describe(eng::TypeBuilder<eng::LoopListItemPrefab>& b) {
    b.Field("mItemPrefab", &eng::LoopListItemPrefab::mItemPrefab)
        .Field("mPadding", &eng::LoopListItemPrefab::mPadding)
        .Field("mInitCreateCount", &eng::LoopListItemPrefab::mInitCreateCount);
  }
};
