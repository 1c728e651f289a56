/*
 * Runs a screen mediator's setup on registration and connects its virtual hooks to the callbacks
 * of a page's binder.
 */
#include "ui/facade/GameMediator.h"

#include "core/log/Log.h"
#include "ui/view/ViewBinder.h"

namespace Kel {

void GameMediator::OnRegister() {
  Log::Info("OnRegister GameMediator:" + MediatorName());
  InitData();
  BindUIData();
  BindUIEvent();
}

void GameMediator::OnRemove() { Log::Info("Remove GameMediator:" + MediatorName()); }

void GameMediator::BindViewBinder(ViewBinder* binder) {
  if (!binder) return;
  // The mediator must already be owned by a shared_ptr here, or shared_from_this throws.
  std::weak_ptr<GameMediator> weak = std::static_pointer_cast<GameMediator>(shared_from_this());
  auto hook = [weak](void (GameMediator::*method)()) {
    return [weak, method] {
      // The locked pointer keeps the mediator alive during the hook, and the call through the
      // member pointer still reaches the derived override.
      if (auto m = weak.lock()) ((*m).*method)();
    };
  };
  // The flag is read at binding time, so setting it later changes nothing until the next bind.
  if (IsOpenUpdate) {
    binder->fixedUpdateCallback = hook(&GameMediator::FixedUpdate);
    binder->lateUpdateCallback = hook(&GameMediator::LateUpdate);
    binder->updateCallback = hook(&GameMediator::Update);
  }
  binder->startCallback = hook(&GameMediator::Start);
  binder->openAniEndCallback = hook(&GameMediator::OpenAniEnd);
  binder->onWinFocusCallback = hook(&GameMediator::WinFocus);
  binder->onWinCloseCallback = hook(&GameMediator::WinClose);
  binder->onPrewarmCallback = hook(&GameMediator::PrewarmComplete);
}

}  // namespace Kel
