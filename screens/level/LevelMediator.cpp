/*
 * Runs the level screen between the player's input and the making logic. InitData subscribes the
 * handlers that show lists, bars, buttons and the board on request, and the buttons and list
 * entries answer with events of their own. A list request travels from ShowUIList, which picks
 * panel, records and entry kind, through InitCommonList and onCommonItemInit to BindSelection, and
 * a tap ends in onCommonListItemClicked. These steps share the current kind, list, records and
 * selected index, so ShowUIList must set them before the list asks for entries.
 */
#include "screens/level/LevelMediator.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "core/config/ConfigPool.h"
#include "core/events/CrossCtxEvtManager.h"
#include "core/log/Log.h"
#include "core/sound/SoundMgr.h"
#include "core/utils/GameUtil.h"
#include "engine/math/Vector2.h"
#include "engine/render/RenderTexture.h"  // Camera.h needs it complete
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/ClickEventListener.h"
#include "engine/ui/Image.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "paint/haptics/GameShakeMgr.h"
#include "paint/level/CrossConst.h"
#include "paint/toys/ColorMgr.h"
#include "pkg/tween/Tweens.h"
#include "pkg/vcam/VirtualCamera.h"
#include "screens/ads/GameSdkCenter.h"
#include "screens/analytics/AnalysisManager.h"
#include "screens/level/LevelView.h"
#include "screens/utils/UIUtility.h"
#include "screens/views/ColorItem.h"
#include "screens/views/DefaultItem.h"
#include "screens/views/DefaulticonItem.h"
#include "screens/views/PictureEntry.h"
#include "ui/page/UIManager.h"
#include "ui/tutorial/GameTutorialMgr.h"
#include "world/config/GlobalConfig.h"
#include "world/config/ItemConfig.h"
#include "world/config/ItemDefine.h"
#include "world/level/IDiyPlayerBoard.h"
#include "world/level/LevelMgr.h"
#include "world/state/EMaterialsType.h"
#include "world/state/GameData.h"

