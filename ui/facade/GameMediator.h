#pragma once
#include <string>

#include "ui/facade/Mediator.h"

namespace Kel {

class ViewBinder;

// The base of every screen mediator. Registration runs InitData, BindUIData and
// BindUIEvent (in that order); the page's binder then drives Start, the per-frame calls
// (only with IsOpenUpdate), OpenAniEnd, WinFocus (every show), WinClose (possibly twice
// for one close: every override must be safe to run again) and PrewarmComplete.
class GameMediator : public Mediator {
 public:
  GameMediator() : Mediator(NAME) {}
  explicit GameMediator(const std::string& mediatorName) : Mediator(mediatorName.empty() ? NAME : mediatorName) {}
  GameMediator(const std::string& mediatorName, eng::GameObject* viewComponent)
      : Mediator(mediatorName.empty() ? NAME : mediatorName, viewComponent) {}

  bool IsOpenUpdate = false;

  void OnRegister() override;
  void OnRemove() override;
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void Start() {}
  virtual void OpenAniEnd() {}
  virtual void WinFocus() {}
  virtual void WinClose() {}
  virtual void PrewarmComplete() {}

  // Sets the binder's callbacks to this mediator's hooks: the per-frame ones only with
  // IsOpenUpdate (replacing what the binder held), the page ones always. The callbacks
  // hold the mediator weakly: once it is gone they do nothing.
  void BindViewBinder(ViewBinder* binder);

 protected:
  virtual void InitData() {}
  virtual void BindUIEvent() {}
  virtual void BindUIData() {}
};

}  // namespace Kel
