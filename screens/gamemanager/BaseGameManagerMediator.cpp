/*
 * Fills and runs the test panel: the page hooks set the level box and the ad switch and attach the
 * four buttons, and each button action reads the view's boxes or the game data at the moment of
 * the click. ReadNumber is the one parser for every box; Amount puts a zero fallback on top of it,
 * while IntoLevel refuses a bad number outright. A level jump ends in the "TryAgain" event, so the
 * level id has to be stored before that goes out.
 */
#include "screens/gamemanager/BaseGameManagerMediator.h"

#include <charconv>
#include <string_view>

#include "core/events/GameCtxEvtManager.h"
#include "core/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "screens/ads/GameSdkCenter.h"
#include "screens/analytics/AnalysisManager.h"
#include "screens/gamemanager/GameManagerView.h"
#include "ui/page/UI.h"
#include "ui/page/UIManager.h"
#include "world/state/EMaterialsType.h"
#include "world/state/GameData.h"

namespace Kel {

namespace {

constexpr const char* kTryAgain = "TryAgain";

eng::Transform* SwitchOf(const eng::Ref<eng::Button>& button) { return button ? button->transform() : nullptr; }

// Strips spaces and tabs only. The result points into the caller's text, so that text must outlive
// it.
std::string_view Trimmed(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

const std::shared_ptr<UIInfo>& BaseGameManagerMediator::s_view() {
  static const auto info = std::make_shared<UIInfo>("GameManager", "gameManagerView", GameManagerView::kFullTypeName,
                                                    UI::s_popWin, false, true, EnumMaskStatus::kOnlyShow);
  return info;
}

std::optional<int> BaseGameManagerMediator::ReadNumber(const std::string& text) {
  std::string_view digits = Trimmed(text);
  // std::from_chars takes a minus sign but no plus, so a leading plus is dropped first.
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  int value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // The whole text must be used up: " +12 " gives 12, while "12a" stops before the "a" and
  // "3000000000" overflows int, so both give none.
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

int BaseGameManagerMediator::Amount(const eng::Ref<eng::InputField>& field, const char* what) {
  // A missing or blank box is a normal case and gives 0 without a log entry.
  if (!field || Trimmed(field->text()).empty()) return 0;
  if (std::optional<int> amount = ReadNumber(field->text())) return *amount;
  Log::Error(std::string("GameManagerMediator: the ") + what +
             " box holds no whole number, nothing of it is added: \"" + field->text() + "\"");
  return 0;
}

// The level box starts at the current level. (Asking the analytics for the random-level
// mode only reads the adapter's setting; the level choice follows it as before.)
void BaseGameManagerMediator::InitData() {
  if (GameSdkCenter* sdk = GameSdkCenter::Instance())
    if (AnalysisManager* analysis = sdk->analysisMgr.get()) analysis->ToggleLevelRandom(false);
  if (view && view->m_InputFieldLevel)
    view->m_InputFieldLevel->SetText(std::to_string(GameData::Instance().GetCurId()));
}

void BaseGameManagerMediator::BindUIData() {
  if (!view) return;
  OpenClose(SwitchOf(view->m_btn_ad), GameData::Instance().GetAdSwitch() == 1);
}

void BaseGameManagerMediator::Bind(eng::Button* button, void (BaseGameManagerMediator::*action)()) {
  if (!button) return;
  // The button's listener holds the mediator weakly, so the button does not keep it alive and a
  // click after its end does nothing.
  std::weak_ptr<BaseGameManagerMediator> weak =
      std::static_pointer_cast<BaseGameManagerMediator>(shared_from_this());
  button->onClick().AddListener([weak, action] {
    if (auto self = weak.lock()) ((*self).*action)();
  });
}

void BaseGameManagerMediator::BindUIEvent() {
  if (!view) return;
  Bind(view->m_btn_close.get(), &BaseGameManagerMediator::CloseUI);
  Bind(view->m_btn_account_up.get(), &BaseGameManagerMediator::UpAccount);
  Bind(view->m_btn_level_up.get(), &BaseGameManagerMediator::IntoLevel);
  Bind(view->m_btn_ad.get(), &BaseGameManagerMediator::AdSwitchClick);
}

void BaseGameManagerMediator::OpenClose(eng::Transform* trans, bool bl) {
  if (!trans) return;
  if (eng::Transform* off = trans->Find("kg_ns")) off->gameObject()->SetActive(!bl);
  if (eng::Transform* on = trans->Find("kg_s")) on->gameObject()->SetActive(bl);
}

void BaseGameManagerMediator::CloseUI() {
  auto keep = shared_from_this();  // closing the page lets go of this mediator
  UIManager::Instance().CloseUI(s_view());
}

void BaseGameManagerMediator::UpAccount() {
  if (!view) return;
  Currency currency;
  // All four boxes are read before the first amount is applied.
  currency.gold = Amount(view->m_InputFieldCoins, "coins");
  currency.diamond = Amount(view->m_InputFieldDiamond, "diamond");
  const int wood = Amount(view->m_InputFieldWood, "wood");
  const int stone = Amount(view->m_InputFieldStone, "stone");
  GameData& data = GameData::Instance();
  data.AddCurrency(currency);
  data.AddPlayerMaterials(EMaterialsType::KWood, wood, 0);
  data.AddPlayerMaterials(EMaterialsType::KStone, stone, 0);
}

void BaseGameManagerMediator::IntoLevel() {
  if (!view || !view->m_InputFieldLevel) return;
  const std::optional<int> level = ReadNumber(view->m_InputFieldLevel->text());
  if (!level) {
    Log::Error("GameManagerMediator: the level box holds no whole number, the level stays: \"" +
               view->m_InputFieldLevel->text() + "\"");
    return;
  }
  // Numbers below 2 become 1, so 0 and -3 both go to level 1, while 7 stays 7. There is no upper
  // limit here.
  GameData::Instance().SetCurId(*level < 2 ? 1 : *level);
  GameCtxEvtManager::PubEvt(kTryAgain, std::any(0));
}

void BaseGameManagerMediator::AdSwitchClick() {
  GameData& data = GameData::Instance();
  // Whatever was stored, the result is 0 or 1: 0 or a negative value turns to 1, a positive one to
  // 0. BindUIData shows the switch as on for exactly 1.
  const int value = data.GetAdSwitch() <= 0 ? 1 : 0;
  data.SetAdSwitch(value);
  if (view) OpenClose(SwitchOf(view->m_btn_ad), value == 1);
}

}  // namespace Kel