namespace Kel {

namespace {

constexpr const char* kIconFolder = "Customer";

void Play(const char* clip) {
  if (SoundMgr* sound = SoundMgr::Instance()) sound->PlayAudio(clip, 1, false);
}

void SetShown(const eng::Component* element, bool shown) {
  if (element) element->gameObject()->SetActive(shown);
}

bool IsShown(const eng::Component* element) { return element && element->gameObject()->activeSelf(); }

template <class T>
const T* Payload(const std::any& payload) {
  return std::any_cast<T>(&payload);
}

// Event senders may pass a std::string or a plain literal, which std::any stores as const char*.
// Any other payload, and a null pointer, gives an empty text.
std::string TextOf(const std::any& payload) {
  if (const auto* text = Payload<std::string>(payload)) return *text;
  if (const auto* text = Payload<const char*>(payload)) return *text ? *text : "";
  return {};
}

// "#,0": whole number with thousands separators.
std::string GroupedNumber(int value) {
  // Widening before the negation keeps the lowest int from overflowing.
  std::string digits = std::to_string(value < 0 ? -static_cast<long long>(value) : static_cast<long long>(value));
  std::string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in wherever the digits still to come are a multiple of three: 1234567 gets one
    // before the 2 (six left) and one before the 5 (three left), giving 1,234,567.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return value < 0 ? "-" + out : out;
}

std::string TwoDigits(int value) {
  char buffer[16];
  // Two is the least width, not a limit: 7 gives "07" and 123 gives "123".
  std::snprintf(buffer, sizeof buffer, "%02d", value);
  return buffer;
}

const char* ItemTypeName(EItemType type) {
  switch (type) {
    case EItemType::kNone: return "kNone";
    case EItemType::kTapeColor: return "kTapeColor";
    case EItemType::kTapeBody: return "kTapeBody";
    case EItemType::kTapeEyes: return "kTapeEyes";
    case EItemType::kTapeHorn: return "kTapeHorn";
    case EItemType::kTapeMouth: return "kTapeMouth";
    case EItemType::kModel: return "kModel";
    case EItemType::kGrooveModel: return "kGrooveModel";
    case EItemType::kGoldParticle: return "kGoldParticle";
    case EItemType::kColor: return "kColor";
    case EItemType::kToyColor: return "kToyColor";
    case EItemType::kRavageIcon: return "kRavageIcon";
    case EItemType::kCookieModel: return "kCookieModel";
    case EItemType::kCookieColor: return "kCookieColor";
    case EItemType::kGrooveColor: return "kGrooveColor";
    case EItemType::CupWafer: return "CupWafer";
    case EItemType::WaterInjection: return "WaterInjection";
  }
  // Reached for a number outside the enum, which ShowUIList can produce because it casts whatever
  // integer it is sent.
  return "unknown";
}

// The kinds whose selection sends the whole record; the others send its value text.
bool SendsRecord(EItemType type) {
  switch (type) {
    case EItemType::kTapeColor:
    case EItemType::kTapeBody:
    case EItemType::kTapeEyes:
    case EItemType::kTapeHorn:
    case EItemType::kTapeMouth:
    case EItemType::kModel:
    case EItemType::kGoldParticle:
    case EItemType::kCookieModel:
    case EItemType::kGrooveColor: return true;
    default: return false;
  }
}

const char* SelectionSound(EItemType type) {
  switch (type) {
    case EItemType::kTapeBody:
    case EItemType::kTapeEyes:
    case EItemType::kTapeHorn:
    case EItemType::kTapeMouth:
    case EItemType::kModel:
    case EItemType::kCookieModel: return "click3";
    case EItemType::kTapeColor:
    case EItemType::kColor:
    case EItemType::kToyColor:
    case EItemType::kRavageIcon:
    case EItemType::kCookieColor: return "colorselete";
    // Null means a silent selection, as for kGoldParticle and kGrooveColor.
    default: return nullptr;
  }
}

bool IsIconKind(EItemType type) {
  const int t = static_cast<int>(type);
  // This tests the raw enum numbers, so renumbering EItemType changes which kinds are drawn as
  // icons with lock and new marks.
  return (t >= 2 && t <= 8) || type == EItemType::kCookieModel;
}

bool IsColourSetKind(EItemType type) {
  return type == EItemType::kColor || type == EItemType::kToyColor || type == EItemType::kCookieColor ||
         type == EItemType::kGrooveColor;
}

std::vector<eng::Color> ColourSet(EItemType type) {
  ColorMgr* colours = ColorMgr::Instance();
  if (!colours) {
    Log::Error("LevelMediator: no colour sets (ColorMgr) in the scene for", ItemTypeName(type));
    // An empty set leads to an empty list, in which nothing is preselected.
    return {};
  }
  return colours->GetColorByItemType(type);
}

std::vector<eng::Ref<eng::Sprite>> PictureSet(EItemType type) {
  ColorMgr* colours = ColorMgr::Instance();
  if (!colours) {
    Log::Error("LevelMediator: no picture sets (ColorMgr) in the scene for", ItemTypeName(type));
    return {};
  }
  return colours->GetSpriteByItemType(type);
}

eng::Camera* MainCamera() { return eng::Camera::main(); }

}  // namespace

// The page's listeners capture this instead of a strong pointer, so buttons and events do not keep
// the mediator alive. It needs a mediator already owned by a shared_ptr, since shared_from_this
// throws otherwise.
std::weak_ptr<LevelMediator> LevelMediator::Weak() {
  return std::static_pointer_cast<LevelMediator>(shared_from_this());
}

void LevelMediator::InitData() {
  const std::pair<const char*, PageListeners::Handler<LevelMediator>> table[] = {
      {CrossConst::GAME_START, &LevelMediator::GameStart},
      {CrossConst::GAME_OVER, &LevelMediator::GameOver},
      {CrossConst::PLAY_WIN_EFFECT, &LevelMediator::PlayWinEffect},
      {CrossConst::SHOW_FINISH, &LevelMediator::ShowFinish},
      {CrossConst::SHOW_UILIST, &LevelMediator::ShowUIList},
      {CrossConst::SHOW_PROGRESS, &LevelMediator::ShowProgress},
      {CrossConst::SHOW_RAVAGE_TIP, &LevelMediator::ShowRavageTip},
      {CrossConst::SHOW_RESULT_VIEW, &LevelMediator::ShowResultView},
      {CrossConst::CHANGE_SCENE_PROCESS, &LevelMediator::ChgSceneProcess},
      {CrossConst::SHOW_SLIDER_RATIO, &LevelMediator::ShowSliderRatio},
      {CrossConst::FOCUS_PLAYER_BOARD, &LevelMediator::FocusPlayerBoard},
      {CrossConst::SHOW_BOARD_ARROWS, &LevelMediator::ShowBoardArrows},
      {CrossConst::BOARD_PLAYER_CLICKED, &LevelMediator::BoardPlayerClicked},
      {CrossConst::SHOW_MAKER_TIPS_VIEW, &LevelMediator::OnShowMakerTipsView},
      {CrossConst::RAVAGE_HAND_MOVE, &LevelMediator::OnRavageHandMove},
      {CrossConst::HIDE_START_DIY_BUTTON, &LevelMediator::OnHideStartDiyBtn},
  };
  // A second InitData without a WinClose in between must not subscribe again, or each event would
  // be handled twice.
  if (m_handlers.empty()) m_handlers.Listen(ViewComponent(), Weak(), table);
}

void LevelMediator::WinClose() {
  m_handlers.Clear();
  if (view) {
    // The drag actions sit on the list objects rather than in m_handlers, so they have to be
    // dropped separately.
    for (eng::LoopListView* list :
         {view->m_choose_color_item.get(), view->m_choose_select_item.get(), view->m_choose_select_icon_item.get()})
      if (list) list->mOnBeginDragAction = nullptr;
  }
}

void LevelMediator::BindUIData() {
  if (!view) return;
  if (view->m_lbl_gold) view->m_lbl_gold->SetText(GroupedNumber(GameData::Instance().GetCurCurrency().gold));
  InitDataSource();
  std::weak_ptr<LevelMediator> weak = Weak();
  if (view->m_btn_ido) view->m_btn_ido->onClick().AddListener([weak] {
      if (auto self = weak.lock()) self->OnClickEnterIdo();
    });
  if (view->m_sd_ratio_brand) view->m_sd_ratio_brand->onValueChanged().AddListener([weak](float value) {
      if (auto self = weak.lock()) self->SliderCallback(value);
    });
}

void LevelMediator::BindUIEvent() {
  if (!view) return;
  std::weak_ptr<LevelMediator> weak = Weak();
  // The helper may hold the weak pointer by reference because it is used only inside this
  // function; each listener stores its own copy.
  auto bind = [&weak](const eng::Ref<eng::Button>& button, void (LevelMediator::*action)()) {
    if (!button) return;
    button->onClick().AddListener([weak, action] {
      if (auto self = weak.lock()) ((*self).*action)();
    });
  };
  bind(view->m_btn_finish, &LevelMediator::OnClickFinish);
  bind(view->m_btn_set, &LevelMediator::OnClickSet);
  bind(view->m_btn_back, &LevelMediator::OnClickBack);
  bind(view->m_btn_start_diy, &LevelMediator::ShowMakerTipsView);
  bind(view->m_btn_board_leftarrow, &LevelMediator::OnClickBoardLeftArrow);
  bind(view->m_btn_board_rightarrow, &LevelMediator::OnClickBoardRightArrow);
}

void LevelMediator::InitDataSource() {
  // Cleared first so that running this again does not append every row a second time.
  m_dicItemDefine.clear();
  std::shared_ptr<ItemConfig> items = ConfigPool::Get<ItemConfig>();
  if (items) {
    for (const std::shared_ptr<ItemDefine>& row : items->datas) {
      if (!row) continue;
      const EItemType type = static_cast<EItemType>(row->type);
      Log::Print("初始化数据类型 ", ItemTypeName(type));
      m_dicItemDefine[type].push_back(row);
    }
  }
  // The map and its vectors are copied, but both maps point to the same records.
  m_filtItemDefine = m_dicItemDefine;
}

// ---- Item lists ----

void LevelMediator::ShowUIList(const std::any& payload) {
  const std::string text = TextOf(payload);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The text must be a number from its first character to its last: "5" passes, while "5a", " 5"
  // and "+5" are refused. A refused request leaves the list on screen as it was.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
    Log::Error("LevelMediator.ShowUIList: the item kind \"" + text + "\" is no decimal number");
    return;
  }
  const EItemType type = static_cast<EItemType>(value);
  m_itemType = type;
  // The old index belongs to the previous records; kept, it would mark an unrelated entry in the
  // new list.
  m_indexSelect = -1;
  if (GameTutorialMgr* tutorials = GameTutorialMgr::Instance()) tutorials->HideTutorial(kSlideListGuide, false, -1, false);
  // The previous panel is hidden before the new one is chosen, as kinds may use different panels.
  // A kNone request stops right after this, which makes it the way to close the list.
  if (m_curPL) SetShown(m_curPL.get(), false);
  if (type == EItemType::kNone || !view) return;

