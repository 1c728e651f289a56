#pragma once
#include <memory>
#include <string>
#include <vector>

#include "pkg/tween/Tween.h"
#include "pkg/tween/TweenSettings.h"

namespace pkg::tween {

// The running tweens of one engine (an engine service) and the frame hooks that advance
// them: after the behaviours' updates, after their late updates, and in each physics step.
// Reached through Tweens.
class TweenManager {
 public:
  TweenManager();  // joins the current engine's frame
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  static TweenManager& Current();
  static TweenManager* Find();

  TweenSettings settings;

  // Gives a new tween the default settings and starts updating it.
  void Register(const TweenPtr& tween);
  void Update(UpdateType type, float scaledDelta, float unscaledDelta);

  std::vector<TweenPtr> Active() const;
  // Tweens killed or moved into a sequence leave the list at the next pass.
  void NoteKilled() { dirty_ = true; }

 private:
  void Compact();

  std::vector<TweenPtr> tweens_;
  bool dirty_ = false;
  int depth_ = 0;  // passes running (a callback may run a manual update)
};

}  // namespace pkg::tween
