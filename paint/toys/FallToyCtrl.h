#pragma once
#include <any>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/object/TypeRegistry.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UIEvent.h"

namespace Kel {

// The hand of the end scene and of squeezing: names its key points and turns the events
// of its animation clips ("ThrowToy" with a float, "HitToy" with an integer) into events
// that steps listen to.
class FallToyCtrl : public eng::Behaviour {
  ENG_TYPE(FallToyCtrl, eng::Behaviour)

 public:
  eng::Ref<eng::Transform> ToyPos;  // a held toy follows it
  eng::Ref<eng::Transform> leftPullPoint;
  eng::Ref<eng::Transform> rightPullPoint;
  std::vector<eng::Ref<eng::Transform>> TakePoints;  // one per toy model
  eng::Ref<eng::Transform> Fixator;
  eng::UIEvent<float> ThrowEvent;  // the throw releases the toy
  eng::UIEvent<int> HitEvent;

  void ThrowToy(float value) { ThrowEvent.Invoke(value); }
  void HitToy(int value) { HitEvent.Invoke(value); }

  // The same, called by a clip's event (or a message holding the number).
  void ThrowToyByEvent(const std::any& event);
  void HitToyByEvent(const std::any& event);
};

}  // namespace Kel
