#include "ui/screens/UpdateView.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/facade/AppFacade.h"
#include "ui/screens/UpdateMediator.h"
#include "ui/view/ViewBinder.h"
#include "ui/view/ViewRegistry.h"

namespace Kel::Game {

KEL_REGISTER_VIEW(UpdateView);

UpdateView::UpdateView() {
  vb_ = eng::Ref<ViewBinder>(ViewBinder::Create(AB_NAME, VIEW_NAME));
  if (ViewBinder* binder = vb_.get()) obj_ = eng::Ref<eng::GameObject>(binder->gameObject());
}

void UpdateView::BindUI() {
  eng::GameObject* root = gameObject();
  auto rect = [root](const char* path) { return eng::Ref<eng::RectTransform>(FindUI<eng::RectTransform>(root, path)); };
  m_bg = eng::Ref<eng::Image>(FindUI<eng::Image>(root, "bg"));
  m_top = rect("top");
  m_bottom = rect("bottom");
  m_left = rect("left");
  m_right = rect("right");
  m_topLeft = rect("topLeft");
  m_topRight = rect("topRight");
  m_bottomLeft = rect("bottomLeft");
  m_bottomRight = rect("bottomRight");
  m_center = rect("center");
  m_img_fr = eng::Ref<eng::Image>(FindUI<eng::Image>(root, "center/img_fr"));
  m_img_fr_light = eng::Ref<eng::Image>(FindUI<eng::Image>(root, "center/img_fr/img_fr_light"));
  m_img_loading = eng::Ref<eng::Image>(FindUI<eng::Image>(root, "center/img_fr/img_loading"));
  m_txt_jd = eng::Ref<eng::Text>(FindUI<eng::Text>(root, "center/img_fr/txt_jd"));
}

void UpdateView::Start() {
  BindUI();
  auto mediator = std::make_shared<UpdateMediator>(gameObject());
  mediator->view = std::static_pointer_cast<UpdateView>(shared_from_this());
  AppFacade::Instance()->RegisterMediator(mediator);
  mediator->BindViewBinder(vb());
}

}  // namespace Kel::Game
