#pragma once
#include <memory>
#include <string>

#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "paint/toys/FallToyAni.h"
#include "steps/ToyStep.h"

namespace eng {
class Animator;
class Collider;
class GameObject;
class Transform;
}  // namespace eng

namespace pkg::softbody {
class ParticleAttachment;
class ParticleSolver;
class SoftBody;
}  // namespace pkg::softbody

namespace pkg::vcam {
class VirtualCamera;
}

namespace Kel {

class FallToyCtrl;
class TriggerGround;

// The closing scene of a soft-body toy: the end scene ("scene_NNN" of "Scenes") is set up
// around a hand that holds the toy; the player may drag the hand and the camera sideways
// within limits, and a tap makes the hand throw. The toy flies as a soft body, the camera
// follows it, and its first landing ends the step, which hands the soft body on
// ("SoftBody").
//
// The ground is heard only once the hand has let go, so a toy still held never ends the
// step, and only the first contact counts as the landing.
class EndSceneStep : public ToyStep {
  ENG_TYPE(EndSceneStep, ToyStep)

 public:
  static constexpr float kSettleSeconds = 0.2f;  // each of the two waits before the toy is held
  static constexpr float kCameraBackDistance = 3;
  static constexpr float kCameraBackSeconds = 0.8f;
  static constexpr float kFollowSeconds = 10;
  static constexpr float kThrowGravity = -9.8f;

  eng::Ref<pkg::vcam::VirtualCamera> VirtualCamera;  // moved directly through its transform
  eng::Ref<eng::Transform> HandToyPos;  // its child "followCollider" holds the toy's particles
  eng::Ref<eng::GameObject> HandGo;     // with FallToyCtrl and an animator
  float LimitX = 8;
  float LimitY = 8;
  float RotationSpeed = 1;  // world units of drag per screen pixel
  float DelayTime = 0.1f;   // seconds from the landing to the end

  ~EndSceneStep() override;
  std::string Intro() const override { return "结束动画"; }

  bool isThrow() const { return m_isThrow; }
  bool cameraFollow() const { return m_cameraFollow; }
  bool landed() const { return m_landed; }
  const FallToyAni& fallAniConfig() const { return FallAniConfig; }
  pkg::softbody::SoftBody* softBody() const { return m_softBody.get(); }

 protected:
  void OnBegin() override;
  void OnUpdate() override;
  void OnStepEnd() override;

 private:
  void HoldToy();
  void TakeDragOrigins();
  void Drag(const eng::Vector3& offset);
  void OnTap();
  void OnThrow();
  void OnGround(eng::Collider* other);
  void StopListening();
  eng::Transform* CameraTransform() const;
  pkg::softbody::ParticleAttachment* Attachment() const;
  void SetSoftBodyOn(bool on, bool attachment);

  eng::Ref<eng::Transform> m_followCollider;
  eng::Ref<eng::GameObject> m_throwPos;
  eng::Ref<eng::GameObject> m_toy;
  eng::Ref<eng::GameObject> m_endScenePos;
  eng::Ref<pkg::softbody::ParticleSolver> m_solver;
  eng::Ref<pkg::softbody::SoftBody> m_softBody;
  eng::Ref<TriggerGround> m_triggerGround;
  eng::Ref<FallToyCtrl> m_fallToyCtrl;
  eng::Ref<eng::Animator> m_animator;
  FallToyAni FallAniConfig;
  bool followFlag = false;
  bool m_cameraFollow = false;
  bool m_isThrow = false;
  bool m_tapped = false;
  bool m_landed = false;
  eng::Vector3 initPos;
  eng::Vector3 m_handOrigin, m_cameraOrigin, m_softBodyOrigin;
  eng::Vector3 m_lastBodyPosition;
  float m_followTime = 0;

  int m_throwListener = 0;
  int m_groundListener = 0;
  int m_tapListener = 0;
  int m_gestureListener = 0;
  int m_fingerUpListener = 0;
  std::shared_ptr<int> m_life = std::make_shared<int>(0);
};

}  // namespace Kel
