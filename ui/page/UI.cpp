/*
 * Builds each page description on first use and returns the same object from then on, which
 * matters because UIManager compares descriptions by pointer.
 */
#include "ui/page/UI.h"

namespace Kel {

const std::shared_ptr<UIInfo>& UI::s_updateInfo() {
  static const auto info = std::make_shared<UIInfo>("Update", "updateView", "Game.UpdateView", s_fullWindow);
  return info;
}

const std::shared_ptr<UIInfo>& UI::s_toastView() {
  static const auto info = std::make_shared<UIInfo>("Alert", "toastView", "Game.ToastView", s_popWin);
  return info;
}

const std::shared_ptr<UIInfo>& UI::s_alertView() {
  // kOnlyShow puts a mask behind the alert without a button, so touching it does not close the
  // page.
  static const auto info = std::make_shared<UIInfo>("Toast", "alertView", "Game.AlertView", s_popWin, false, false,
                                                    EnumMaskStatus::kOnlyShow);
  return info;
}

const std::shared_ptr<UIInfo>& UI::s_loginView() {
  static const auto info = std::make_shared<UIInfo>();
  return info;
}

}  // namespace Kel
