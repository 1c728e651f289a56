#pragma once
#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/events/BusCallback.h"
#include "engine/object/Ref.h"
#include "screens/utils/PageListeners.h"
#include "ui/facade/GameMediator.h"
#include "ui/page/UIInfo.h"

namespace eng {
class Animator;
}

namespace Kel {

class IdoView;

// The idle world screen: keeps the gold, wood and stone current, opens the settings, goes
// back to making, and ends the first-box guide when a box has been opened (the making
// button's animation stays off until then).
class IdoMediator : public GameMediator {
 public:
  static constexpr const char* NameMediator = "IdoMediator";
  static constexpr const char* GUIDE_BOX = "idoClickBox";
  static const std::shared_ptr<UIInfo>& s_view();

  explicit IdoMediator(eng::GameObject* viewComponent = nullptr) : GameMediator(NameMediator, viewComponent) {}

  // The payload is the EMaterialsType that changed.
  void MaterialChangeNotify(const std::any& data);
  void OpenRewardBox(const std::any& data);
  void OnClickShowMakerTips();
  void OnClickSet();

  void WinClose() override;

  eng::Ref<eng::Animator> m_diyAnimator;
  std::shared_ptr<IdoView> view;

 protected:
  void InitData() override;
  void BindUIData() override;
  void BindUIEvent() override;

 private:
  std::weak_ptr<IdoMediator> Weak();
  PageListeners m_handlers;
};

}  // namespace Kel
