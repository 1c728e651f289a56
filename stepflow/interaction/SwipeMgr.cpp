/*
 * Turns pointer movement into swipe reports by comparing two stored points. Despite their names,
 * fingerUpPos holds the start of the current stretch and m_fingerDownPos the latest position.
 * Update fills them from touches on mobile platforms and from the mouse elsewhere, then calls
 * CheckSwipe, which reports through swipeAction.
 */
#include "stepflow/interaction/SwipeMgr.h"

#include <cmath>

#include "core/input/GameInputManager.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/time/Engine.h"

namespace Kel {

ENG_REGISTER(SwipeMgr) {
  b.Field("detectSwipeOnlyAfterRelease", &SwipeMgr::detectSwipeOnlyAfterRelease).Field("threshold", &SwipeMgr::threshold);
}

void SwipeMgr::Update() {
  eng::Engine& engine = eng::Engine::Current();
  eng::Input& input = engine.input();
  if (engine.platform().isMobilePlatform()) {
    for (int i = 0; i < input.touchCount(); ++i) {
      const eng::Touch t = input.GetTouch(i);
      const eng::Vector2 p(t.position.x, t.position.y);
      switch (t.phase) {
        case eng::TouchPhase::Began:
          fingerUpPos = p;
          m_fingerDownPos = p;
          break;
        case eng::TouchPhase::Moved:
          // With detectSwipeOnlyAfterRelease set, moves are ignored and the whole distance is
          // judged once, at release.
          if (!detectSwipeOnlyAfterRelease) {
            m_fingerDownPos = p;
            CheckSwipe();
          }
          break;
        case eng::TouchPhase::Ended:
          m_fingerDownPos = p;
          CheckSwipe();
          break;
        default: break;
      }
    }
    return;
  }
  const eng::ScreenPoint mouse = input.mousePosition();
  const eng::Vector2 p(mouse.x, mouse.y);
  if (GameInputManager::IsTouchBegin()) {
    fingerUpPos = p;
    m_fingerDownPos = p;
  }
  if (GameInputManager::IsTouchMoveing() && !GameInputManager::IsTouchedUI() && !detectSwipeOnlyAfterRelease) {
    m_fingerDownPos = p;
    CheckSwipe();
  }
  if (GameInputManager::IsTouchEnd()) {
    m_fingerDownPos = p;
    CheckSwipe();
  }
}

// With a threshold of 20, going from (100, 100) to (130, 110) gives dh = 30 and dv = 10, so kRight
// is reported with 30. The start then moves to (130, 110), so one long drag can report several
// times. An exact diagonal (dh equal to dv) reports nothing and keeps the start.
void SwipeMgr::CheckSwipe() {
  const float dv = std::fabs(m_fingerDownPos.y - fingerUpPos.y);
  const float dh = std::fabs(m_fingerDownPos.x - fingerUpPos.x);
  if (dv > threshold && dv > dh) {
    const ESwipeDir dir = m_fingerDownPos.y > fingerUpPos.y ? ESwipeDir::kUp : ESwipeDir::kDown;
    if (swipeAction) swipeAction(dir, dv);
    fingerUpPos = m_fingerDownPos;
  } else if (dh > threshold && dh > dv) {
    const ESwipeDir dir = m_fingerDownPos.x > fingerUpPos.x ? ESwipeDir::kRight : ESwipeDir::kLeft;
    if (swipeAction) swipeAction(dir, dh);
    fingerUpPos = m_fingerDownPos;
  }
}

}  // namespace Kel
