#pragma once
#include <memory>

#include "core/timer/QvTimer.h"
#include "ui/facade/GameMediator.h"
#include "ui/screens/ToastAttr.h"

namespace Kel::Game {

class ToastView;

// Shows the text of each "ToasetNoti" (body: a ToastAttr) and closes the toast page
// showTime seconds after it. A newer toast replaces the text and the pending close.
class ToastMediator : public GameMediator {
 public:
  static constexpr const char* NameMediator = "ToastMediator";

  explicit ToastMediator(eng::GameObject* viewComponent = nullptr) : GameMediator(NameMediator, viewComponent) {}

  std::vector<std::string> ListNotificationInterests() override;
  void HandleNotification(const std::string& name, const NotificationBody& body, const std::string& type) override;
  void OnRemove() override;

  ToastAttr m_toastAtt;
  std::shared_ptr<ToastView> view;

 private:
  QvTimer::Handle m_closeTimer;
};

}  // namespace Kel::Game
