#pragma once
#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"
#include "pkg/gesture/Finger.h"
#include "ui/widgets/drag/EAxis.h"
#include "world/level/ICameraPinch.h"

namespace Kel {

class DragCameraLimit;

// The idle world's camera control. Two fingers (or the mouse wheel) zoom the camera along
// one of its local axes between a nearest and a farthest distance; one finger drags the view
// through the clamped drag camera on the camera's parent, unless it goes down on a worker
// figure (the registry drags the worker then). The allowed drag area follows the zoom: the
// near area at the nearest distance, the far area at the farthest, linearly in between.
class CameraScalePinch : public eng::Behaviour, public ICameraPinch {
  ENG_TYPE(CameraScalePinch, eng::Behaviour)

 public:
  eng::Ref<eng::Transform> target;  // the camera; its parent carries the DragCameraLimit
  EAxis axis = EAxis::kY;           // the local position axis that is the zoom distance
  float zoomSpeed = 1;
  // In the scene: how far the zoom may go below and above where it starts. From Start on:
  // the nearest and the farthest distance.
  float MinDistance = 0;
  float MaxDistance = 0;
  // Corners of the drag area at the nearest and at the farthest distance (world x, z).
  eng::Ref<eng::Transform> MinLeftBottomTf;
  eng::Ref<eng::Transform> MinRightTopPosTf;
  eng::Ref<eng::Transform> MaxLeftBottomTf;
  eng::Ref<eng::Transform> MaxRightTopPosTf;
  // The idle world's list of workers (an IWorldScrollView), whose scrolling pauses while a
  // finger is on the world.
  eng::Ref<eng::Component> WorldScrollView;

  // The near drag area, with the plots' extent added to its right-top corner.
  eng::Vector2 LeftBottomPos;
  eng::Vector2 RightTopPos;
  eng::Ref<DragCameraLimit> DragCamera;

  // Turns the drag camera and the gesture handlers on or off (a focused worker holds the
  // view still).
  void ImprisonCamera(bool on) override;
  // The drag camera's place, and a move of it held inside its rectangle (the controller
  // centres the view on a worker this way).
  eng::Vector3 DragCameraPosition() const override;
  void SetCameraPos(const eng::Vector3& position) override;
  void SetZoom(float value);
  void CalculateCameraLimit(float value);

  void OnPinch(const pkg::gesture::FingerList& fingers);
  void FingerDown(const pkg::gesture::FingerPtr& finger);
  void FingerUp(const pkg::gesture::FingerPtr& finger);
  void DoubleFingerMove(const pkg::gesture::FingerList& fingers);
  // Whether the finger's ray meets a worker figure (layer "Player") within 500 units.
  bool SingleFingerDraw(const pkg::gesture::FingerPtr& finger);
  void CleanSingleFinger();
  // Hand a tracked finger that is not on a figure to the drag camera; not subscribed.
  void FingerUpdate(const pkg::gesture::FingerPtr& finger);
  void SingleFingerMove(const pkg::gesture::FingerPtr& finger);

  float currentZoom() const { return m_currentZoom; }
  const pkg::gesture::FingerPtr& trackedFinger() const { return m_finger; }
  bool trackedFingerOnFigure() const { return m_isDarw; }
  const eng::Vector2& areaOffset() const { return m_areaOffset; }
  bool subscribed() const { return subscribed_; }

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Subscribe();
  void Unsubscribe();
  void SetWorldScroll(bool enable);
  DragCameraLimit* FindDragCamera();
  eng::Vector2 PlotAreaOffset() const;

  float m_currentZoom = 0;
  pkg::gesture::FingerPtr m_finger;
  bool m_isDarw = false;
  int m_rayMask = 0;
  eng::Vector2 m_maxLeftBottomPos;
  eng::Vector2 m_maxRightTopPos;
  eng::Vector2 m_areaOffset;
  bool started_ = false;
  bool subscribed_ = false;
  int gestureId_ = 0;
  int downId_ = 0;
  int upId_ = 0;
};

}  // namespace Kel