  auto use = [this](const eng::Ref<eng::Image>& panel, const eng::Ref<eng::LoopListView>& list, const char* entry) {
    m_curPL = panel;
    m_curListView = list;
    m_curItemName = entry;
  };
  // Gives a copy of the kind's records, or an empty list when the config has no rows of that kind.
  auto records = [this](EItemType kind) {
    auto it = m_dicItemDefine.find(kind);
    return it == m_dicItemDefine.end() ? ItemList{} : it->second;
  };
  // -1 leaves the choice to the player; 0 makes the first entry selected as soon as the list
  // stands.
  int preselect = -1;
  m_isClick = true;
  switch (type) {
    case EItemType::kTapeColor:
      use(view->m_pl_color_item, view->m_choose_color_item, kColorItem);
      m_itemsList = records(type);
      preselect = 0;
      break;
    case EItemType::kTapeBody:
    case EItemType::kTapeEyes:
    case EItemType::kTapeHorn:
    case EItemType::kTapeMouth:
      use(view->m_pl_select_icon_item, view->m_choose_select_icon_item, kDefaulticonItem);
      m_itemsList = records(type);
      break;
    case EItemType::kModel:
    case EItemType::kGrooveModel:
    case EItemType::kGoldParticle:
      use(view->m_pl_select_icon_item, view->m_choose_select_icon_item, kDefaulticonItem);
      m_itemsList = records(type);
      preselect = 0;
      break;
    case EItemType::kColor:
    case EItemType::kToyColor:
    case EItemType::kGrooveColor:
    case EItemType::kCookieColor: {
      use(view->m_pl_color_item, view->m_choose_color_item, kColorItem);
      // Entries of these kinds react when the pointer goes down rather than on a completed click;
      // BindSelection reads this flag.
      m_isClick = false;
      preselect = type == EItemType::kCookieColor ? -1 : 0;
      m_lsColor = ColourSet(type);
      m_itemsList.clear();
      for (size_t i = 0; i < m_lsColor.size(); ++i) {
        // A colour set has no config rows, so each colour gets a made-up record with its position
        // as id and its hex text as value. The rest of the list code can then treat it like a
        // configured item.
        auto record = std::make_shared<ItemDefine>();
        record->id = static_cast<int32_t>(i);
        record->value = GameUtil::ColorToHex(m_lsColor[i]);
        m_itemsList.push_back(std::move(record));
      }
      break;
    }
    case EItemType::kRavageIcon: {
      use(view->m_pl_select_item, view->m_choose_select_item, kDefaultItem);
      preselect = 0;
      const size_t pictures = PictureSet(type).size();
      m_itemsList.clear();
      for (size_t i = 0; i < pictures; ++i) {
        auto record = std::make_shared<ItemDefine>();
        // The id is the picture's position in the set; onCommonItemInit uses it to find the sprite
        // again.
        record->id = static_cast<int32_t>(i);
        record->value = std::to_string(i);
        m_itemsList.push_back(std::move(record));
      }
      break;
    }
    // Kinds without a case of their own, such as CupWafer and WaterInjection, are logged and shown
    // in the plain list with nothing preselected.
    default:
      Log::Error(std::string(ItemTypeName(type)) + " 类型对应的道具列表未指定，将使用默认列表！！！");
      use(view->m_pl_select_item, view->m_choose_select_item, kDefaultItem);
      m_itemsList = records(type);
      break;
  }
  // The list must stand before the preselection, which goes through the same path as a tap: it
  // refreshes entries in the current list and publishes ITEM_SELECTED.
  InitCommonList(static_cast<int>(m_itemsList.size()));
  // An empty list fails this test, so no selection is published for it.
  if (preselect >= 0 && preselect < static_cast<int>(m_itemsList.size()))
    onCommonListItemClicked(m_curListView.get(), preselect, m_itemsList[static_cast<size_t>(preselect)], type);
}

