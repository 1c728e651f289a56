/*
 * Merges mouse and touch into one pointer by polling the current engine's input on each call; the
 * only state kept here is the installed UI hit test. The phase queries accept either source on any
 * platform, while the UI test and the position choose their source by platform.
 */
#include "core/input/GameInputManager.h"

#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/time/Engine.h"

namespace Kel {

namespace {
eng::Input& In() { return eng::Engine::Current().input(); }
bool OnPhone() { return eng::Engine::Current().platform().isMobilePlatform(); }
}  // namespace

bool GameInputManager::IsTouchBegin() {
  if (In().GetMouseButtonDown(0)) return true;
  return In().touchCount() > 0 && In().GetTouch(0).phase == eng::TouchPhase::Began;
}

bool GameInputManager::IsTouchMoveing() {
  if (In().GetMouseButton(0)) return true;
  return In().touchCount() > 0 && In().GetTouch(0).phase == eng::TouchPhase::Moved;
}

bool GameInputManager::IsTouchEnd() {
  if (In().GetMouseButtonUp(0)) return true;
  return In().touchCount() > 0 && In().GetTouch(0).phase == eng::TouchPhase::Ended;
}

bool GameInputManager::IsClickTouch() {
  if (In().GetMouseButtonUp(0)) return true;
  // Exactly one touch is required, so lifting the first finger while a second is still down does
  // not count as a click by this test.
  return In().touchCount() == 1 && In().GetTouch(0).phase == eng::TouchPhase::Ended;
}

bool GameInputManager::IsTouchedUI() {
  const UIHitTest& test = uiHitTest();
  // Calling an empty std::function would throw, so a missing hit test is answered here.
  if (!test) return false;
  if (!OnPhone()) return test(-1);
  // GetTouch(0) needs a touch to exist; with no finger there is nothing that could be over the UI.
  if (In().touchCount() == 0) return false;
  return test(In().GetTouch(0).fingerId);
}

eng::Vector3 GameInputManager::TouchPostion() {
  if (OnPhone() && In().touchCount() > 0) {
    const eng::ScreenPoint p = In().GetTouch(0).position;
    return {p.x, p.y, 0.0f};
  }
  const eng::ScreenPoint p = In().mousePosition();
  return {p.x, p.y, 0.0f};
}

float GameInputManager::GetAxisX() { return In().GetAxis("Mouse X"); }
float GameInputManager::GetAxisY() { return In().GetAxis("Mouse Y"); }

}  // namespace Kel
