/*
 * Plays the farewell throw as a chain of callbacks. OnBegin freezes the hand and places the toy,
 * and after two short waits HoldToy fastens the soft body to it and starts listening to gestures.
 * Drags shift hand, camera and body together; a tap pulls the camera back and lets the animation
 * run. The hand's throw event then releases the toy in OnThrow, the camera follows its flight, and
 * the first ground contact ends the step after DelayTime. Flags guard each stage, so a late or
 * repeated event does not replay it.
 */
#include "steps/squishy/EndSceneStep.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "content/bundles/Asset.h"
#include "content/bundles/AssetBundleManager.h"
#include "core/log/Log.h"
#include "core/sound/SoundMgr.h"
#include "engine/anim/Animator.h"
#include "engine/physics/ForceMode.h"
#include "engine/random/Random.h"
#include "engine/render/Mesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Engine.h"
#include "engine/time/Time.h"
#include "paint/toys/ColorMgr.h"
#include "paint/toys/FallToyCtrl.h"
#include "paint/toys/TriggerGround.h"
#include "pkg/gesture/GestureService.h"
#include "pkg/softbody/ParticleAttachment.h"
#include "pkg/softbody/ParticleSolver.h"
#include "pkg/softbody/SoftBody.h"
#include "pkg/tween/TransformTweens.h"
#include "pkg/tween/Tweens.h"
#include "pkg/vcam/VirtualCamera.h"
#include "stepflow/StepFlowchart.h"