void LevelMediator::InitCommonList(int count) {
  eng::Image* panel = m_curPL.get();
  eng::LoopListView* list = m_curListView.get();
  if (!panel || !list) {
    Log::Error("LevelMediator: the list of", ItemTypeName(m_itemType), "is missing from the page");
    return;
  }
  SetShown(panel, true);
  // A list is initialised once per panel; later requests only change the count and redraw. The
  // callback given at the first time still fits, because it reads m_itemsList, m_curItemName and
  // m_itemType when it is called.
  if (m_initDic.count(panel->transform())) {
    list->SetListItemCount(count, true);
    list->RefreshAllShownItem();
  } else {
    std::weak_ptr<LevelMediator> weak = Weak();
    list->InitListView(count, [weak](eng::LoopListView* from, int index) -> eng::LoopListViewItem* {
      auto self = weak.lock();
      return self ? self->onCommonGetItemByIndex(from, index) : nullptr;
    });
    m_initDic.insert(panel->transform());
  }
  // The slide guide belongs to the colour list alone, whichever of its kinds is shown.
  if (view && list == view->m_choose_color_item.get()) ShowDragColorListTutorial();
}

void LevelMediator::ShowDragColorListTutorial() {
  GameTutorialMgr* tutorials = GameTutorialMgr::Instance();
  if (!tutorials || tutorials->IsFinished(kSlideListGuide) || !view || !view->m_choose_color_item) return;
  tutorials->ShowTutorial(kSlideListGuide);
  std::weak_ptr<LevelMediator> weak = Weak();
  // This is an assignment, so showing the list again replaces the action instead of stacking a
  // second one.
  view->m_choose_color_item->mOnBeginDragAction = [weak] {
    if (auto self = weak.lock()) self->OnBeginDragColorList();
  };
}

void LevelMediator::OnBeginDragColorList() {
  if (GameTutorialMgr* tutorials = GameTutorialMgr::Instance()) tutorials->HideTutorial(kSlideListGuide, false, -1, true);
  if (view && view->m_choose_color_item) view->m_choose_color_item->mOnBeginDragAction = nullptr;
}

eng::LoopListViewItem* LevelMediator::onCommonGetItemByIndex(eng::LoopListView* list, int index) {
  // The list may ask for positions outside the records; null tells it that there is no entry
  // there.
  if (!list || index < 0 || index >= static_cast<int>(m_itemsList.size())) return nullptr;
  eng::LoopListViewItem* item = list->NewListViewItem(m_curItemName);
  if (!item) return nullptr;
  onCommonItemInit(item, index, m_itemsList[static_cast<size_t>(index)]);
  return item;
}

template <class Entry>
Entry& LevelMediator::EntryOf(eng::LoopListViewItem* item) {
  // List items are reused, so the bound entry is kept per game object and looked up again rather
  // than rebound on every refresh. The type name in the key ensures that the cast at the end
  // matches the type that was created.
  const auto key = std::make_pair(item->gameObject()->GetInstanceID(), std::string(Entry::kFullTypeName));
  std::shared_ptr<GameListEntry>& kept = m_entries[key];
  // Rebinds when the kept entry belongs to another object than the item now carrying this id.
  if (!kept || kept->gameObject() != item->gameObject()) {
    auto entry = std::make_shared<Entry>();
    entry->BindSingleUI(item->gameObject());
    kept = entry;
  }
  return static_cast<Entry&>(*kept);
}

