#pragma once
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Engine.h"
#include "engine/time/Time.h"
#include "toolkit/anim/AniWrapper.h"
#include "world/actors/AIBase.h"
#include "world/actors/ActorMath.h"

namespace Kel {

// A living object of the idle world: it finds its attributes (D) and animator, owns a state
// machine keyed by E and steps it once a frame. A is the concrete actor class. The template
// is not registered itself; the concrete actor registers initState with its own fields.
template <class A, class D, class E>
class AIActor : public eng::Behaviour {
 public:
  E initState{};  // entered at start; the actor must register it
  eng::Ref<eng::Animator> Animator;
  std::unique_ptr<AIBase<A, D, E>> AI;

  // The D component of this object, found on first use.
  D* attributes() {
    if (!_attributes) _attributes = eng::Ref<D>(GetComponent<D>());
    return _attributes.get();
  }

  void Awake() override {}
  void Start() override {
    if (AI) AI->ChangeState(initState);
  }
  // The attributes name the cell it works on, and that cell names this actor.
  void OnDestroy() override { _attributes.Reset(); }
  void Update() override {
    UpdateBeforeAI();
    if (AI) AI->FSMUpdate();
    UpdateAfterAI();
  }

  virtual void PlayAni(const std::string& name, float speed, AniWrapper::Action onComplete) {
    AniWrapper* wrapper = aniWrapper();
    if (!wrapper) return;
    Animator->SetSpeed(speed);
    wrapper->Play(name, std::move(onComplete), false);
    Animator->Update(0.0f);  // the new pose shows at once
  }
  virtual void CrossAni(const std::string& name, float speed, float normalizedTransitionDuration,
                        AniWrapper::Action onComplete) {
    AniWrapper* wrapper = aniWrapper();
    if (!wrapper) return;
    Animator->SetSpeed(speed);
    wrapper->CrossFade(name, normalizedTransitionDuration, std::move(onComplete), false);
    Animator->Update(0.0f);
  }
  virtual void OnIdle() {
    if (D* a = attributes()) CrossAni(a->idleAnim, 1.0f, 0.1f, nullptr);
  }
  virtual void OnMove() {
    if (D* a = attributes()) CrossAni(a->moveAnim, a->MoveSpeedCof(), 0.1f, nullptr);
  }
  virtual void MoveVelocity(const eng::Vector3& /*velocity*/) {}
  // A pure turn about the vertical axis toward direction.
  virtual void TurnDirection(const eng::Vector3& direction) {
    transform()->SetRotation(eng::Quaternion::Euler(0.0f, ActorMath::Heading(direction), 0.0f));
  }
  // Steering by moveInput, relative to the forward and right axes given; speed eases toward
  // the input's power and direction turns toward the input at the rotate speed.
  virtual void InputToMove(float /*deltaTime*/, const eng::Vector3& forward, const eng::Vector3& right, float& speed,
                           eng::Vector3& direction, bool ifIgnorePower) {
    D* a = attributes();
    if (!a || !a->IfInputMoving()) return;
    const float dt = FrameTime();
    const float power = ifIgnorePower ? 1.0f : std::min(a->moveInput.magnitude(), 1.0f);
    speed += (power * a->MoveSpeed() - speed) * eng::Mathf::Clamp(a->MoveSpeedSmoothing() * dt, 0.0f, 1.0f);
    direction = right * a->moveInput.x + forward * a->moveInput.y;
    if (direction.sqrMagnitude() < 1e-10f) return;
    direction = ActorMath::Normalized(ActorMath::RotateTowards(
        transform()->forward(), direction, dt * power * a->RotateSpeed() * eng::Mathf::Deg2Rad, 1000.0f));
  }
  virtual void TurnToDirection(float /*deltaTime*/, const eng::Vector3& direction) {
    if (direction.sqrMagnitude() < 1e-10f) return;
    D* a = attributes();
    const float degrees = (a ? a->RotateSpeed() : 0.0f) * FrameTime();
    TurnDirection(ActorMath::Normalized(
        ActorMath::RotateTowards(transform()->forward(), direction, degrees * eng::Mathf::Deg2Rad, 0.0f)));
  }
  virtual void UpdateBeforeAI() {}
  virtual void UpdateAfterAI() {}

 protected:
  // The wrapper beside the animator, added there when missing; none without an animator.
  AniWrapper* aniWrapper() {
    if (!_aniWrapper && Animator) {
      eng::GameObject* holder = Animator->gameObject();
      AniWrapper* found = holder->GetComponent<AniWrapper>();
      _aniWrapper = eng::Ref<AniWrapper>(found ? found : holder->AddComponent<AniWrapper>());
    }
    return _aniWrapper.get();
  }
  static float FrameTime() { return eng::Engine::HasCurrent() ? eng::Time::deltaTime() : 0.0f; }

  eng::Ref<AniWrapper> _aniWrapper;
  eng::Ref<D> _attributes;
};

}  // namespace Kel
