/*
 * Adds a button that opens the test panel to the base's settings window. The panel is a
 * replaceable class-wide page, which OnGM reads at each tap, so a change made while the window is
 * open still counts.
 */
#include "screens/setting/SettingMediator.h"

#include "engine/ui/Button.h"
#include "screens/gamemanager/BaseGameManagerMediator.h"
#include "screens/setting/SettingView.h"
#include "ui/page/UIManager.h"

namespace Kel {

namespace {

// The game's own test panel unless a stand-in is given.
std::shared_ptr<UIInfo>& TestPanel() {
  static std::shared_ptr<UIInfo> page = BaseGameManagerMediator::s_view();
  return page;
}

}  // namespace

void SettingMediator::SetTestPanel(std::shared_ptr<UIInfo> page) {
  // A null page restores the game's own panel, so the slot is not emptied by it.
  TestPanel() = page ? std::move(page) : BaseGameManagerMediator::s_view();
}

const std::shared_ptr<UIInfo>& SettingMediator::testPanel() { return TestPanel(); }

void SettingMediator::BindUIEvent() {
  // The base wires the close button and the switches; without this call they would not react.
  BaseSettingMediator::BindUIEvent();
  if (!view || !view->m_btn_gm) return;
  std::weak_ptr<SettingMediator> weak = std::static_pointer_cast<SettingMediator>(shared_from_this());
  view->m_btn_gm->onClick().AddListener([weak] {
    if (auto self = weak.lock()) self->OnGM();
  });
}

void SettingMediator::OnGM() { UIManager::Instance().ShowUI(TestPanel(), {}, {}, true); }

}  // namespace Kel
