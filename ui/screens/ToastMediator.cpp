#include "ui/screens/ToastMediator.h"

#include "core/log/Log.h"
#include "engine/ui/Text.h"
#include "ui/constants/NotificationConstant.h"
#include "ui/page/UI.h"
#include "ui/page/UIManager.h"
#include "ui/screens/ToastView.h"

namespace Kel::Game {

std::vector<std::string> ToastMediator::ListNotificationInterests() { return {NotificationConstant::TOAST_NOTI}; }

void ToastMediator::HandleNotification(const std::string& name, const NotificationBody& body, const std::string&) {
  if (name != NotificationConstant::TOAST_NOTI) return;
  const auto* attr = std::any_cast<ToastAttr>(&body);
  if (!attr) {
    Log::Error("ToastMediator: the toast needs a ToastAttr body");
    return;
  }
  m_toastAtt = *attr;
  if (view && view->m_tipText) view->m_tipText->SetText(m_toastAtt.text);
  // The replaced toast's close must not cut the new one short.
  m_closeTimer.Cancel();
  QvTimer::In(m_toastAtt.showTime,
              QvTimer::Callback("CloseToast", [] { UIManager::Instance().OnWindowClose(UI::s_toastView()); }),
              &m_closeTimer);
}

void ToastMediator::OnRemove() {
  // A page built later must not be closed by this page's pending timer.
  m_closeTimer.Cancel();
  GameMediator::OnRemove();
}

}  // namespace Kel::Game
