/*
 * Binds the event names ThrowToy and HitToy to handlers that unpack a number from the event and
 * pass it to the method that notifies the listeners.
 */
#include "paint/toys/FallToyCtrl.h"

#include "engine/anim/AnimationEvent.h"

namespace Kel {

ENG_REGISTER(FallToyCtrl) {
  b.Field("ToyPos", &FallToyCtrl::ToyPos)
      .Field("leftPullPoint", &FallToyCtrl::leftPullPoint)
      .Field("rightPullPoint", &FallToyCtrl::rightPullPoint)
      .Field("TakePoints", &FallToyCtrl::TakePoints)
      .Field("Fixator", &FallToyCtrl::Fixator)
      .Method("ThrowToy", &FallToyCtrl::ThrowToyByEvent)
      .Method("HitToy", &FallToyCtrl::HitToyByEvent);
}

void FallToyCtrl::ThrowToyByEvent(const std::any& event) {
  // The pointer form of any_cast gives null on another type instead of throwing, and the match is
  // exact: a message holding the int 2 throws with 0.
  if (const auto* clipEvent = std::any_cast<eng::AnimationEvent>(&event)) ThrowToy(clipEvent->floatParameter);
  else if (const auto* value = std::any_cast<float>(&event)) ThrowToy(*value);
  else ThrowToy(0);
}

void FallToyCtrl::HitToyByEvent(const std::any& event) {
  if (const auto* clipEvent = std::any_cast<eng::AnimationEvent>(&event)) HitToy(clipEvent->intParameter);
  else if (const auto* value = std::any_cast<int>(&event)) HitToy(*value);
  else HitToy(0);
}

}  // namespace Kel
