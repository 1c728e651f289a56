/*
 * Turns two notifications into what the alert page shows and how its buttons react.
 * HandleNotification stores the kind of alert and ReFreshUIInfo writes the matching texts. The
 * click handlers read the same stored kind later, so the last matching notification decides which
 * button does something. The view has to be assigned beforehand, because both the refresh and the
 * listener binding return early without it.
 */
#include "ui/screens/AlertMediator.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/constants/NotificationConstant.h"
#include "ui/facade/AppFacade.h"
#include "ui/page/UI.h"
#include "ui/page/UIManager.h"
#include "ui/screens/AlertView.h"

namespace Kel::Game {
namespace {

eng::Button* ButtonOf(const eng::Ref<eng::Image>& image) {
  return image ? image->GetComponent<eng::Button>() : nullptr;
}

void SetText(const eng::Ref<eng::Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}

}  // namespace

std::vector<std::string> AlertMediator::ListNotificationInterests() {
  return {NotificationConstant::OFFLINE_RECONNECT, NotificationConstant::GAME_WIN};
}

void AlertMediator::HandleNotification(const std::string& name, const NotificationBody&, const std::string&) {
  if (name == NotificationConstant::OFFLINE_RECONNECT) m_EnumAlertViewType = EnumAlertViewType::KOfflineReconnect;
  else if (name == NotificationConstant::GAME_WIN) m_EnumAlertViewType = EnumAlertViewType::KWin;
  // Also runs for a name that matched neither branch, and then repaints the kind already stored.
  ReFreshUIInfo();
}

void AlertMediator::ReFreshUIInfo() {
  if (!view) return;
  switch (m_EnumAlertViewType) {
    case EnumAlertViewType::KWin:
      SetText(view->m_txtTitle, "胜 利");
      SetText(view->m_txtContent, "<color=red><size=30>你赢了(＾－＾)V</size></color>");
      SetText(view->m_sureText, "敬请期待");
      SetText(view->m_cancelText, "返回登录");
      break;
    case EnumAlertViewType::KOfflineReconnect:
      SetText(view->m_txtTitle, "网 络");
      SetText(view->m_txtContent, "<color=red><size=30>网络迷路了噢！</size></color>");
      // Cancel disappears as a whole object, while for close only the image component is disabled.
      if (view->m_btnCancel) view->m_btnCancel->gameObject()->SetActive(false);
      if (view->m_btnClose) view->m_btnClose->SetEnabled(false);
      if (view->m_btnSure) {
        eng::RectTransform* rt = view->m_btnSure->rectTransform();
        // Only x changes: a button at (120, -40, 0) moves to (0, -40, 0).
        eng::Vector3 p = rt->anchoredPosition3D();
        p.x = 0;
        rt->SetAnchoredPosition3D(p);
      }
      break;
    case EnumAlertViewType::KNone:
      break;
  }
}

void AlertMediator::BindUIEvent() {
  if (!view) return;
  // The listeners hold a weak pointer, so a button doesn't keep the mediator alive and a click
  // after its end does nothing. shared_from_this requires that a shared_ptr already owns the
  // mediator.
  std::weak_ptr<AlertMediator> weak = std::static_pointer_cast<AlertMediator>(shared_from_this());
  if (eng::Button* sure = ButtonOf(view->m_btnSure))
    sure->onClick().AddListener([weak] {
      if (auto m = weak.lock()) m->BtnSureClick();
    });
  for (eng::Button* b : {ButtonOf(view->m_btnClose), ButtonOf(view->m_btnCancel)})
    if (b)
      b->onClick().AddListener([weak] {
        if (auto m = weak.lock()) m->BtnCloseClick();
      });
}

void AlertMediator::BtnSureClick() {
  if (m_EnumAlertViewType == EnumAlertViewType::KWin) return;
  UIManager::Instance().OnWindowClose(UI::s_alertView());
}

void AlertMediator::BtnCloseClick() {
  if (m_EnumAlertViewType != EnumAlertViewType::KWin) return;
  // The alert closes before the login page is requested. The callback captures nothing, so it
  // doesn't depend on this mediator still existing.
  UIManager::Instance().OnWindowClose(UI::s_alertView());
  // The login page has no description in this game: the show is refused and skipped.
  UIManager::Instance().ShowUI(
      UI::s_loginView(),
      [](eng::GameObject*) { AppFacade::Instance()->SendNotification(NotificationConstant::STOP_SOCKET_RECONNECT); },
      {}, true);
}

}  // namespace Kel::Game
