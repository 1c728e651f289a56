#pragma once
#include <string>

#include "engine/object/TypeRegistry.h"

namespace eng {

// A call by method name at a time of a clip. The receiving method gets the event itself
// (std::any holding an AnimationEvent) and reads the parameter it wants.
struct AnimationEvent {
  float time = 0.0f;
  std::string functionName;
  float floatParameter = 0.0f;
  int intParameter = 0;
  std::string stringParameter;
};

}  // namespace eng

template <>
struct eng::StructTraits<eng::AnimationEvent> {
  static constexpr const char* kTypeName = "AnimationEvent";
  static void Describe(eng::TypeBuilder<eng::AnimationEvent>& b) {
    b.Field("time", &eng::AnimationEvent::time)
        .Field("functionName", &eng::AnimationEvent::functionName)
        .Field("floatParameter", &eng::AnimationEvent::floatParameter)
        .Field("intParameter", &eng::AnimationEvent::intParameter)
        .Field("stringParameter", &eng::AnimationEvent::stringParameter);
  }
};
