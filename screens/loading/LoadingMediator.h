#pragma once
#include <functional>
#include <memory>
#include <string>

#include "pkg/tween/Tween.h"
#include "ui/facade/GameMediator.h"
#include "ui/page/UIInfo.h"

namespace Kel {

class LoadingView;

// The loading screen over the start of the game. Its bar moves on its own by time (to a
// point between 0.5 and 0.7 in 3 s, then between 0.85 and 0.95 in 2 s); closing fills it to
// the end, so that the screen stays at least 2 s in all (a quarter second once that has
// passed), and then runs the closing action. Static entry points: callers need no
// reference to the screen.
class LoadingMediator : public GameMediator {
 public:
  static constexpr const char* NameMediator = "LoadingMediator";
  static const std::shared_ptr<UIInfo>& s_view();
  // The loading screen that is open, or null.
  static std::shared_ptr<LoadingMediator> s_loading();
  static const std::function<void()>& s_callback();

  // Shows the page unless it is open already (then the stored action is kept).
  static void OpenLoading();
  // While open: keeps the action (replacing one stored before) and finishes; else runs it.
  static void CloseLoading(std::function<void()> onComplete);
  static void PreloadResource(const std::string& resPath, const std::string& resName,
                              std::function<void()> onComplete);
  // The class-wide state back at its start.
  static void ResetForTests();

  explicit LoadingMediator(eng::GameObject* viewComponent = nullptr) : GameMediator(NameMediator, viewComponent) {}

  void UpdatePorgress(float progress);
  float progress() const;
  void KillTween();
  void FinishLoading();

  void WinFocus() override;
  void WinClose() override;

  float m_showTime = 0;
  float m_showDuration = 2;
  std::shared_ptr<LoadingView> view;
  pkg::tween::TweenPtr m_tween;

 protected:
  void InitData() override { Open(); }
  void BindUIData() override;

 private:
  void Open();
  pkg::tween::TweenPtr FillTo(float target, float duration);
};

}  // namespace Kel
