#pragma once
#include <memory>
#include <string>

#include "engine/object/Ref.h"
#include "ui/facade/AppFacade.h"
#include "ui/view/GameView.h"
#include "ui/view/ViewBinder.h"

namespace Kel {

// How every game screen's view is built. Construction loads the view's template
// (AB_NAME, VIEW_NAME; the page description's own asset name is not used) and keeps the
// instance and its binder. Start, which the page manager calls once it has stored the page
// data, runs UIFinder: the elements are found by path (BindUI; a missing one is logged and
// left empty), then the screen's mediator is made over the page object, given this view,
// registered with the facade (its InitData, BindUIData and BindUIEvent run), and wired to
// the binder's page callbacks (per-frame ones only with IsOpenUpdate).
//
// View derives as class LoadingView : public GamePageView<LoadingView, LoadingMediator>;
// the mediator has a constructor taking the page object and a field
// std::shared_ptr<View> view.
template <class View, class Mediator>
class GamePageView : public GameView {
 public:
  void Start() override { UIFinder(); }

  std::shared_ptr<Mediator> mediator() const { return mediator_.lock(); }

 protected:
  GamePageView() {
    if (ViewBinder* binder = ViewBinder::Create(View::AB_NAME, View::VIEW_NAME)) {
      vb_ = eng::Ref<ViewBinder>(binder);
      obj_ = eng::Ref<eng::GameObject>(binder->gameObject());
    }
  }

  void UIFinder() {
    BindUI();
    auto created = std::make_shared<Mediator>(gameObject());
    created->view = std::static_pointer_cast<View>(shared_from_this());
    mediator_ = created;
    if (AppFacade* facade = AppFacade::Instance()) facade->RegisterMediator(created);
    created->BindViewBinder(vb());
  }

  // field = the T on the element at path, or empty (logged).
  template <class T>
  void Find(eng::Ref<T>& field, const std::string& path) {
    field = eng::Ref<T>(FindUI<T>(gameObject(), path));
  }

 private:
  std::weak_ptr<Mediator> mediator_;
};

}  // namespace Kel