void LevelMediator::onCommonItemInit(eng::LoopListViewItem* item, int index, const std::shared_ptr<ItemDefine>& record) {
  const EItemType type = m_itemType;
  // The selection mark is worked out afresh at each draw, so changing m_indexSelect shows only
  // after the entry is refreshed.
  const bool selected = index == m_indexSelect;
  auto loadIcon = [](eng::Image* image, const std::string& name) {
    if (image) UIUtility::LoadSprite(image, name, kIconFolder, false, true);
  };
  if (IsIconKind(type)) {
    auto& entry = EntryOf<DefaulticonItem>(item);
    loadIcon(entry.m_img_default_Image.get(), record->materials);
    GameData& data = GameData::Instance();
    // An item with unlockType 3 is locked while the player owns none of it: an owned count of 0
    // shows the lock, 1 removes it. Items with another unlockType are never drawn locked.
    const bool locked = record->unlockType == 3 && data.GetPlayerMaterials(EMaterialsType::KItemType, record->id) <= 0;
    SetShown(entry.m_img_lock_Image.get(), locked);
    SetShown(entry.m_img_bg_lock_Image.get(), locked);
    // A locked item does not show the new mark, even if it is flagged as new.
    SetShown(entry.m_img_new_Image.get(), !locked && data.IsNewItem(record->id));
    SetShown(entry.m_img_default_ck_Image.get(), selected);
    BindSelection(item, entry, index, record);
  } else if (type == EItemType::kTapeColor || IsColourSetKind(type)) {
    auto& entry = EntryOf<ColorItem>(item);
    // Tape colours are read from the record's hex text, the other kinds from the colour set
    // fetched by ShowUIList. White covers an index beyond that set.
    const eng::Color colour = type == EItemType::kTapeColor ? GameUtil::HexRGBToColor(record->materials)
                              : index < static_cast<int>(m_lsColor.size()) ? m_lsColor[static_cast<size_t>(index)]
                                                                           : eng::Color::white();
    if (entry.m_img_color_Image) entry.m_img_color_Image->SetColor(colour);
    SetShown(entry.m_img_default_ck_Image.get(), selected);
    BindSelection(item, entry, index, record);
  } else if (type == EItemType::kRavageIcon) {
    auto& entry = EntryOf<DefaultItem>(item);
    const std::vector<eng::Ref<eng::Sprite>> pictures = PictureSet(type);
    // The set is fetched anew for each entry and may differ from the one counted earlier, so the
    // id is checked against its present size. With three pictures, ids 0 to 2 get a sprite and 3
    // leaves the image as it is.
    if (entry.m_img_default_Image && record->id >= 0 && record->id < static_cast<int>(pictures.size()))
      entry.m_img_default_Image->SetSprite(pictures[static_cast<size_t>(record->id)].get());
    SetShown(entry.m_img_default_ck_Image.get(), selected);
    BindSelection(item, entry, index, record);
  } else {
    auto& entry = EntryOf<DefaultItem>(item);
    loadIcon(entry.m_img_default_Image.get(), record->materials);
    SetShown(entry.m_img_default_ck_Image.get(), selected);
    BindSelection(item, entry, index, record);
  }
}

void LevelMediator::BindSelection(eng::LoopListViewItem* item, GameListEntry& entry, int index,
                                  const std::shared_ptr<ItemDefine>& record) {
  eng::Button* button = nullptr;
  eng::ClickEventListener* listener = nullptr;
  // The two entry families keep their button and pointer listener in separate classes, so the cast
  // finds out which one this is. An entry of neither family gets no selection.
  if (auto* picture = dynamic_cast<PictureEntry*>(&entry)) {
    button = picture->m_img_bg_Button.get();
    listener = picture->m_img_bg_ClickEventListener.get();
  } else if (auto* colour = dynamic_cast<ColorItem*>(&entry)) {
    button = colour->m_img_bg_Button.get();
    listener = colour->m_img_bg_ClickEventListener.get();
  }
  eng::Ref<eng::LoopListView> list(item->ParentListView());
  // The kind is fixed at binding time, so the action reports the kind its entry was drawn for and
  // not whatever m_itemType holds later.
  const EItemType type = m_itemType;
  std::weak_ptr<LevelMediator> weak = Weak();
  auto action = [weak, list, index, record, type] {
    auto self = weak.lock();
    if (!self) return;
    if (self->view && list.get() == self->view->m_choose_color_item.get())
      if (GameTutorialMgr* tutorials = GameTutorialMgr::Instance()) tutorials->HideTutorial(kSlideListGuide, false, -1, true);
    self->onCommonListItemClicked(list.get(), index, record, type);
  };
  // A reused item still carries the listener of its former index; left in place, one tap would
  // select the old record as well as the new one.
  if (button) button->onClick().RemoveAllListeners();
  // Switched off first so that only one of the two ways is live; with both, a single tap would
  // select twice.
  if (listener) listener->SetEnabled(false);
  if (m_isClick) {
    if (button) button->onClick().AddListener(action);
  } else if (listener) {
    listener->SetEnabled(true);
    listener->SetPointerDownHandler([action](eng::GameObject*) { action(); });
  }
}

void LevelMediator::RefreshEntry(int index) {
  // -1 is "nothing selected": there is no entry to refresh.
  if (index < 0 || !m_curListView) return;
  m_curListView->RefreshItemByItemIndex(index);
}

