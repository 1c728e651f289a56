#pragma once
#include <any>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/anim/ClipPose.h"
#include "engine/object/Ref.h"
#include "engine/scene/Behaviour.h"

namespace eng {

// Runs an animator controller on the objects below it: each layer plays one state (or blends
// two during a cross-fade), follows the controller's transitions, fires the clips' events by
// method name and writes the pose. It advances in the frame's animation phase (after the
// behaviours' updates and routines), or in the physics step, or by real time, as its update
// mode says; Update(dt) advances it by hand (Update(0) applies a Play at once). Play and
// CrossFade take effect at the next advance, so the state info still shows the old state
// until then.
class Animator : public Behaviour {
  ENG_TYPE(Animator, Behaviour)

 public:
  enum class UpdateMode { Normal = 0, AnimatePhysics = 1, UnscaledTime = 2 };
  static constexpr float kUnset = -std::numeric_limits<float>::infinity();

  AnimatorController* runtimeAnimatorController() const { return controller_.get(); }
  void SetRuntimeAnimatorController(AnimatorController* controller);
  float speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }
  UpdateMode updateMode() const { return updateMode_; }
  void SetUpdateMode(UpdateMode mode) { updateMode_ = mode; }
  bool keepAnimatorStateOnDisable() const { return keepStateOnDisable_; }
  void SetKeepAnimatorStateOnDisable(bool keep) { keepStateOnDisable_ = keep; }

  int layerCount() const;
  std::string GetLayerName(int layer) const;
  int GetLayerIndex(std::string_view name) const;  // -1 when none
  float GetLayerWeight(int layer) const;
  void SetLayerWeight(int layer, float weight);

  // Plays the state on the layer (-1: the first layer that has it) from normalizedTime; left
  // unset, a state that is already playing goes on where it is and another starts at 0.
  void Play(std::string_view stateName, int layer = -1, float normalizedTime = kUnset);
  void Play(int stateNameHash, int layer = -1, float normalizedTime = kUnset);
  // Blends from the current state to another over a share of the current state's length
  // (a cross-fade to the state already playing, not blending, is ignored unless an offset
  // is given). The new state starts at normalizedTimeOffset (0 when unset).
  void CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer = -1,
                 float normalizedTimeOffset = kUnset, float normalizedTransitionTime = 0.0f);
  void CrossFadeInFixedTime(std::string_view stateName, float transitionSeconds, int layer = -1,
                            float fixedTimeOffset = 0.0f);

  using Behaviour::Update;
  void Update(float deltaTime);
  // Back to every layer's default state at its start, parameters to their defaults.
  void Rebind();

  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
  AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
  bool IsInTransition(int layer) const;
  bool HasState(int layer, int stateNameHash) const;

  // Parameters by name; an unknown name logs a warning (getters answer 0 / false).
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;

  // The same, as messages by name: the argument holds the name as a std::string.
  void SetTriggerMessage(const std::any& name);
  void PlayMessage(const std::any& stateName);

  // The hash used for state, layer and parameter names (CRC-32 of the text).
  static int StringToHash(std::string_view name);

  void OnEnable() override;
  void OnDisable() override;

  static void DescribeFields(TypeBuilder<Animator>& b);

 private:
  struct Playing {
    int state = -1;
    float time = 0.0f;  // seconds into the state, loops included
    bool fresh = true;  // events at the very start time are still due
  };
  struct Pending {
    enum class Kind { None, Play, CrossFade } kind = Kind::None;
    int state = -1;
    float normalizedTime = kUnset;
    float duration = 0.0f;
    bool durationIsShare = true;
    float transitionStart = 0.0f;  // share of the blend already done
  };
  struct Layer {
    Playing current, next;
    bool blending = false;
    float blendElapsed = 0.0f, blendDuration = 0.0f;
    float weight = 1.0f;
    Pending pending;
  };
  struct ParameterValue {
    std::string name;
    AnimatorControllerParameterType type;
    float f = 0;
    int i = 0;
    bool b = false;
  };

  void EnsureRuntime();
  const AnimatorState* StateAt(int layer, int state) const;
  float StateLength(int layer, int state) const;
  int FindState(int layer, std::string_view name) const;
  int FindStateByHash(int layer, int hash) const;
  void Queue(int layer, int state, Pending pending);
  void ApplyPending(int layer);
  void Advance(int layer, Playing& p, float dt);
  void FireEvents(int layer, const Playing& p, float from, float to);
  void CheckTransitions(int layer);
  bool ConditionsHold(const AnimatorTransition& t) const;
  void ConsumeTriggers(const AnimatorTransition& t);
  void WritePose();
  const std::vector<BoundProperty>& Bindings(const AnimationClip* clip);
  float ClipTime(const AnimationClip* clip, float time) const;
  ParameterValue* FindParameter(std::string_view name, bool warn);
  const ParameterValue* FindParameter(std::string_view name, bool warn) const;
  AnimatorStateInfo Info(int layer, const Playing& p) const;

  Ref<AnimatorController> controller_;
  float speed_ = 1.0f;
  UpdateMode updateMode_ = UpdateMode::Normal;
  bool keepStateOnDisable_ = false;
  std::vector<Layer> layers_;
  std::vector<ParameterValue> parameters_;
  bool runtimeReady_ = false;
  std::vector<std::pair<const AnimationClip*, std::vector<BoundProperty>>> bindings_;
  ClipPose pose_;
  // A layer's clip values before they are blended; WritePose's, kept for its storage.
  struct Mix {
    BoundProperty property;
    float a, b;
    bool hasA, hasB;
  };
  std::vector<Mix> mixes_;
};

}  // namespace eng
