/*
 * Runs an event's bound calls by looking up each method by name on its target's type, then the
 * listeners added by code.
 */
#include "engine/scene/SceneEvent.h"

#include "engine/console/Console.h"

void eng::StructTraits<eng::SceneEventCall>::Describe(eng::TypeBuilder<eng::SceneEventCall>& b) {
  b.Field("target", &eng::SceneEventCall::target).Field("method", &eng::SceneEventCall::method);
}

void eng::StructTraits<eng::SceneEvent>::Describe(eng::TypeBuilder<eng::SceneEvent>& b) {
  // listeners_ is not described, so only the bound calls count as fields.
  b.Field("calls", &eng::SceneEvent::calls);
}

namespace eng {

void SceneEvent::Invoke() const {
  const std::vector<SceneEventCall> bound = calls;  // a call may change the lists
  for (const SceneEventCall& call : bound) {
    // Resolved at each step, so a target destroyed by an earlier call is skipped.
    Object* target = call.target.get();
    if (!target) continue;
    if (const MethodFn* fn = target->GetType().FindMethod(call.method)) {
      (*fn)(*target, {});
    } else {
      Console::Error("SceneEvent: " + target->GetType().name() + " " + target->name() + " has no method " +
                     call.method);
    }
  }
  const auto listeners = listeners_;
  for (const auto& listener : listeners)
    if (listener) listener();
}

}  // namespace eng
