/*
 * Translates finger events of the gesture service into events about solver particles. Going down
 * searches for a particle and stores its index and depth in the finger's record; updates and the
 * release then use that record without searching again. Taps run a search of their own and leave
 * the records alone. Simulated fingers enter the same path just behind the interface check for
 * presses, so listeners get the same events for them.
 */
#include "paint/picker/ParticleFingerPicker.h"

#include <memory>

#include "engine/render/RenderTexture.h"  // Camera.h needs it complete
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "pkg/gesture/GestureService.h"
#include "pkg/softbody/ParticlePicker.h"
#include "pkg/softbody/ParticleSolver.h"

namespace Kel {

using pkg::gesture::Finger;
using pkg::gesture::FingerList;
using pkg::gesture::FingerPtr;

ENG_REGISTER(ParticleFingerPicker) {
  b.Field("solver", &ParticleFingerPicker::solver).Field("radiusScale", &ParticleFingerPicker::radiusScale);
}

namespace {
eng::Vector3 ScreenPoint(const eng::Vector2& p) { return {p.x, p.y, 0}; }
}  // namespace

void ParticleFingerPicker::Awake() {
  mainCamera = eng::Ref<eng::Camera>(eng::Camera::main());
  pkg::gesture::GestureService& gestures = pkg::gesture::GestureService::Current();
  downListener_ = gestures.OnFingerDown.AddListener([this](const FingerPtr& f) { OnFingerDownParticle(f); });
  gestureListener_ = gestures.OnGesture.AddListener([this](const FingerList& f) { OnFingerUpdateParticle(f); });
  upListener_ = gestures.OnFingerUp.AddListener([this](const FingerPtr& f) { OnFingerUpParticle(f); });
  tapListener_ = gestures.OnFingerTap.AddListener([this](const FingerPtr& f) { OnFingerTag(f); });
}

// Uses Find and accepts null, because the service may already be gone when this object is
// destroyed.
void ParticleFingerPicker::OnDestroy() {
  if (pkg::gesture::GestureService* gestures = pkg::gesture::GestureService::Find()) {
    gestures->OnFingerDown.RemoveListener(downListener_);
    gestures->OnGesture.RemoveListener(gestureListener_);
    gestures->OnFingerUp.RemoveListener(upListener_);
    gestures->OnFingerTap.RemoveListener(tapListener_);
  }
  downListener_ = gestureListener_ = upListener_ = tapListener_ = 0;
}

// Looks the main camera up again whenever the reference is empty, so one that appears after Awake
// is still found. Can return null.
eng::Camera* ParticleFingerPicker::Camera() {
  if (!mainCamera) mainCamera = eng::Ref<eng::Camera>(eng::Camera::main());
  return mainCamera.get();
}

PickedParticle& ParticleFingerPicker::GetPickedParticleDic(const Finger& finger) {
  return PickedParticleDic[finger.index];
}

// Casts a ray through the screen point and returns the particle it picks with its depth. Without a
// camera, a solver or a particle under the point, the returned particle is -1.
ParticleFingerPicker::Hit ParticleFingerPicker::HitSearch(const eng::Vector2& screen) {
  Hit hit;
  eng::Camera* camera = Camera();
  const pkg::softbody::ParticleSolver* s = solver.get();
  if (!camera || !s) return hit;
  const eng::Ray ray = camera->ScreenPointToRay(ScreenPoint(screen));
  const auto found = pkg::softbody::ParticlePicker::Pick(*s, ray, radiusScale);
  if (found.particleIndex < 0) return hit;
  const eng::Vector4& local = s->renderablePositions()[size_t(found.particleIndex)];
  const eng::Vector3 world = s->transform()->TransformPoint(eng::Vector3(local.x, local.y, local.z));
  const eng::Transform* eye = camera->transform();
  hit.particle = found.particleIndex;
  // Depth is measured along the viewing direction, as ScreenToWorldPoint expects, and is not the
  // distance. For a camera at the origin looking along z, a particle at (3, 0, 4) is 5 away but
  // has depth 4.
  hit.depth = eng::Vector3::Dot(world - eye->position(), eye->forward());
  return hit;
}

// Uses the depth stored at the pick, so a dragged finger's point moves in a plane facing the
// camera even when the particle itself moves nearer or farther. Without a camera worldPosition
// keeps its default.
ParticleFingerEventArgs ParticleFingerPicker::Args(const Finger& finger, const PickedParticle& record) {
  ParticleFingerEventArgs args;
  args.fingerId = finger.index;
  args.particleIndex = record.pickedParticleIndex;
  eng::Camera* camera = Camera();
  if (camera) args.worldPosition = camera->ScreenToWorldPoint({finger.screenPosition.x, finger.screenPosition.y,
                                                               record.particleDepth});
  return args;
}

void ParticleFingerPicker::OnFingerDownParticle(const FingerPtr& finger) {
  if (!finger || finger->startedOverGui) return;
  FingerDownParticle(*finger);
}

// One finger that started off the interface is enough to pass on the whole list. Those that
// started on it normally hold no particle, so they only get their last position updated.
void ParticleFingerPicker::OnFingerUpdateParticle(const FingerList& fingers) {
  bool offInterface = false;
  for (const FingerPtr& f : fingers) offInterface = offInterface || (f && !f->startedOverGui);
  if (offInterface) FingerUpdateParticle(fingers);
}

void ParticleFingerPicker::FingerDownParticle(const Finger& finger) {
  PickedParticle& record = GetPickedParticleDic(finger);
  // Finger ids come back, so an old hold is cleared before the search; a press that misses must
  // not go on with the earlier particle.
  record.pickedParticleIndex = -1;
  const Hit hit = HitSearch(finger.screenPosition);
  if (hit.particle >= 0) {
    record.pickedParticleIndex = hit.particle;
    record.particleDepth = hit.depth;
    OnParticlePicked.Invoke(Args(finger, record));
  }
  record.lastPos = ScreenPoint(finger.screenPosition);
}

// Compares with the position at the previous event, not at the press, so callers must update
// lastPos only after this. A move from x = 100 to 100.5 drags; a finger still at 100.5 in the next
// update holds.
void ParticleFingerPicker::Follow(const Finger& finger, const PickedParticle& record) {
  const eng::Vector3 now = ScreenPoint(finger.screenPosition);
  const ParticleFingerEventArgs args = Args(finger, record);
  if ((now - record.lastPos).magnitude() > kDragPixels)
    OnParticleDragged.Invoke(args);
  else
    OnParticleHeld.Invoke(args);
}

void ParticleFingerPicker::FingerUpdateParticle(const FingerList& fingers) {
  for (const FingerPtr& f : fingers) {
    if (!f) continue;
    // A finger with no record yet gets one with particle -1, so it is skipped until a press picks
    // something.
    PickedParticle& record = GetPickedParticleDic(*f);
    if (record.pickedParticleIndex >= 0) Follow(*f, record);
    record.lastPos = ScreenPoint(f->screenPosition);
  }
}

// There is no interface check here, so a held particle is let go wherever the finger started.
void ParticleFingerPicker::OnFingerUpParticle(const FingerPtr& finger) {
  if (!finger) return;
  PickedParticle& record = GetPickedParticleDic(*finger);
  if (record.pickedParticleIndex >= 0) {
    // Reports the final position as a drag or hold before the release, so listeners see the last
    // movement while the finger still counts as holding.
    Follow(*finger, record);
    OnParticleReleased.Invoke(Args(*finger, record));
  }
  record.lastPos = ScreenPoint(finger->screenPosition);
  // Cleared after the events, which still need the index; from here on updates for this finger
  // report nothing.
  record.pickedParticleIndex = -1;
}

void ParticleFingerPicker::OnFingerTag(const FingerPtr& finger) {
  if (!finger || finger->startedOverGui) return;
  // Searches anew instead of reading the finger's record, so it does not matter whether the up
  // event has already cleared it.
  const Hit hit = HitSearch(finger->screenPosition);
  eng::Camera* camera = Camera();
  if (hit.particle < 0 || !camera) return;
  const eng::Vector3 target =
      camera->ScreenToWorldPoint({finger->screenPosition.x, finger->screenPosition.y, hit.depth});
  eng::Vector3 direction = target - camera->transform()->position();
  // A point practically at the camera has no usable direction, so listeners get a zero vector;
  // otherwise the length is 1.
  direction = direction.magnitude() < 0.00001f ? eng::Vector3::zero() : direction.normalized();
  OnPickTag.Invoke(target, direction);
}

// A second call without SimulateFingerUp reuses the same finger and picks again, with no release
// event for the particle held before.
void ParticleFingerPicker::SimulateFingerDown(const eng::Vector2& screenPos) {
  if (!m_simulateFinger) {
    m_simulateFinger = std::make_shared<Finger>();
    m_simulateFinger->index = kSimulatedFingerIndex;
  }
  m_simulateFinger->screenPosition = screenPos;
  FingerDownParticle(*m_simulateFinger);
}

// Does nothing unless SimulateFingerDown came first.
void ParticleFingerPicker::SimulateFingerGesture(const eng::Vector2& screenPos) {
  if (!m_simulateFinger) return;
  m_simulateFinger->screenPosition = screenPos;
  FingerUpdateParticle({m_simulateFinger});
}

void ParticleFingerPicker::SimulateFingerUp(const eng::Vector2& screenPos) {
  if (!m_simulateFinger) return;
  m_simulateFinger->screenPosition = screenPos;
  OnFingerUpParticle(m_simulateFinger);
  // Dropping the finger makes further gesture and up calls do nothing until the next simulated
  // press.
  m_simulateFinger.reset();
}

}  // namespace Kel
