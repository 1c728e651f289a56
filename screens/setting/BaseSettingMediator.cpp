/*
 * Shows three preference switches and writes each tap back to the shared preference record.
 * InitData copies the record's values, BindUIData draws the switches from those copies, and
 * BindUIEvent wires the buttons. The tap handlers read and change the record itself, then save it;
 * the copies serve the first drawing and are not updated by taps.
 */
#include "screens/setting/BaseSettingMediator.h"

#include "core/data/LocalPreferenceData.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "screens/setting/SettingView.h"
#include "ui/page/UI.h"
#include "ui/page/UIManager.h"
#include "world/state/GameData.h"

namespace Kel {

namespace {

eng::Transform* SwitchOf(const eng::Ref<eng::Button>& button) { return button ? button->transform() : nullptr; }

}  // namespace

const std::shared_ptr<UIInfo>& BaseSettingMediator::s_view() {
  static const auto info = std::make_shared<UIInfo>("Setting", "settingView", SettingView::kFullTypeName, UI::s_popWin,
                                                    false, true, EnumMaskStatus::kOnlyShow);
  return info;
}

void BaseSettingMediator::InitData() {
  m_localPreferenceData = GameData::Instance().GetLocalPreference();
  // Without a record the copies keep their defaults, so all three switches show off and the tap
  // handlers change nothing.
  if (!m_localPreferenceData) return;
  m_bgS = m_localPreferenceData->bgSound;
  m_fxS = m_localPreferenceData->fxSound;
  m_vib = m_localPreferenceData->viberate;
}

// On exactly when the game applies the value as on: a sound value above 0 (the switch
// turns a negative value on at its tap, so it must not look on before).
void BaseSettingMediator::BindUIData() {
  if (!view) return;
  OpenClose(SwitchOf(view->m_btn_bgm), m_bgS > 0);
  OpenClose(SwitchOf(view->m_btn_sound), m_fxS > 0);
  OpenClose(SwitchOf(view->m_btn_zd), m_vib);
}

// Calling through the member pointer keeps virtual dispatch, so a subclass that overrides a
// handler gets the tap. The weak capture keeps the button from holding the mediator alive.
void BaseSettingMediator::Bind(eng::Button* button, void (BaseSettingMediator::*action)()) {
  if (!button) return;
  std::weak_ptr<BaseSettingMediator> weak = std::static_pointer_cast<BaseSettingMediator>(shared_from_this());
  button->onClick().AddListener([weak, action] {
    if (auto self = weak.lock()) ((*self).*action)();
  });
}

void BaseSettingMediator::BindUIEvent() {
  if (!view) return;
  Bind(view->m_btn_close.get(), &BaseSettingMediator::CloseUI);
  Bind(view->m_btn_bgm.get(), &BaseSettingMediator::BgmClick);
  Bind(view->m_btn_sound.get(), &BaseSettingMediator::FxSoundClick);
  Bind(view->m_btn_zd.get(), &BaseSettingMediator::ZdClick);
}

void BaseSettingMediator::OpenClose(eng::Transform* trans, bool bl) {
  if (!trans) return;
  // The two looks get opposite states, and each is looked up on its own, so a switch that lacks
  // one still shows or hides the other.
  if (eng::Transform* off = trans->Find("kg_ns")) off->gameObject()->SetActive(!bl);
  if (eng::Transform* on = trans->Find("kg_s")) on->gameObject()->SetActive(bl);
}

void BaseSettingMediator::CloseUI() {
  auto keep = shared_from_this();  // closing the page lets go of this mediator
  GameData::Instance().AudioEffectButton();
  UIManager::Instance().CloseUI(s_view());
}

void BaseSettingMediator::BgmClick() {
  GameData::Instance().AudioEffectButton();
  if (!m_localPreferenceData || !view) return;
  // A tap stores plain 0 or 1 and forgets any level in between: 0.4 becomes 0, the next tap gives
  // 1, and a negative value also becomes 1.
  const double value = m_localPreferenceData->bgSound > 0 ? 0 : 1;
  OpenClose(SwitchOf(view->m_btn_bgm), value > 0);
  m_localPreferenceData->bgSound = value;
  GameData::Instance().SaveLocalPreference(m_localPreferenceData);
}

// The click comes after the save, so it is heard only when effects were just switched on.
void BaseSettingMediator::FxSoundClick() {
  if (!m_localPreferenceData || !view) return;
  const double value = m_localPreferenceData->fxSound > 0 ? 0 : 1;
  OpenClose(SwitchOf(view->m_btn_sound), value > 0);
  m_localPreferenceData->fxSound = value;
  GameData::Instance().SaveLocalPreference(m_localPreferenceData);
  GameData::Instance().AudioEffectButton();
}

void BaseSettingMediator::ZdClick() {
  GameData::Instance().AudioEffectButton();
  if (!m_localPreferenceData || !view) return;
  // Draws the new state from the old value, so it has to come before the flip on the next line.
  OpenClose(SwitchOf(view->m_btn_zd), !m_localPreferenceData->viberate);
  m_localPreferenceData->viberate = !m_localPreferenceData->viberate;
  GameData::Instance().SaveLocalPreference(m_localPreferenceData);
}

}  // namespace Kel