void LevelMediator::onCommonListItemClicked(eng::LoopListView*, int index, const std::shared_ptr<ItemDefine>& record,
                                            EItemType itemType) {
  if (!record) return;
  // Saved before the index changes, because the old entry needs a redraw to lose its mark. Going
  // from 2 to 5, entry 2 is refreshed without the mark and entry 5 with it.
  const int previous = m_indexSelect;
  m_indexSelect = index;
  // Done before the refresh, so that the redrawn entry no longer shows its new mark.
  GameData::Instance().RemoveNewItem(record->id);
  RefreshEntry(previous);
  RefreshEntry(index);
  // Listeners to ITEM_SELECTED must expect two payload types: a shared_ptr to ItemDefine for the
  // kinds in SendsRecord, and a std::string for the rest. kModel sends its record, for example,
  // while kColor sends the hex text.
  std::any payload = SendsRecord(itemType) ? std::any(record) : std::any(record->value);
  if (const char* sound = SelectionSound(itemType)) Play(sound);
  if (GameShakeMgr* shake = GameShakeMgr::Instance()) shake->Shake(2, false);
  CrossCtxEvtManager::PubEvt(CrossConst::ITEM_SELECTED, payload);
}

// ---- Buttons, bar, slider ----

void LevelMediator::ShowFinish(const std::any& payload) {
  // Only a real bool counts: an int 1 or an empty payload leaves the button unchanged.
  if (const bool* shown = Payload<bool>(payload); shown && view) SetShown(view->m_btn_finish.get(), *shown);
}

void LevelMediator::OnClickFinish() {
  Play("next");
  // Hidden before the event is published, so a listener that shows the button again during the
  // event is not overruled.
  if (view) SetShown(view->m_btn_finish.get(), false);
  CrossCtxEvtManager::PubEvt(CrossConst::FINISH_CLICKED, std::any());
}

void LevelMediator::ShowProgress(const std::any& payload) {
  const float* value = Payload<float>(payload);
  if (!value || !view) return;
  // A negative value is the signal to hide the bar; 0 keeps it visible with no fill.
  if (*value < 0) {
    SetShown(view->m_level_pb.get(), false);
    return;
  }
  SetShown(view->m_level_pb.get(), true);
  if (view->m_pb_yellow) view->m_pb_yellow->SetFillAmount(*value);
}

void LevelMediator::ShowRavageTip(const std::any& payload) {
  if (const bool* shown = Payload<bool>(payload); shown && view) SetShown(view->m_pl_ravage_tip.get(), *shown);
}

void LevelMediator::ShowSliderRatio(const std::any& payload) {
  const int* percent = Payload<int>(payload);
  if (!percent || !view || !view->m_sd_ratio_brand) return;
  // The payload is an int percentage, and a float is ignored. Negative hides the slider, 0 shows
  // it at its lowest value, and 45 sets it to 0.45.
  if (*percent < 0) {
    SetShown(view->m_sd_ratio_brand.get(), false);
    return;
  }
  SetShown(view->m_sd_ratio_brand.get(), true);
  view->m_sd_ratio_brand->SetValue(static_cast<float>(*percent) / 100.0f);
}

void LevelMediator::SliderCallback(float value) { CrossCtxEvtManager::PubEvt(CrossConst::SLIDER_RATIO, std::any(value)); }

void LevelMediator::OnHideStartDiyBtn(const std::any& payload) {
  // Despite the event's name, the payload says whether the button is shown: true shows it and
  // false hides it.
  if (const bool* shown = Payload<bool>(payload); shown && view) SetShown(view->m_btn_start_diy.get(), *shown);
}

// ---- Scene states, making, the board ----

void LevelMediator::ChgSceneProcess(const std::any&) {
  if (!view) return;
  LevelMgr* level = LevelMgr::Instance();
  // Only the ready state brings the start controls up; any other state, or no level manager, hides
  // them together with the back button and the board panel. The ready branch leaves those last two
  // as they are.
  if (level && level->CurSceneState() == EGameSceneState::KReadyDiy) {
    SetShown(view->m_btn_ido.get(), true);
    SetShown(view->m_btn_start_diy.get(), true);
    SetShown(view->m_level.get(), true);
    if (view->m_lbl_level) view->m_lbl_level->SetText(TwoDigits(GameData::Instance().PlayerLevel()));
    return;
  }
  SetShown(view->m_btn_ido.get(), false);
  SetShown(view->m_btn_start_diy.get(), false);
  SetShown(view->m_btn_back.get(), false);
  SetShown(view->m_pl_board.get(), false);
  SetShown(view->m_level.get(), false);
}

void LevelMediator::OnShowMakerTipsView(const std::any&) { ShowMakerTipsView(); }

