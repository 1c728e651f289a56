#pragma once
#include <vector>

#include "engine/object/Ref.h"

namespace eng {

class Animator;

// The enabled animators of one engine (an engine service), advanced in the frame's
// animation phase or in the physics step, as each one's update mode says.
class AnimationSystem {
 public:
  AnimationSystem();  // joins the current engine's frame
  static AnimationSystem& Current();
  static AnimationSystem* Find();

  void Add(Animator* animator);
  void Remove(Animator* animator);

 private:
  void Tick(bool physicsStep);
  std::vector<Ref<Animator>> animators_;
  std::vector<Ref<Animator>> tickCopy_;  // storage for Tick's copy
};

}  // namespace eng
