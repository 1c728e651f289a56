#pragma once
#include <map>

#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"
#include "engine/scene/Behaviour.h"
#include "paint/picker/FingerParticleEvent.h"
#include "paint/picker/FingerTagEvent.h"
#include "paint/picker/PickedParticle.h"
#include "pkg/gesture/Finger.h"

namespace eng {
class Camera;
}

namespace pkg::softbody {
class ParticleSolver;
}

namespace Kel {

// Finds the solver particle under each finger of the touch-gesture service and reports it
// as picked, then held or dragged every frame, then released, one record per finger id, so
// several fingers squeeze at once. A tap on a particle is reported as a tag (the tapped
// point and the direction it was tapped in). Scripts can press with a simulated finger.
//
// A finger that went down over the interface picks nothing and tags nothing: a tap on a
// button in front of the toy is the button's.
class ParticleFingerPicker : public eng::Behaviour {
  ENG_TYPE(ParticleFingerPicker, eng::Behaviour)

 public:
  static constexpr int kSimulatedFingerIndex = 9999;
  // A finger that moved more than this many pixels since its last event drags; else it holds.
  static constexpr float kDragPixels = 0.01f;

  eng::Ref<pkg::softbody::ParticleSolver> solver;
  float radiusScale = 1.0f;  // on each particle's radius for the hit test

  FingerParticleEvent OnParticlePicked;
  FingerParticleEvent OnParticleHeld;
  FingerParticleEvent OnParticleDragged;
  FingerParticleEvent OnParticleReleased;
  FingerTagEvent OnPickTag;

  // Keyed by the finger's index: every touch is a new finger, but ids come back.
  std::map<int, PickedParticle> PickedParticleDic;
  eng::Ref<eng::Camera> mainCamera;
  pkg::gesture::FingerPtr m_simulateFinger;

  void SimulateFingerDown(const eng::Vector2& screenPos);
  void SimulateFingerGesture(const eng::Vector2& screenPos);
  void SimulateFingerUp(const eng::Vector2& screenPos);

  // The finger's record, made when missing.
  PickedParticle& GetPickedParticleDic(const pkg::gesture::Finger& finger);

  // The gesture service's events.
  void OnFingerDownParticle(const pkg::gesture::FingerPtr& finger);
  void OnFingerUpdateParticle(const pkg::gesture::FingerList& fingers);
  void OnFingerUpParticle(const pkg::gesture::FingerPtr& finger);
  void OnFingerTag(const pkg::gesture::FingerPtr& finger);
  void OnPinch(const pkg::gesture::FingerList&) {}

  void Awake() override;
  void OnDestroy() override;

 private:
  struct Hit {
    int particle = -1;
    float depth = 0;  // in front of the camera
  };

  eng::Camera* Camera();
  Hit HitSearch(const eng::Vector2& screen);
  void FingerDownParticle(const pkg::gesture::Finger& finger);
  void FingerUpdateParticle(const pkg::gesture::FingerList& fingers);
  // The held-or-dragged event of a finger whose record holds a particle.
  void Follow(const pkg::gesture::Finger& finger, const PickedParticle& record);
  ParticleFingerEventArgs Args(const pkg::gesture::Finger& finger, const PickedParticle& record);

  int downListener_ = 0, gestureListener_ = 0, upListener_ = 0, tapListener_ = 0;
};

}  // namespace Kel
