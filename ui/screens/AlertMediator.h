#pragma once
#include <memory>

#include "ui/facade/GameMediator.h"
#include "ui/screens/EnumAlertViewType.h"

namespace Kel::Game {

class AlertView;

// Fills the alert page for "OfflineReconnect" (network lost: one centred sure button that
// closes it) and "GameWin" (win: the sure button does nothing, cancel and close go back
// to the login page).
class AlertMediator : public GameMediator {
 public:
  static constexpr const char* NameMediator = "AlertMediator";

  explicit AlertMediator(eng::GameObject* viewComponent = nullptr) : GameMediator(NameMediator, viewComponent) {}

  std::vector<std::string> ListNotificationInterests() override;
  void HandleNotification(const std::string& name, const NotificationBody& body, const std::string& type) override;
  void ReFreshUIInfo();
  void BtnSureClick();
  void BtnCloseClick();
  EnumAlertViewType alertViewType() const { return m_EnumAlertViewType; }

  std::shared_ptr<AlertView> view;

 protected:
  void BindUIEvent() override;

 private:
  EnumAlertViewType m_EnumAlertViewType = EnumAlertViewType::KNone;
};

}  // namespace Kel::Game
