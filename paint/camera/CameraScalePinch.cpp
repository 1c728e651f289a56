/*
 * Turns gesture events into a bounded zoom and a one-finger drag of the view. Start converts the
 * authored zoom offsets to absolute distances, and pinches and presses are ignored until it has
 * run. A pinch goes from OnPinch through DoubleFingerMove to SetZoom, which moves the camera and
 * has CalculateCameraLimit resize the drag camera's rectangle. FingerDown and FingerUp maintain
 * m_finger, the single tracked finger, and m_isDarw, which marks one that went down on a figure
 * and is therefore not handed to the drag camera.
 */
#include "paint/camera/CameraScalePinch.h"

#include <algorithm>
#include <cmath>

#include "core/log/Log.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/InterfaceCast.h"
#include "paint/camera/AxisValue.h"
#include "pkg/gesture/GestureService.h"
#include "world/camera/DragCameraLimit.h"
#include "world/camera/IWorldScrollView.h"
#include "world/plots/PlotAreaConfiguration.h"

namespace Kel {

using pkg::gesture::FingerList;
using pkg::gesture::FingerPtr;
using pkg::gesture::GestureService;

ENG_REGISTER(CameraScalePinch) {
  b.Field("target", &CameraScalePinch::target)
      .Field("axis", &CameraScalePinch::axis)
      .Field("zoomSpeed", &CameraScalePinch::zoomSpeed)
      .Field("MinDistance", &CameraScalePinch::MinDistance)
      .Field("MaxDistance", &CameraScalePinch::MaxDistance)
      .Field("MinLeftBottomTf", &CameraScalePinch::MinLeftBottomTf)
      .Field("MinRightTopPosTf", &CameraScalePinch::MinRightTopPosTf)
      .Field("MaxLeftBottomTf", &CameraScalePinch::MaxLeftBottomTf)
      .Field("MaxRightTopPosTf", &CameraScalePinch::MaxRightTopPosTf)
      .Field("WorldScrollView", &CameraScalePinch::WorldScrollView);
}

namespace {

constexpr float kFigureRayLength = 500;
constexpr float kLeastPinch = 0.01f;   // a smaller change of spread is a shaking hand
constexpr float kLeastZoomMove = 0.01f;

// World z lands in the vector's y, so the drag area's corners are (x, z) pairs.
eng::Vector2 GroundOf(const eng::Transform& marker) {
  const eng::Vector3 p = marker.position();
  return {p.x, p.z};
}

// Bounds that were authored the wrong way round still give a value between them.
float Bound(float value, float low, float high) { return std::max(low, std::min(value, high)); }

}  // namespace

// The order matters: CalculateCameraLimit uses DragCamera without looking it up, adds
// m_areaOffset, and takes both distances as absolute. Without a target the component still counts
// as started, but SetZoom then returns before it changes anything.
void CameraScalePinch::Start() {
  started_ = true;
  m_rayMask = eng::LayerMask::GetMask({"Player"});
  if (!target) {
    Log::Error("CameraScalePinch: no camera to move on", gameObject()->name());
    return;
  }
  FindDragCamera();
  m_currentZoom = AxisValue(target->localPosition(), axis);
  m_areaOffset = PlotAreaOffset();
  // From offsets to absolute distances: a start at 20 with offsets 5 and 10 allows 15 to 30.
  // Running this twice would shift the limits again, and a pinch before it would be bounded by the
  // raw offsets.
  MinDistance = m_currentZoom - MinDistance;
  MaxDistance = m_currentZoom + MaxDistance;
  CalculateCameraLimit(MaxDistance);
}

// The controller may switch the handling before the first frame of a camera it has just
// activated, so the drag camera is also looked up then.
DragCameraLimit* CameraScalePinch::FindDragCamera() {
  if (!DragCamera && target)
    if (eng::Transform* parent = target->parent())
      DragCamera = eng::Ref<DragCameraLimit>(parent->GetComponent<DragCameraLimit>());
  return DragCamera.get();
}

void CameraScalePinch::OnEnable() { Subscribe(); }

void CameraScalePinch::OnDisable() { Unsubscribe(); }

void CameraScalePinch::ImprisonCamera(bool on) {
  if (DragCameraLimit* drag = FindDragCamera()) drag->SetEnabled(on);
  if (on) Subscribe();
  else Unsubscribe();
}

eng::Vector3 CameraScalePinch::DragCameraPosition() const {
  const DragCameraLimit* drag = DragCamera.get();
  // A const method cannot store the lookup in DragCamera, so the parent is searched on each call
  // until FindDragCamera has filled the field. With no drag camera the result is the world origin.
  if (!drag && target && target->parent()) drag = target->parent()->GetComponent<DragCameraLimit>();
  return drag ? drag->transform()->position() : eng::Vector3::zero();
}

void CameraScalePinch::SetCameraPos(const eng::Vector3& position) {
  if (DragCameraLimit* drag = FindDragCamera()) drag->SetCameraPos(position);
}

// Subscribing twice would zoom twice per frame: the controller turns the handling on when the
// idle world opens, just after the camera's own activation did.
void CameraScalePinch::Subscribe() {
  // A second round would also overwrite the three ids, and the first listeners could then no
  // longer be removed.
  if (subscribed_) return;
  GestureService& gestures = GestureService::Current();
  gestureId_ = gestures.OnGesture.AddListener([this](const FingerList& fingers) { OnPinch(fingers); });
  downId_ = gestures.OnFingerDown.AddListener([this](const FingerPtr& finger) { FingerDown(finger); });
  upId_ = gestures.OnFingerUp.AddListener([this](const FingerPtr& finger) { FingerUp(finger); });
  subscribed_ = true;
}

void CameraScalePinch::Unsubscribe() {
  if (!subscribed_) return;
  subscribed_ = false;
  // Find may return null, and then there is nothing to remove from. The flag is already cleared by
  // now, so a later Subscribe registers afresh in that case too.
  GestureService* gestures = GestureService::Find();
  if (!gestures) return;
  gestures->OnGesture.RemoveListener(gestureId_);
  gestures->OnFingerDown.RemoveListener(downId_);
  gestures->OnFingerUp.RemoveListener(upId_);
}

void CameraScalePinch::OnPinch(const FingerList& fingers) {
  if (!started_) return;
  const auto fromWorld = std::count_if(fingers.begin(), fingers.end(),
                                       [](const FingerPtr& f) { return f && !f->startedOverGui; });
  // A mouse has no second finger: its wheel pinches on its own.
  const bool wheel = GestureService::Current().wheelDelta() != 0;
  // A lone world finger belongs to FingerDown and the drag camera; zooming takes two of them or a
  // turned wheel.
  if (fromWorld <= 1 && !wheel) return;
  if (fromWorld > 1 && m_isDarw) CleanSingleFinger();
  DoubleFingerMove(fingers);
}

void CameraScalePinch::DoubleFingerMove(const FingerList& fingers) {
  const GestureService& gestures = GestureService::Current();
  if (std::fabs(gestures.GetPinchScale(fingers) - 1) <= kLeastPinch) return;
  // The ratio falls below 1 as the fingers spread, and spreading brings the camera closer.
  const float ratio = gestures.GetPinchRatio(fingers);
  // With a zoom of 20, a ratio of 0.8 and a zoomSpeed of 10, the new zoom is 20 + (-0.2 * 10) =
  // 18.
  const float zoom = Bound(m_currentZoom + (ratio - 1) * zoomSpeed, MinDistance, MaxDistance);
  // The bounded value is kept, so pinching on past a limit stores up no excess and the first pinch
  // the other way moves the camera at once.
  m_currentZoom = zoom;
  SetZoom(zoom);
}

// Writes the value as given; DoubleFingerMove has bounded it and stored it in m_currentZoom
// beforehand. With axis kNone neither the camera nor the drag area changes.
void CameraScalePinch::SetZoom(float value) {
  if (!target) return;
  eng::Vector3 local = target->localPosition();
  const float before = AxisValue(local, axis);
  if (!SetAxisValue(local, axis, value)) return;
  target->SetLocalPosition(local);
  // Pinching against a limit leaves the position as it was, so the rectangle is not worked out
  // again.
  if (std::fabs(value - before) > kLeastZoomMove) CalculateCameraLimit(value);
}

void CameraScalePinch::CalculateCameraLimit(float value) {
  if (!MinLeftBottomTf || !MinRightTopPosTf || !MaxLeftBottomTf || !MaxRightTopPosTf) {
    Log::Error("CameraScalePinch: the drag area needs its four corner markers", gameObject()->name());
    return;
  }
  LeftBottomPos = GroundOf(*MinLeftBottomTf);
  RightTopPos = GroundOf(*MinRightTopPosTf) + m_areaOffset;
  m_maxLeftBottomPos = GroundOf(*MaxLeftBottomTf);
  m_maxRightTopPos = GroundOf(*MaxRightTopPosTf) + m_areaOffset;
  // With no room to zoom there is one distance, the farthest, and one area, the far one.
  const float range = MaxDistance - MinDistance;
  // t runs from 0 at the nearest distance to 1 at the farthest. Between 15 and 30, a value of 18
  // gives 3 / 15 = 0.2, so a corner at x = 0 near and x = -10 far is placed at -2. The test of
  // range also prevents a division by zero.
  const float t = range > 0 ? std::clamp((value - MinDistance) / range, 0.0f, 1.0f) : 1.0f;
  if (!DragCamera) return;
  DragCamera->LeftBottomPos = LeftBottomPos + (m_maxLeftBottomPos - LeftBottomPos) * t;
  DragCamera->RightTopPos = RightTopPos + (m_maxRightTopPos - RightTopPos) * t;
}

void CameraScalePinch::FingerDown(const FingerPtr& finger) {
  if (!started_ || !finger) return;
  const size_t onWorld = GestureService::Current().GetFingers(true, true).size();
  if (onWorld == 1 && !m_finger) {
    SetWorldScroll(false);
    // A finger on a figure is tracked as well, but the drag camera never receives it here, so the
    // view stays still while the figure is held.
    if (SingleFingerDraw(finger)) m_isDarw = true;
    else if (DragCamera) DragCamera->AddFinger(finger);
    m_finger = finger;
  } else if (onWorld > 1) {
    SetWorldScroll(false);
    CleanSingleFinger();
  }
}

void CameraScalePinch::FingerUp(const FingerPtr& finger) {
  // The null test is needed because a null finger would equal an empty m_finger. Lifting a finger
  // other than the tracked one changes nothing.
  if (!finger || finger != m_finger) return;
  SetWorldScroll(true);
  m_finger = nullptr;
  m_isDarw = false;
}

bool CameraScalePinch::SingleFingerDraw(const FingerPtr& finger) {
  eng::RaycastHit hit;
  return finger && eng::Physics::Raycast(finger->GetRay(), hit, kFigureRayLength, m_rayMask);
}

void CameraScalePinch::CleanSingleFinger() {
  if (m_finger && DragCamera) DragCamera->RemoveFinger(m_finger);
  m_finger = nullptr;
  m_isDarw = false;
}

void CameraScalePinch::SetWorldScroll(bool enable) {
  if (auto* list = eng::InterfaceCast<IWorldScrollView>(WorldScrollView.get())) list->SetScrollEnable(enable);
}

// From the first plot to the last: the markers' right-top corners are authored for the first.
eng::Vector2 CameraScalePinch::PlotAreaOffset() const {
  const PlotAreaConfiguration* plots = PlotAreaConfiguration::Instance();
  if (!plots) return {};
  // The distance spans the gaps between plots, one fewer than the plots: three plots 12 apart add
  // 2 * 12 = 24. The vertical part is added to world z.
  return {(plots->plotAreaHorizontalCount - 1) * plots->plotAreaHorizontalDistance,
          (plots->plotAreaVerticalCount - 1) * plots->plotAreaVerticalDistance};
}

void CameraScalePinch::FingerUpdate(const FingerPtr& finger) {
  if (finger && finger == m_finger && !m_isDarw) SingleFingerMove(finger);
}

void CameraScalePinch::SingleFingerMove(const FingerPtr& finger) {
  if (DragCamera) DragCamera->AddFinger(finger);
}

}  // namespace Kel
