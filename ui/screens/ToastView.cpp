#include "ui/screens/ToastView.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/facade/AppFacade.h"
#include "ui/screens/ToastMediator.h"
#include "ui/view/ViewBinder.h"
#include "ui/view/ViewRegistry.h"

namespace Kel::Game {

KEL_REGISTER_VIEW(ToastView);

ToastView::ToastView() {
  vb_ = eng::Ref<ViewBinder>(ViewBinder::Create(AB_NAME, VIEW_NAME));
  if (ViewBinder* binder = vb_.get()) obj_ = eng::Ref<eng::GameObject>(binder->gameObject());
}

void ToastView::BindUI() {
  m_bgImg = eng::Ref<eng::Image>(FindUI<eng::Image>(gameObject(), "bgImg"));
  m_tipText = eng::Ref<eng::Text>(FindUI<eng::Text>(gameObject(), "bgImg/tipText"));
}

void ToastView::Start() {
  BindUI();
  auto mediator = std::make_shared<ToastMediator>(gameObject());
  mediator->view = std::static_pointer_cast<ToastView>(shared_from_this());
  AppFacade::Instance()->RegisterMediator(mediator);
  mediator->BindViewBinder(vb());
}

}  // namespace Kel::Game
