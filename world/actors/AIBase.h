#pragma once
#include "core/fsm/FSMMachine.h"

namespace Kel {

// The state machine of an actor A (attributes D, states keyed by E), owned by the actor.
template <class A, class D, class E>
class AIBase : public FSMMachine<A*, E> {
 public:
  explicit AIBase(A* actor) : FSMMachine<A*, E>(actor) {}
};

}  // namespace Kel
