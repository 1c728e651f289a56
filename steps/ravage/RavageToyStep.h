#pragma once
#include <any>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "pkg/tween/Tween.h"
#include "steps/ToyStep.h"

namespace eng {
class Animator;
class GameObject;
class Transform;
}  // namespace eng

namespace pkg::softbody {
class ParticleAttachment;
class ParticleSolver;
class SoftBody;
}  // namespace pkg::softbody

namespace Kel {

class FallToyCtrl;
class ParticleFingerDragger;
class ParticleFingerPicker;

// Squeezing a squishy toy as a soft body: fingers pick and drag its particles, a tap shoots
// a small collider ball into it, and the hand actions of the squeeze list ("pull", "grab"
// and the others the colour sets name) let an animated hand work it, with hit sounds, toy
// voices and haptics. The finish button shows from the first drag on; its tap ends the step.
// It runs at the end of the squishy round (the made model hands over its colours) and in
// the squeeze scene of a saved worker (the worker's photo colours it).
class RavageToyStep : public ToyStep {
  ENG_TYPE(RavageToyStep, ToyStep)

 public:
  static constexpr const char* SOFT_BODY_FOLDER = "Prop";
  static constexpr const char* SOFT_BODY_PATH = "Solver/Softbody";
  static constexpr const char* HOLD_POINT = "Quad";  // child of "RavageToyPos"
  static constexpr const char* GRAB_SOUND = "damage7";
  static constexpr float kHandRaise = 0.5f;
  static constexpr float kBallSeconds = 0.3f;
  static constexpr float kVoiceLockSeconds = 3.0f;

  eng::Ref<eng::GameObject> HandGo;        // with an animator and a FallToyCtrl
  eng::Ref<eng::GameObject> ColliderBall;  // the ball a tap shoots
  float HandMoveTime = 1.0f;               // seconds for the hand to come down

  std::string Intro() const override { return "蹂躏步骤"; }

  // "softbody_007" for toy kind 7.
  static std::string SoftBodyName(int toyType);

  eng::Ref<eng::Transform> m_ravagePos;
  int m_toyIndex = 0;
  eng::Ref<eng::Transform> m_colliderPoolTf;
  std::vector<eng::Ref<eng::GameObject>> m_colliderPool;  // idle balls, the last on top
  eng::Ref<eng::GameObject> m_softBody;                   // the soft-body toy
  eng::Ref<pkg::softbody::SoftBody> m_body;
  eng::Ref<pkg::softbody::ParticleSolver> m_solver;
  eng::Ref<ParticleFingerDragger> m_dragger;
  eng::Ref<ParticleFingerPicker> m_picker;
  eng::Ref<eng::Animator> m_handAni;
  eng::Ref<FallToyCtrl> m_fallToyCtrl;
  std::string m_curAniName;
  int m_aniIndex = 0;
  eng::Vector3 m_handInitPos;
  pkg::tween::TweenPtr m_aniTween;
  std::vector<eng::Ref<pkg::softbody::ParticleAttachment>> m_pullAttach;
  bool m_isTouch = false;
  bool isOpenFinish = false;
  bool m_isPlayVoice = false;

 protected:
  void OnBegin() override;
  void OnUpdate() override;
  void OnStepEnd() override;

 private:
  void LoadSoftBody(StepFlowchart& flowchart);
  void ColourToy(StepFlowchart& flowchart);
  void OnItemSelected(const std::any& payload);
  void StartAction();
  void SetPullAttachments(bool enabled);
  void ShowTaggedColliders(eng::Transform* parent);
  void OnTag(const eng::Vector3& point, const eng::Vector3& direction);
  void OnHit(int kind);
  static void Play(const std::string& clip, bool loop = false);

  int tagListener_ = 0;
  int hitListener_ = 0;
  eng::Ref<ParticleFingerDragger> tagSource_;
  eng::Ref<FallToyCtrl> hitSource_;
  std::vector<pkg::tween::TweenPtr> flights_;  // balls on their way
  pkg::tween::TweenPtr voiceLock_;
};

}  // namespace Kel
