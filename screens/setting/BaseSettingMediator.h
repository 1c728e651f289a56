#pragma once
#include <memory>

#include "ui/facade/GameMediator.h"
#include "ui/page/UIInfo.h"

namespace eng {
class Button;
class Transform;
}  // namespace eng

namespace Kel {

struct LocalPreferenceData;
class SettingView;

// The settings window: each switch tap changes the player's preference record (the game
// data's own, not a copy) and saves it at once; the game manager hears the save and
// applies it to the sound manager and the vibration switches. The page is built at every
// opening, so its switches always start from the saved record.
class BaseSettingMediator : public GameMediator {
 public:
  static constexpr const char* NameMediator = "SettingMediator";
  static const std::shared_ptr<UIInfo>& s_view();

  explicit BaseSettingMediator(eng::GameObject* viewComponent = nullptr) : GameMediator(NameMediator, viewComponent) {}

  virtual void CloseUI();
  virtual void BgmClick();
  virtual void FxSoundClick();
  virtual void ZdClick();

  // Shows the switch's look "kg_s" when on and "kg_ns" when off; nothing without a switch.
  static void OpenClose(eng::Transform* trans, bool bl);

  bool m_vib = false;
  double m_bgS = 0;
  double m_fxS = 0;
  std::shared_ptr<LocalPreferenceData> m_localPreferenceData;
  std::shared_ptr<SettingView> view;

 protected:
  void InitData() override;
  void BindUIData() override;
  void BindUIEvent() override;

  // onClick of the button runs action on this mediator while it lives.
  void Bind(eng::Button* button, void (BaseSettingMediator::*action)());
};

}  // namespace Kel
