#pragma once
#include <any>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/events/BusCallback.h"
#include "engine/math/Color.h"
#include "engine/object/Ref.h"
#include "screens/level/BaseLevelMediator.h"
#include "screens/utils/PageListeners.h"
#include "world/state/EItemType.h"

namespace eng {
class GameObject;
class Image;
class LoopListView;
class LoopListViewItem;
class Transform;
}  // namespace eng

namespace Kel {

class GameListEntry;
class ItemDefine;

// The screen end of the making steps' events: shows the item lists (recycling lists built
// from the item table or the colour sets), the finish button, the progress bar, the ratio
// slider, the squeeze tip and hand, the board's arrows and toy panel, and publishes the
// player's choices ("itemSelected", "finishClicked", "sliderRatio") back on the
// cross-context bus. "itemSelected" carries a std::shared_ptr<ItemDefine> for the kinds
// that send the whole record, else the record's value text (std::string).
class LevelMediator : public BaseLevelMediator {
 public:
  static constexpr const char* kColorItem = "colorItem";
  static constexpr const char* kDefaulticonItem = "defaulticonItem";
  static constexpr const char* kDefaultItem = "defaultItem";
  static constexpr const char* kSlideListGuide = "leftRightSlideList";
  static constexpr const char* kBoardGuide = "boardClickPlayer";
  static constexpr int kMakerChoiceLevelRow = 10005;

  using ItemList = std::vector<std::shared_ptr<ItemDefine>>;

  explicit LevelMediator(eng::GameObject* viewComponent = nullptr) : BaseLevelMediator(viewComponent) {}

  std::map<EItemType, ItemList> m_dicItemDefine;
  std::map<EItemType, ItemList> m_filtItemDefine;
  std::set<eng::Transform*> m_initDic;  // panels whose list view has been initialised
  eng::Ref<eng::Image> m_curPL;
  eng::Ref<eng::LoopListView> m_curListView;
  std::string m_curItemName;
  EItemType m_itemType = EItemType::kNone;
  int m_indexSelect = -1;
  bool m_isClick = true;
  ItemList m_itemsList;
  std::vector<eng::Color> m_lsColor;

  void WinClose() override;

  // Handlers of the cross-context bus.
  void GameStart(const std::any& payload);
  void GameOver(const std::any& payload);
  void PlayWinEffect(const std::any& payload);
  void ShowFinish(const std::any& payload);
  void ShowUIList(const std::any& payload);
  void ShowProgress(const std::any& payload);
  void ShowRavageTip(const std::any& payload);
  void ShowResultView(const std::any& payload);
  void ChgSceneProcess(const std::any& payload);
  void ShowSliderRatio(const std::any& payload);
  void FocusPlayerBoard(const std::any& payload);
  void ShowBoardArrows(const std::any& payload);
  void BoardPlayerClicked(const std::any& payload);
  void OnShowMakerTipsView(const std::any& payload);
  void OnRavageHandMove(const std::any& payload);
  void OnHideStartDiyBtn(const std::any& payload);

  void ShowMakerTipsView();
  void OnClickFinish();
  void OnClickEnterIdo();
  void OnClickSet();
  void OnClickBack();
  void OnClickBoardLeftArrow();
  void OnClickBoardRightArrow();
  void SliderCallback(float value);

  // Selects the entry as the player would (refreshes, sound, vibration, "itemSelected").
  void onCommonListItemClicked(eng::LoopListView* list, int index, const std::shared_ptr<ItemDefine>& record,
                               EItemType itemType);
  eng::LoopListViewItem* onCommonGetItemByIndex(eng::LoopListView* list, int index);

 protected:
  void InitData() override;
  void BindUIData() override;
  void BindUIEvent() override;

 private:
  void InitDataSource();
  void InitCommonList(int count);
  void ShowDragColorListTutorial();
  void OnBeginDragColorList();
  void onCommonItemInit(eng::LoopListViewItem* item, int index, const std::shared_ptr<ItemDefine>& record);
  void BindSelection(eng::LoopListViewItem* item, GameListEntry& entry, int index,
                     const std::shared_ptr<ItemDefine>& record);
  template <class Entry>
  Entry& EntryOf(eng::LoopListViewItem* item);
  void RefreshEntry(int index);
  void SetBoardArrows(int mask);
  void OpenLinkedPage(const std::shared_ptr<UIInfo>& page, const char* what);
  std::weak_ptr<LevelMediator> Weak();

  PageListeners m_handlers;
  // The entry views by entry object and kind: an entry keeps its elements found once.
  std::map<std::pair<int, std::string>, std::shared_ptr<GameListEntry>> m_entries;
};

}  // namespace Kel
