/*
 * Builds the layers, states, transitions and parameters that an Animator plays, with missing
 * layers created on demand. The references returned by AddState and AddTransition point into
 * vectors, so finish with one before adding another to the same layer.
 */
#include "engine/anim/AnimatorController.h"

namespace eng {

ENG_REGISTER(AnimatorController) { AnimatorController::DescribeFields(b); }

void AnimatorController::DescribeFields(TypeBuilder<AnimatorController>& b) {
  b.Field("layers", &AnimatorController::layers_).Field("parameters", &AnimatorController::parameters_);
}

int AnimatorController::AddLayer(const std::string& name, float defaultWeight) {
  AnimatorControllerLayer layer;
  layer.name = name;
  layer.defaultWeight = defaultWeight;
  layers_.push_back(std::move(layer));
  return static_cast<int>(layers_.size()) - 1;
}

// On an empty controller, layer 2 first creates "Base Layer", "Layer 1" and "Layer 2".
AnimatorState& AnimatorController::AddState(const std::string& name, AnimationClip* clip, int layer) {
  while (static_cast<int>(layers_.size()) <= layer) AddLayer(layers_.empty() ? "Base Layer" : "Layer " + std::to_string(layers_.size()));
  AnimatorState state;
  state.name = name;
  state.clip = Ref<AnimationClip>(clip);
  layers_[layer].states.push_back(std::move(state));
  return layers_[layer].states.back();
}

// The names are looked up by the Animator only when it runs, so the states may be added later. An
// empty from means any state.
AnimatorTransition& AnimatorController::AddTransition(const std::string& from, const std::string& to, int layer) {
  while (static_cast<int>(layers_.size()) <= layer) AddLayer("Layer " + std::to_string(layers_.size()));
  AnimatorTransition t;
  t.from = from;
  t.to = to;
  layers_[layer].transitions.push_back(std::move(t));
  return layers_[layer].transitions.back();
}

// Duplicate names are not refused; the Animator's lookup finds the first.
void AnimatorController::AddParameter(const std::string& name, AnimatorControllerParameterType type) {
  AnimatorControllerParameter p;
  p.name = name;
  p.type = type;
  parameters_.push_back(std::move(p));
}

// A clip used by several states appears once for each of them.
std::vector<AnimationClip*> AnimatorController::animationClips() const {
  std::vector<AnimationClip*> out;
  for (const auto& layer : layers_)
    for (const auto& state : layer.states)
      if (AnimationClip* clip = state.clip.get()) out.push_back(clip);
  return out;
}

}  // namespace eng
