/*
 * Builds the alert page from its bundle and connects it to its mediator. The constructor creates
 * the binder and takes the page object from it; Start then looks up the controls and hands the
 * view to a new AlertMediator. From there the mediator reads the public fields directly to set
 * texts and attach clicks.
 */
#include "ui/screens/AlertView.h"

#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/facade/AppFacade.h"
#include "ui/screens/AlertMediator.h"
#include "ui/view/ViewBinder.h"
#include "ui/view/ViewRegistry.h"

namespace Kel::Game {

KEL_REGISTER_VIEW(AlertView);

// If no binder could be created, obj_ is left as it was.
AlertView::AlertView() {
  vb_ = eng::Ref<ViewBinder>(ViewBinder::Create(AB_NAME, VIEW_NAME));
  if (ViewBinder* binder = vb_.get()) obj_ = eng::Ref<eng::GameObject>(binder->gameObject());
}

void AlertView::BindUI() {
  // Paths are relative to the page root, so renaming or moving an object in the page layout
  // requires the same change here.
  eng::GameObject* root = gameObject();
  m_alpha = eng::Ref<eng::Image>(FindUI<eng::Image>(root, "alpha"));
  m_imgBg = eng::Ref<eng::Image>(FindUI<eng::Image>(root, "imgBg"));
  m_btnClose = eng::Ref<eng::Image>(FindUI<eng::Image>(root, "btnClose"));
  m_goBg = eng::Ref<eng::RectTransform>(FindUI<eng::RectTransform>(root, "goBg"));
  m_horizontal = eng::Ref<eng::HorizontalLayoutGroup>(FindUI<eng::HorizontalLayoutGroup>(root, "goBg/horizontal"));
  m_btnSure = eng::Ref<eng::Image>(FindUI<eng::Image>(root, "goBg/horizontal/btnSure"));
  m_sureText = eng::Ref<eng::Text>(FindUI<eng::Text>(root, "goBg/horizontal/btnSure/sureText"));
  m_btnCancel = eng::Ref<eng::Image>(FindUI<eng::Image>(root, "goBg/horizontal/btnCancel"));
  m_cancelText = eng::Ref<eng::Text>(FindUI<eng::Text>(root, "goBg/horizontal/btnCancel/cancelText"));
  m_txtTitle = eng::Ref<eng::Text>(FindUI<eng::Text>(root, "goBg/txtTitle"));
  m_txtContent = eng::Ref<eng::Text>(FindUI<eng::Text>(root, "goBg/txtContent"));
}

void AlertView::Start() {
  // The controls are looked up first because the mediator reads these fields when it refreshes or
  // binds events.
  BindUI();
  auto mediator = std::make_shared<AlertMediator>(gameObject());
  // The view is set before registration, so a notification arriving from then on finds it. The
  // mediator holds it by shared_ptr and so keeps it alive.
  mediator->view = std::static_pointer_cast<AlertView>(shared_from_this());
  AppFacade::Instance()->RegisterMediator(mediator);
  mediator->BindViewBinder(vb());
}

}  // namespace Kel::Game
