#pragma once
#include <string>
#include <vector>

#include "engine/anim/AnimatorStateMachine.h"
#include "engine/object/Object.h"

namespace eng {

// The state machine an animator runs: layers of named states with clips, transitions and
// parameters. An asset shared by every animator that uses it.
class AnimatorController : public Object {
  ENG_TYPE(AnimatorController, Object)

 public:
  std::vector<AnimatorControllerLayer>& layers() { return layers_; }
  const std::vector<AnimatorControllerLayer>& layers() const { return layers_; }
  std::vector<AnimatorControllerParameter>& parameters() { return parameters_; }
  const std::vector<AnimatorControllerParameter>& parameters() const { return parameters_; }

  // Building by code: answers the new layer's index / the new state.
  int AddLayer(const std::string& name, float defaultWeight = 1.0f);
  AnimatorState& AddState(const std::string& name, AnimationClip* clip, int layer = 0);
  AnimatorTransition& AddTransition(const std::string& from, const std::string& to, int layer = 0);
  void AddParameter(const std::string& name, AnimatorControllerParameterType type);

  // Every clip of every state (a clip used twice appears twice).
  std::vector<AnimationClip*> animationClips() const;

  static void DescribeFields(TypeBuilder<AnimatorController>& b);

 private:
  std::vector<AnimatorControllerLayer> layers_;
  std::vector<AnimatorControllerParameter> parameters_;
};

}  // namespace eng
