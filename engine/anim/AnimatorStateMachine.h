#pragma once
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/object/Ref.h"
#include "engine/object/TypeRegistry.h"

namespace eng {

// The records an animator controller is made of, as authored.

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

struct AnimatorControllerParameter {
  std::string name;
  AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
  float defaultFloat = 0.0f;
  int defaultInt = 0;
  bool defaultBool = false;
};

enum class AnimatorConditionMode { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };

// One test on a parameter; triggers and bools use If and IfNot.
struct AnimatorCondition {
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  std::string parameter;
  float threshold = 0.0f;
};

// From a state (empty: from any state) to another when every condition holds and, with
// hasExitTime, once the source has played to exitTime (normalised). duration is in seconds
// with hasFixedDuration, else a share of the source state's length; offset is where the
// destination starts (normalised).
struct AnimatorTransition {
  std::string from;
  std::string to;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1.0f;
  bool hasFixedDuration = false;
  float duration = 0.25f;
  float offset = 0.0f;
};

// A state plays a clip (or nothing: a one-second empty state) at a speed.
struct AnimatorState {
  std::string name;
  std::string tag;
  Ref<AnimationClip> clip;
  float speed = 1.0f;
};

struct AnimatorControllerLayer {
  std::string name = "Base Layer";
  float defaultWeight = 1.0f;  // the first layer always counts fully
  std::string defaultState;    // empty: the first state
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
};

}  // namespace eng

template <>
struct eng::StructTraits<eng::AnimatorControllerParameter> {
  static constexpr const char* kTypeName = "AnimatorControllerParameter";
  static void Describe(eng::TypeBuilder<eng::AnimatorControllerParameter>& b) {
    b.Field("name", &eng::AnimatorControllerParameter::name)
        .Field("type", &eng::AnimatorControllerParameter::type)
        .Field("defaultFloat", &eng::AnimatorControllerParameter::defaultFloat)
        .Field("defaultInt", &eng::AnimatorControllerParameter::defaultInt)
        .Field("defaultBool", &eng::AnimatorControllerParameter::defaultBool);
  }
};

template <>
struct eng::StructTraits<eng::AnimatorCondition> {
  static constexpr const char* kTypeName = "AnimatorCondition";
  static void Describe(eng::TypeBuilder<eng::AnimatorCondition>& b) {
    b.Field("mode", &eng::AnimatorCondition::mode)
        .Field("parameter", &eng::AnimatorCondition::parameter)
        .Field("threshold", &eng::AnimatorCondition::threshold);
  }
};

template <>
struct eng::StructTraits<eng::AnimatorTransition> {
  static constexpr const char* kTypeName = "AnimatorTransition";
  static void Describe(eng::TypeBuilder<eng::AnimatorTransition>& b) {
    b.Field("from", &eng::AnimatorTransition::from)
        .Field("to", &eng::AnimatorTransition::to)
        .Field("conditions", &eng::AnimatorTransition::conditions)
        .Field("hasExitTime", &eng::AnimatorTransition::hasExitTime)
        .Field("exitTime", &eng::AnimatorTransition::exitTime)
        .Field("hasFixedDuration", &eng::AnimatorTransition::hasFixedDuration)
        .Field("duration", &eng::AnimatorTransition::duration)
        .Field("offset", &eng::AnimatorTransition::offset);
  }
};

template <>
struct eng::StructTraits<eng::AnimatorState> {
  static constexpr const char* kTypeName = "AnimatorState";
  static void Describe(eng::TypeBuilder<eng::AnimatorState>& b) {
    b.Field("name", &eng::AnimatorState::name)
        .Field("tag", &eng::AnimatorState::tag)
        .Field("clip", &eng::AnimatorState::clip)
        .Field("speed", &eng::AnimatorState::speed);
  }
};

template <>
struct eng::StructTraits<eng::AnimatorControllerLayer> {
  static constexpr const char* kTypeName = "AnimatorControllerLayer";
  static void Describe(eng::TypeBuilder<eng::AnimatorControllerLayer>& b) {
    b.Field("name", &eng::AnimatorControllerLayer::name)
        .Field("defaultWeight", &eng::AnimatorControllerLayer::defaultWeight)
        .Field("defaultState", &eng::AnimatorControllerLayer::defaultState)
        .Field("states", &eng::AnimatorControllerLayer::states)
        .Field("transitions", &eng::AnimatorControllerLayer::transitions);
  }
};
