#include "ui/screens/UpdateMediator.h"

#include "ui/page/UI.h"
#include "ui/screens/UpdateView.h"

namespace Kel::Game {

void UpdateMediator::BindUIData() {
  if (!view) return;
  BaseBindUIEvent(view->m_img_fr_light.get(), view->m_txt_jd.get(), UI::s_loginView(), nullptr);
}

}  // namespace Kel::Game