void LevelMediator::ShowMakerTipsView() {
  LevelMgr* level = LevelMgr::Instance();
  // A tap or event that arrives in any other scene state is dropped, so the choice cannot open in
  // the middle of making.
  if (!level || level->CurSceneState() != EGameSceneState::KReadyDiy) return;
  std::shared_ptr<GlobalDefine> row = GlobalConfig::GetGlobalByID(kMakerChoiceLevelRow);
  // Without the config row the needed level is 0. With a value of 3, a player at level 2 goes
  // straight to the squishy method, and one at level 3 gets the choice.
  const int needed = row ? row->value : 0;
  if (GameData::Instance().PlayerLevel() < needed) {
    CrossCtxEvtManager::PubEvt(CrossConst::LOAD_DIY_METHOD, std::any(std::string(CrossConst::METHOD_SQUISHY)));
    return;
  }
  if (view) {
    SetShown(view->m_btn_ido.get(), false);
    SetShown(view->m_btn_start_diy.get(), false);
  }
  // The choice uses the second ready camera; with fewer than two in the list, null is passed on.
  pkg::vcam::VirtualCamera* choice = level->DiyReadyVcamList.size() > 1 ? level->DiyReadyVcamList[1].get() : nullptr;
  std::weak_ptr<LevelMediator> weak = Weak();
  // The page opens from the switch's callback and not here, and the weak pointer drops the opening
  // if the screen is gone by then.
  level->SwitchCamera(
      choice,
      [weak] {
        if (auto self = weak.lock()) self->OpenLinkedPage(linkedPages().makerTips, "maker choice");
      },
      1.5f, nullptr);
}

void LevelMediator::OpenLinkedPage(const std::shared_ptr<UIInfo>& page, const char* what) {
  if (!page) {
    Log::Info("LevelMediator: the", what, "screen is not part of the game yet");
    return;
  }
  UIManager::Instance().ShowUI(page, {}, {}, true);
}

void LevelMediator::ShowResultView(const std::any&) { OpenLinkedPage(linkedPages().result, "result"); }

void LevelMediator::OnClickSet() {
  Play("Buttonset");
  OpenLinkedPage(linkedPages().setting, "settings");
}

void LevelMediator::OnClickEnterIdo() {
  Play("diy");
  if (LevelMgr* level = LevelMgr::Instance()) level->ExitDiyMethod();
}

void LevelMediator::FocusPlayerBoard(const std::any&) {
  if (!view) return;
  SetShown(view->m_btn_ido.get(), false);
  SetShown(view->m_btn_start_diy.get(), false);
  SetShown(view->m_btn_back.get(), true);
}

void LevelMediator::OnClickBack() {
  GameData::Instance().AudioEffectButton();
  LevelMgr* level = LevelMgr::Instance();
  IDiyPlayerBoard* board = level ? level->Board() : nullptr;
  // Without a board, or when it is not being looked at, only the button sound happens and the back
  // button stays.
  if (!board || !board->IsLook()) return;
  pkg::vcam::VirtualCamera* ready = level->DiyReadyVcamList.empty() ? nullptr : level->DiyReadyVcamList.front().get();
  std::weak_ptr<LevelMediator> weak = Weak();
  // The start buttons return from the board's callback, whereas the back button goes away at once
  // below, so it cannot be tapped again meanwhile.
  board->Back(ready, [weak] {
    auto self = weak.lock();
    if (!self || !self->view) return;
    SetShown(self->view->m_btn_ido.get(), true);
    SetShown(self->view->m_btn_start_diy.get(), true);
  });
  if (view) SetShown(view->m_btn_back.get(), false);
}

void LevelMediator::ShowBoardArrows(const std::any& payload) {
  if (const int* mask = Payload<int>(payload)) SetBoardArrows(*mask);
}

void LevelMediator::SetBoardArrows(int mask) {
  if (!view || !view->m_board_arrows) return;
  // The mask holds one bit per arrow: 1 is left, 2 is right, 3 is both, and 0 hides the whole
  // group.
  SetShown(view->m_board_arrows.get(), mask != 0);
  SetShown(view->m_btn_board_leftarrow.get(), (mask & 1) != 0);
  SetShown(view->m_btn_board_rightarrow.get(), (mask & 2) != 0);
  if (mask == 0) return;
  LevelMgr* level = LevelMgr::Instance();
  IDiyPlayerBoard* board = level ? level->Board() : nullptr;
  eng::Camera* camera = MainCamera();
  eng::RectTransform* parent = view->m_board_arrows->parentRect();
  // The arrows are already switched by now; without a board, camera or parent they simply keep
  // their former place.
  if (!board || !camera || !parent) return;
  const eng::Vector3 screen = camera->WorldToScreenPoint(board->GetArrowPosition());
  eng::Vector2 local;
  // The UI root draws as an overlay: no UI camera takes part in the conversion.
  if (!eng::RectTransformUtility::ScreenPointToLocalPointInRectangle(parent, eng::Vector2(screen.x, screen.y), local))
    return;
  eng::Vector2 at = view->m_board_arrows->anchoredPosition();
  // Only the height follows the board; the horizontal position stays as the page laid it out.
  at.y = local.y;
  view->m_board_arrows->SetAnchoredPosition(at);
}

void LevelMediator::OnClickBoardLeftArrow() {
  Play("Buttonset");
  if (LevelMgr* level = LevelMgr::Instance())
    if (IDiyPlayerBoard* board = level->Board()) board->MoveBoard(-1);
}

