/*
 * Moves the loading bar by tweens and runs a caller's action once the page has closed. Two
 * class-wide statics link the static entry points to the screen: a weak pointer to the open
 * instance and one stored action. OpenLoading shows the page, whose Open registers the instance
 * and starts two chained tweens. CloseLoading stores the action, and FinishLoading swaps the
 * running tween for a fill to 1 whose completion closes the page. WinClose then unregisters the
 * instance and runs the action.
 */
#include "screens/loading/LoadingMediator.h"

#include "content/bundles/AssetBundleManager.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Engine.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "pkg/tween/Tweens.h"
#include "screens/loading/LoadingView.h"
#include "ui/page/UI.h"
#include "ui/page/UIManager.h"

namespace Kel {

namespace {

// Held weakly, so this static does not keep a closed page's mediator alive; lock() gives null once
// it is gone.
std::weak_ptr<LoadingMediator>& OpenScreen() {
  static std::weak_ptr<LoadingMediator> open;
  return open;
}

std::function<void()>& StoredAction() {
  static std::function<void()> action;
  return action;
}

}  // namespace

const std::shared_ptr<UIInfo>& LoadingMediator::s_view() {
  static const auto info = std::make_shared<UIInfo>("Loading", "loadingView", LoadingView::kFullTypeName, UI::s_loading,
                                                    false, false, EnumMaskStatus::kNone);
  return info;
}

std::shared_ptr<LoadingMediator> LoadingMediator::s_loading() { return OpenScreen().lock(); }

const std::function<void()>& LoadingMediator::s_callback() { return StoredAction(); }

void LoadingMediator::ResetForTests() {
  OpenScreen().reset();
  StoredAction() = nullptr;
}

void LoadingMediator::OpenLoading() {
  // GameStart::Update calls this every frame, so an open screen must return here before the stored
  // action is cleared.
  if (s_loading()) return;
  StoredAction() = nullptr;
  UIManager::Instance().ShowUI(s_view(), {}, {}, true);
}

void LoadingMediator::CloseLoading(std::function<void()> onComplete) {
  if (std::shared_ptr<LoadingMediator> loading = s_loading()) {
    // Stored before the finish starts, because WinClose picks it up from here when the page
    // closes.
    StoredAction() = std::move(onComplete);
    loading->FinishLoading();
    return;
  }
  if (onComplete) onComplete();
}

void LoadingMediator::PreloadResource(const std::string& resPath, const std::string& resName,
                                      std::function<void()> onComplete) {
  AssetBundleManager::LoadResourceAsync(resPath, resName, eng::Object::StaticType(),
                                        [onComplete = std::move(onComplete)](const std::string&, const std::string&) {
                                          if (onComplete) onComplete();
                                        });
}

void LoadingMediator::UpdatePorgress(float value) {
  if (view && view->m_img_fr) view->m_img_fr->SetFillAmount(value);
}

float LoadingMediator::progress() const { return view && view->m_img_fr ? view->m_img_fr->fillAmount() : 0.0f; }

void LoadingMediator::KillTween() {
  if (m_tween) m_tween->Kill(false);
  m_tween = nullptr;
}

// The getter reads the bar's present fill, so a new tween goes on from where the last one stopped.
// The lambdas hold the mediator weakly: it owns the tween through m_tween, and a strong capture
// would make a cycle.
pkg::tween::TweenPtr LoadingMediator::FillTo(float target, float duration) {
  std::weak_ptr<LoadingMediator> weak = std::static_pointer_cast<LoadingMediator>(shared_from_this());
  auto tween = pkg::tween::Tweens::To<float>(
      [weak] {
        auto self = weak.lock();
        return self ? self->progress() : 0.0f;
      },
      [weak](const float& value) {
        if (auto self = weak.lock()) self->UpdatePorgress(value);
      },
      target, duration);
  if (view && view->m_img_fr) tween->SetLink(view->m_img_fr.get());
  return tween;
}

void LoadingMediator::Open() {
  OpenScreen() = std::static_pointer_cast<LoadingMediator>(shared_from_this());
  m_showTime = eng::Time::time();
  KillTween();
  UpdatePorgress(0.1f);
  // The two ranges do not overlap, so the bar cannot move back: with 0.6 and 0.9 it goes from 0.1
  // to 0.6, then to 0.9, and waits there for FinishLoading.
  eng::Random& random = eng::Engine::Current().random();
  const float first = random.Range(0.5f, 0.7f);
  const float second = random.Range(0.85f, 0.95f);
  std::weak_ptr<LoadingMediator> weak = std::static_pointer_cast<LoadingMediator>(shared_from_this());
  m_tween = FillTo(first, 3.0f);
  m_tween->OnComplete([weak, second] {
    auto self = weak.lock();
    if (!self) return;
    self->KillTween();
    self->m_tween = self->FillTo(second, 2.0f);
  });
}

void LoadingMediator::BindUIData() {
  if (!view) return;
  if (view->m_img_logo_gp) view->m_img_logo_gp->gameObject()->SetActive(true);
  if (view->m_img_logo_ios) view->m_img_logo_ios->gameObject()->SetActive(false);
}

void LoadingMediator::FinishLoading() {
  KillTween();
  // The time left of the minimum showing, with a floor of 0.25 s: shown at 10 and finished at 10.5
  // gives 10 + 2 - 10.5 = 1.5 s; finished at 13 gives -1, raised to 0.25 s.
  const float duration = std::max(m_showTime + m_showDuration - eng::Time::time(), 0.25f);
  m_tween = FillTo(1.0f, duration);
  m_tween->OnComplete([] { UIManager::Instance().CloseUI(s_view()); });
}

void LoadingMediator::WinFocus() {
  // A kept page shown again after it closed starts over, bar and clock.
  if (s_loading().get() != this) Open();
}

void LoadingMediator::WinClose() {
  KillTween();
  if (s_loading().get() == this) OpenScreen().reset();
  // Taken out and cleared before it runs, so an action that opens or closes the loading screen
  // again finds an empty slot and its own new action is not wiped afterwards.
  std::function<void()> action = std::move(StoredAction());
  StoredAction() = nullptr;
  if (action) action();
}

}  // namespace Kel
