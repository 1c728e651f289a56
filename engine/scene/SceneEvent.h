#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/object/TypeRegistry.h"

namespace eng {

// One call bound in a scene or template: a registered method, without argument, of an
// object (a component, or any object whose type registers the method).
struct SceneEventCall {
  Ref<Object> target;
  std::string method;
};

// An event whose calls are bound in the scene or template (saved and loaded with it) and
// whose listeners are added by code. Invoke runs the bound calls, then the listeners, each
// on the lists as they stood when it began.
class SceneEvent {
 public:
  std::vector<SceneEventCall> calls;

  void AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
  void RemoveAllListeners() { listeners_.clear(); }
  size_t listenerCount() const { return listeners_.size(); }
  // A call whose target is gone is skipped; one naming a method the target lacks is logged.
  void Invoke() const;

 private:
  std::vector<std::function<void()>> listeners_;
};

}  // namespace eng

template <>
struct eng::StructTraits<eng::SceneEventCall> {
  static constexpr const char* kTypeName = "SceneEventCall";
  static void Describe(eng::TypeBuilder<eng::SceneEventCall>& b);
};

template <>
struct eng::StructTraits<eng::SceneEvent> {
  static constexpr const char* kTypeName = "SceneEvent";
  static void Describe(eng::TypeBuilder<eng::SceneEvent>& b);
};