void LevelMediator::OnClickBoardRightArrow() {
  Play("Buttonset");
  if (LevelMgr* level = LevelMgr::Instance())
    if (IDiyPlayerBoard* board = level->Board()) board->MoveBoard(1);
}

void LevelMediator::BoardPlayerClicked(const std::any& payload) {
  // any_cast matches the exact type, so the sender must store an eng::Component*; a pointer to a
  // derived class would be ignored.
  eng::Component* const* worker = Payload<eng::Component*>(payload);
  // While the panel is open, further clicks on workers are ignored, so its buttons stay tied to
  // the worker that opened it.
  if (!worker || !*worker || !view || IsShown(view->m_pl_board.get())) return;
  SetShown(view->m_pl_board.get(), true);
  eng::Ref<eng::Component> player(*worker);
  std::weak_ptr<LevelMediator> weak = Weak();
  if (view->m_btn_board_close) {
    view->m_btn_board_close->onClick().RemoveAllListeners();
    view->m_btn_board_close->onClick().AddListener([weak] {
      if (auto self = weak.lock(); self && self->view) SetShown(self->view->m_pl_board.get(), false);
    });
  }
  if (view->m_btn_board_continue) {
    // Each opening binds another worker. Without this, the continue button would also enter every
    // worker chosen before.
    view->m_btn_board_continue->onClick().RemoveAllListeners();
    view->m_btn_board_continue->onClick().AddListener([weak, player] {
      auto self = weak.lock();
      if (!self) return;
      if (GameTutorialMgr* tutorials = GameTutorialMgr::Instance()) tutorials->HideTutorial(kBoardGuide, false, -1, true);
      self->SetBoardArrows(0);
      if (LevelMgr* level = LevelMgr::Instance()) level->EnterRavagePlayer(player.get());
    });
  }
}

void LevelMediator::OnRavageHandMove(const std::any& payload) {
  const eng::Vector2* point = Payload<eng::Vector2>(payload);
  if (!point || !view || !view->m_img_ravage_hand) return;
  // A point at the origin is the signal to hide the hand. The limit is on the squared length, so
  // it means anything closer than 0.00001 to zero.
  if (point->sqrMagnitude() < 1e-10f) {
    SetShown(view->m_img_ravage_hand.get(), false);
    return;
  }
  SetShown(view->m_img_ravage_hand.get(), true);
  eng::RectTransform* hand = view->m_img_ravage_hand->rectTransform();
  eng::RectTransform* parent = hand->parentRect();
  eng::Vector2 local;
  // The UI root draws as an overlay: no camera takes part in the conversion.
  if (parent && eng::RectTransformUtility::ScreenPointToLocalPointInRectangle(parent, *point, local))
    hand->SetAnchoredPosition(local);
}

// ---- Reports and effects ----

void LevelMediator::GameStart(const std::any&) {
  GameData& data = GameData::Instance();
  const int id = data.GetCurId();
  AnalysisManager* analysis = GameSdkCenter::Instance() ? GameSdkCenter::Instance()->analysisMgr.get() : nullptr;
  // Without analytics each start counts as "new", so the level logic still gets its start event.
  const std::string startType = analysis ? analysis->GetMissionStartType(id) : std::string("new");
  // A retry leaves here, so it sends neither the mission report nor LOGIC_START.
  if (startType == "retry") return;
  AnalysisManager::Args args;
  args["missionStartedType"] = startType;
  args["balance"] = std::to_string(data.GetCurCurrency().gold);
  args["missionName"] = std::to_string(id);
  if (analysis) analysis->StartMission(id, args);
  CrossCtxEvtManager::PubEvt(CrossConst::LOGIC_START, std::any());
}

void LevelMediator::GameOver(const std::any& payload) {
  // The text "1" opens the result page; any other payload only closes the mission in the
  // analytics.
  if (TextOf(payload) == "1") OpenLinkedPage(linkedPages().result, "result");
  if (GameSdkCenter* sdk = GameSdkCenter::Instance())
    if (AnalysisManager* analysis = sdk->analysisMgr.get()) analysis->FinishMission();
}

void LevelMediator::PlayWinEffect(const std::any&) {
  if (!view || !view->m_win_point) return;
  eng::GameObject* point = view->m_win_point->gameObject();
  eng::Transform* parent = point->transform()->parent();
  // The page's own object serves as a template and is never played itself, so the effect can be
  // started repeatedly, even while an earlier copy is still running.
  eng::GameObject* clone = eng::GameObject::Instantiate(point, parent, false);
  if (!clone) return;
  clone->transform()->SetLocalPosition(point->transform()->localPosition());
  clone->transform()->SetLocalRotation(point->transform()->localRotation());
  clone->transform()->SetLocalScale(point->transform()->localScale());
  // The copy is switched on explicitly, so the template itself can stay inactive on the page.
  clone->SetActive(true);
  eng::Ref<eng::GameObject> effect(clone);
  pkg::tween::Tweens::DelayedCall(
      2.0f,
      [effect] {
        // The copy may have been destroyed along with its page within the two seconds, so the
        // reference is tested first.
        if (effect) eng::Object::Destroy(effect.get());
      },
      true);
}

}  // namespace Kel
