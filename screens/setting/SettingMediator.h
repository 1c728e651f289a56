#pragma once
#include <memory>

#include "screens/setting/BaseSettingMediator.h"

namespace Kel {

// The game's settings window: the base's switches, and the title's door to the test panel.
class SettingMediator : public BaseSettingMediator {
 public:
  // The page the title's door opens: the game's test panel, or a stand-in (none puts the
  // game's panel back).
  static void SetTestPanel(std::shared_ptr<UIInfo> page);
  static const std::shared_ptr<UIInfo>& testPanel();

  explicit SettingMediator(eng::GameObject* viewComponent = nullptr) : BaseSettingMediator(viewComponent) {}

  void OnGM();

 protected:
  void BindUIEvent() override;
};

}  // namespace Kel