namespace Kel {

ENG_REGISTER(EndSceneStep) {
  b.Field("VirtualCamera", &EndSceneStep::VirtualCamera)
      .Field("HandToyPos", &EndSceneStep::HandToyPos)
      .Field("HandGo", &EndSceneStep::HandGo)
      .Field("LimitX", &EndSceneStep::LimitX)
      .Field("LimitY", &EndSceneStep::LimitY)
      .Field("RotationSpeed", &EndSceneStep::RotationSpeed)
      .Field("DelayTime", &EndSceneStep::DelayTime);
}

namespace {

using pkg::gesture::FingerList;
using pkg::gesture::FingerPtr;
using pkg::gesture::GestureService;

// The end scenes are numbered by toy model; every model from the third on shares the third.
std::string EndSceneName(int toyType) {
  // Negative types are clamped too: -1 gives "scene_000" and 5 gives "scene_002".
  char name[32];
  std::snprintf(name, sizeof name, "scene_%03d", std::clamp(toyType, 0, 2));
  return name;
}

// A share of 0 stays at from and 1 lands on to; from 0 to 10 with a share of 0.25 gives 2.5.
eng::Vector3 Towards(const eng::Vector3& from, const eng::Vector3& to, float share) {
  return from + (to - from) * share;
}

}  // namespace

// The listeners capture a bare this, so they must be gone before the step is, even if it is
// destroyed without OnStepEnd.
EndSceneStep::~EndSceneStep() { StopListening(); }

eng::Transform* EndSceneStep::CameraTransform() const {
  return VirtualCamera ? VirtualCamera->transform() : nullptr;
}

pkg::softbody::ParticleAttachment* EndSceneStep::Attachment() const {
  return m_softBody ? m_softBody->gameObject()->GetComponent<pkg::softbody::ParticleAttachment>() : nullptr;
}

// With attachment false the hold keeps its present state; it is not switched off. OnThrow relies
// on this to simulate the body while it stays unfastened.
void EndSceneStep::SetSoftBodyOn(bool on, bool attachment) {
  if (pkg::softbody::SoftBody* body = m_softBody.get()) body->SetEnabled(on);
  if (attachment)
    if (pkg::softbody::ParticleAttachment* hold = Attachment()) hold->SetEnabled(on);
}

void EndSceneStep::OnBegin() {
  StepFlowchart* flowchart = Flowchart();
  // A child of HandToyPos, so dragging the hand carries along the target that the body is fastened
  // to.
  m_followCollider = eng::Ref<eng::Transform>(HandToyPos ? HandToyPos->Find("followCollider") : nullptr);
  m_throwPos = eng::Ref<eng::GameObject>(flowchart->GetGameObjectParameter("ThrowPos"));
  m_toy = eng::Ref<eng::GameObject>(flowchart->GetGameObjectParameter("GoModel"));
  m_endScenePos = eng::Ref<eng::GameObject>(flowchart->GetGameObjectParameter("EndScenePos"));
  const int toyType = flowchart->GetIntegerParameter("ToyType");
  eng::Transform* solver = m_toy ? m_toy->transform()->Find("Solver") : nullptr;
  eng::Transform* body = m_toy ? m_toy->transform()->Find("Solver/Softbody") : nullptr;
  eng::Transform* trigger = body ? body->Find("Trigger") : nullptr;
  m_solver = eng::Ref<pkg::softbody::ParticleSolver>(solver ? solver->gameObject()->GetComponent<pkg::softbody::ParticleSolver>() : nullptr);
  m_softBody = eng::Ref<pkg::softbody::SoftBody>(body ? body->gameObject()->GetComponent<pkg::softbody::SoftBody>() : nullptr);
  m_triggerGround = eng::Ref<TriggerGround>(trigger ? trigger->gameObject()->GetComponent<TriggerGround>() : nullptr);
  m_fallToyCtrl = eng::Ref<FallToyCtrl>(HandGo ? HandGo->GetComponent<FallToyCtrl>() : nullptr);
  m_animator = eng::Ref<eng::Animator>(HandGo ? HandGo->GetComponent<eng::Animator>() : nullptr);
  if (!m_softBody || !m_solver) Log::Error("EndSceneStep: the toy has no Solver/Softbody");
  if (!m_fallToyCtrl) Log::Error("EndSceneStep: the hand has no FallToyCtrl");
  m_isThrow = false;
  m_tapped = false;
  m_landed = false;
  m_cameraFollow = false;
  followFlag = false;

  // Starts from default values, so a run without configured throws does not reuse the last one.
  FallAniConfig = FallToyAni();
  ColorMgr* colours = ColorMgr::Instance();
  if (colours && !colours->FallToyAnis.empty()) {
    // The pick is used as an index, so Range has to leave out its upper bound: with 3 throws only
    // 0, 1 and 2 are valid.
    const int pick = eng::Engine::Current().random().Range(0, int(colours->FallToyAnis.size()));
    FallAniConfig = colours->FallToyAnis[size_t(pick)];
  } else {
    Log::Error("EndSceneStep: the colour sets hold no throws (FallToyAnis)");
  }

  // Parent first: the world position set next then holds whatever transform the new parent has.
  if (m_toy && m_endScenePos) m_toy->transform()->SetParent(m_endScenePos->transform(), false);
  if (HandToyPos) {
    if (m_toy) m_toy->transform()->SetPosition(HandToyPos->position());
    // The centre of the area within which Drag may move the hand.
    initPos = HandToyPos->position();
  }
  // No gravity until OnThrow, so the toy does not sag or drop out of the waiting hand.
  if (m_solver) m_solver->SetGravity({0, 0, 0});
  if (m_throwPos) m_throwPos->transform()->SetLocalPosition(FallAniConfig.Pos);
  if (m_animator) {
    m_animator->Play(FallAniConfig.Name);
    // Speed 0 holds the chosen throw at its start until the tap sets it to 1.
    m_animator->SetSpeed(0);
  }
  followFlag = false;
  SetSoftBodyOn(false, false);

  std::shared_ptr<Asset> handle = AssetBundleManager::LoadResource<eng::GameObject>("Scenes", EndSceneName(toyType));
  auto* prefab = handle ? dynamic_cast<eng::GameObject*>(handle->asset()) : nullptr;
  if (!prefab) {
    if (handle) handle->Release();
    Log::Error("======== TexAsset is null");
  } else {
    eng::GameObject* scene =
        eng::GameObject::Instantiate(prefab, m_endScenePos ? m_endScenePos->transform() : nullptr, false);
    AssetBundleManager::AutoReleaseOnDestroy(scene, handle);
  }

  std::weak_ptr<int> life = m_life;
  // The body is moved to the hand with its simulation off, then given a second wait before HoldToy
  // switches it on, so the hold begins about twice kSettleSeconds after the step does.
  pkg::tween::Tweens::DelayedCall(
      kSettleSeconds,
      [this, life] {
        if (life.expired() || !IsBegan() || IsCompleted()) return;
        if (m_softBody && m_fallToyCtrl && m_fallToyCtrl->ToyPos) {
          m_softBody->transform()->SetPositionAndRotation(m_fallToyCtrl->ToyPos->position(),
                                                          m_fallToyCtrl->ToyPos->rotation());
        }
        SetSoftBodyOn(false, true);
        pkg::tween::Tweens::DelayedCall(
            kSettleSeconds,
            [this, life] {
              if (!life.expired() && IsBegan() && !IsCompleted()) HoldToy();
            },
            true);
      },
      true);
}

void EndSceneStep::HoldToy() {
  // The target is set before the attachment is enabled, so it never holds the body to an old one.
  if (pkg::softbody::ParticleAttachment* hold = Attachment()) hold->SetTarget(m_followCollider.get());
  SetSoftBodyOn(true, true);
  if (m_fallToyCtrl) m_throwListener = m_fallToyCtrl->ThrowEvent.AddListener([this](float) { OnThrow(); });
  TakeDragOrigins();
  GestureService& gestures = GestureService::Current();
  m_tapListener = gestures.OnFingerTap.AddListener([this](const FingerPtr&) { OnTap(); });
  m_gestureListener = gestures.OnGesture.AddListener([this](const FingerList& fingers) {
    // After the tap the hand must stay still for the throw.
    if (m_tapped || fingers.empty()) return;
    const pkg::gesture::Finger& first = *fingers.front();
    // Only a finger held longer than the tap threshold drags, so a quick tap does not also shift
    // the hand.
    if (!(first.age > GestureService::Current().tapThreshold)) return;
    const eng::Vector2 moved = first.ScreenDeltaFromStart();
    // Compares squared lengths: 1e-10 stands for a movement of 1e-5, below which there is nothing
    // to drag.
    if (moved.sqrMagnitude() < 1e-10f) return;
    // Screen height becomes depth in the world: with a RotationSpeed of 0.5, a move of (10, 20)
    // gives the offset (5, 0, 10).
    Drag(eng::Vector3(moved.x, 0, moved.y) * RotationSpeed);
  });
  // Offsets are measured from where a finger went down, so the origins are taken anew on each
  // lift; otherwise the next drag would start from the old place.
  m_fingerUpListener = gestures.OnFingerUp.AddListener([this](const FingerPtr&) {
    if (!m_tapped) TakeDragOrigins();
  });
}

void EndSceneStep::TakeDragOrigins() {
  if (HandToyPos) m_handOrigin = HandToyPos->position();
  if (eng::Transform* camera = CameraTransform()) m_cameraOrigin = camera->position();
  if (m_softBody) m_softBodyOrigin = m_softBody->transform()->position();
}

// The offset is the whole movement since the finger went down, not one frame's part. If either
// axis would reach its limit the entire move is refused: with LimitX 2, a hand 1 right of initPos
// and an offset of 1 stays put. LimitY bounds z.
void EndSceneStep::Drag(const eng::Vector3& offset) {
  if (std::fabs(m_handOrigin.x + offset.x - initPos.x) >= LimitX) return;
  if (std::fabs(m_handOrigin.z + offset.z - initPos.z) >= LimitY) return;
  // Each call covers a deltaTime share of the remaining way, 2% at 0.02 s, so the hand trails the
  // finger softly. The upper clamp keeps a frame longer than a second from overshooting.
  const float share = std::clamp(eng::Time::deltaTime(), 0.0f, 1.0f);
  if (HandToyPos) HandToyPos->SetPosition(Towards(HandToyPos->position(), m_handOrigin + offset, share));
  if (eng::Transform* camera = CameraTransform())
    camera->SetPosition(Towards(camera->position(), m_cameraOrigin + offset, share));
  if (m_softBody) {
    eng::Transform* body = m_softBody->transform();
    body->SetPosition(Towards(body->position(), m_softBodyOrigin + offset, share));
  }
}

void EndSceneStep::OnTap() {
  if (m_tapped) return;
  m_tapped = true;
  if (GestureService* gestures = GestureService::Find()) {
    gestures->OnFingerTap.RemoveListener(m_tapListener);
    gestures->OnGesture.RemoveListener(m_gestureListener);
    gestures->OnFingerUp.RemoveListener(m_fingerUpListener);
  }
  // Zero means not listening, so StopListening will not remove these a second time.
  m_tapListener = m_gestureListener = m_fingerUpListener = 0;
  auto afterCamera = [this, life = std::weak_ptr<int>(m_life)] {
    if (life.expired() || !IsBegan() || IsCompleted()) return;
    // Must be set before the animation runs on, because OnThrow ignores throw events until then.
    m_isThrow = true;
    followFlag = true;
    if (m_animator) m_animator->SetSpeed(1);
    SetSoftBodyOn(false, true);  // the toy rides in the hand
  };
  eng::Transform* camera = CameraTransform();
  // Without a camera there is no tween to wait for, so the throw starts at once.
  if (!camera) {
    afterCamera();
    return;
  }
  pkg::tween::DOMove(camera, camera->position() - camera->forward() * kCameraBackDistance, kCameraBackSeconds)
      ->OnComplete(afterCamera);
}

void EndSceneStep::OnThrow() {
  if (!m_isThrow || m_cameraFollow || m_landed) return;  // the hand lets go once, after the tap
  // Only the body comes back on; the hold was switched off after the tap and has to stay off for
  // the toy to fly.
  SetSoftBodyOn(true, false);
  // Otherwise OnUpdate would keep putting the body back into the hand.
  followFlag = false;
  if (m_solver) m_solver->SetGravity({0, kThrowGravity, 0});
  // The gap to ThrowPos itself is the velocity added, whatever the mass: a point 2 up and 3 ahead
  // adds a speed of 2 up and 3 ahead, so a farther point means a harder throw.
  if (m_softBody && m_throwPos)
    m_softBody->AddForce(m_throwPos->transform()->position() - m_softBody->transform()->position(),
                         eng::ForceMode::VelocityChange);
  // Gives the camera its starting point, so its first follow step covers only the movement since
  // release.
  if (m_softBody) m_lastBodyPosition = m_softBody->transform()->position();
  m_followTime = 0;
  m_cameraFollow = true;
  // Listening starts only at the throw, so contacts made while the toy is in the hand are not
  // taken for a landing.
  if (m_triggerGround && !m_groundListener)
    m_groundListener = m_triggerGround->TriggerGroundEvent.AddListener([this](eng::Collider* other) { OnGround(other); });
}

void EndSceneStep::OnGround(eng::Collider*) {
  if (m_landed) return;  // a bounce lands again; the landing is played once
  m_landed = true;
  // The camera stops at the first contact and does not shake along with the bounces.
  m_cameraFollow = false;
  if (SoundMgr* sound = SoundMgr::Instance()) sound->PlayAudio("damage", 1, false);
  std::weak_ptr<int> life = m_life;
  pkg::tween::Tweens::DelayedCall(
      DelayTime,
      [this, life] {
        if (life.expired() || !IsBegan() || IsCompleted()) return;
        SetSoftBodyOn(false, false);
        End(false);
      },
      true);
}

void EndSceneStep::OnUpdate() {
  // While followFlag is on, the simulation is off and the body is placed on ToyPos every frame,
  // following the hand's animation.
  if (followFlag && m_softBody && m_fallToyCtrl && m_fallToyCtrl->ToyPos)
    m_softBody->transform()->SetPositionAndRotation(m_fallToyCtrl->ToyPos->position(), m_fallToyCtrl->ToyPos->rotation());
  if (m_cameraFollow && m_softBody) {
    m_followTime += eng::Time::deltaTime();
    // Ends the follow even if the toy never meets the ground.
    if (m_followTime > kFollowSeconds) {
      m_cameraFollow = false;
      return;
    }
    const eng::Vector3 now = m_softBody->transform()->position();
    // The camera is moved by the body's change in position, which keeps their distance: a body
    // going from height 5 to 4 lowers the camera by 1.
    if (eng::Transform* camera = CameraTransform()) camera->SetPosition(camera->position() + (now - m_lastBodyPosition));
    m_lastBodyPosition = now;
  }
}

// Called from OnStepEnd and again from the destructor; clearing each id makes the second call do
// nothing.
void EndSceneStep::StopListening() {
  if (GestureService* gestures = GestureService::Find()) {
    if (m_tapListener) gestures->OnFingerTap.RemoveListener(m_tapListener);
    if (m_gestureListener) gestures->OnGesture.RemoveListener(m_gestureListener);
    if (m_fingerUpListener) gestures->OnFingerUp.RemoveListener(m_fingerUpListener);
  }
  m_tapListener = m_gestureListener = m_fingerUpListener = 0;
  // The reference is checked as well, since the hand may have been destroyed before the step.
  if (m_throwListener && m_fallToyCtrl) m_fallToyCtrl->ThrowEvent.RemoveListener(m_throwListener);
  m_throwListener = 0;
  if (m_groundListener && m_triggerGround) m_triggerGround->TriggerGroundEvent.RemoveListener(m_groundListener);
  m_groundListener = 0;
}

void EndSceneStep::OnStepEnd() {
  m_cameraFollow = false;
  followFlag = false;
  if (HandGo) HandGo->SetActive(false);
  // Hands the thrown body on to later steps, or null when the toy had none.
  Flowchart()->SetGameObjectParameter("SoftBody", m_softBody ? m_softBody->gameObject() : nullptr);
  StopListening();
}

}  // namespace Kel
