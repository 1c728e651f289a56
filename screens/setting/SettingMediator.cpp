#include "screens/setting/SettingMediator.h"

#include "core/log/Log.h"
#include "engine/ui/Button.h"
#include "screens/setting/SettingView.h"
#include "ui/page/UIManager.h"

namespace Kel {

namespace {

std::shared_ptr<UIInfo>& TestPanel() {
  static std::shared_ptr<UIInfo> page;
  return page;
}

}  // namespace

void SettingMediator::SetTestPanel(std::shared_ptr<UIInfo> page) { TestPanel() = std::move(page); }

const std::shared_ptr<UIInfo>& SettingMediator::testPanel() { return TestPanel(); }

void SettingMediator::BindUIEvent() {
  BaseSettingMediator::BindUIEvent();
  if (!view || !view->m_btn_gm) return;
  std::weak_ptr<SettingMediator> weak = std::static_pointer_cast<SettingMediator>(shared_from_this());
  view->m_btn_gm->onClick().AddListener([weak] {
    if (auto self = weak.lock()) self->OnGM();
  });
}

void SettingMediator::OnGM() {
  if (!TestPanel()) {
    Log::Info("SettingMediator: the test panel is not part of the game yet");
    return;
  }
  UIManager::Instance().ShowUI(TestPanel(), {}, {}, true);
}

}  // namespace Kel
