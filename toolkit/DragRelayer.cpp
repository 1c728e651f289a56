/*
 * Compares the pointer with its position at Start in each frame and destroys the object as soon as
 * the gesture is decided, with or without running the action.
 */
#include "toolkit/DragRelayer.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Engine.h"

namespace Kel {
namespace {
eng::Vector3 PointerPosition() {
  const eng::ScreenPoint p = eng::Engine::Current().input().mousePosition();
  return eng::Vector3(p.x, p.y, 0.0f);
}
}  // namespace

ENG_REGISTER(DragRelayer) {
  b.Field("Interval", &DragRelayer::Interval)
      .Field("begin", &DragRelayer::begin)
      .Field("ended", &DragRelayer::ended)
      .Field("offset", &DragRelayer::offset);
}

void DragRelayer::Start() { begin = PointerPosition(); }

void DragRelayer::Update() {
  ended = PointerPosition();
  offset = ended - begin;
  // Sideways movement is tested first, so with an Interval of 20 an offset of 25 across and 30 up
  // cancels the drag.
  if (std::abs(offset.x) > Interval) {
    eng::Object::Destroy(gameObject());
  } else if (offset.y > Interval) {
    // Taken out first: the action may destroy this component with its object at once.
    eng::GameObject* self = gameObject();
    auto action = std::move(UseItemEvent);
    UseItemEvent = nullptr;
    eng::Object::Destroy(self);
    if (action) action();
  } else if (eng::Engine::Current().input().GetMouseButtonUp(0)) {
    // Reached only while both distances are within the limit, so the release ends an undecided
    // press.
    eng::Object::Destroy(gameObject());
  }
}

}  // namespace Kel
