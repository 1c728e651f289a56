#pragma once
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "pkg/gesture/DragCamera.h"

namespace Kel {

// The idle world's drag camera: the gesture package's drag camera with every drag step kept
// over the map, inside a rectangle of the ground plane (world x and z). Only the drag step
// is bounded; the easing that follows it may carry the view briefly past an edge until the
// next step pulls it back.
class DragCameraLimit : public pkg::gesture::DragCamera {
  ENG_TYPE(DragCameraLimit, pkg::gesture::DragCamera)

 public:
  bool IsLimit = false;
  eng::Vector2 LeftBottomPos;  // lowest world x (x) and world z (y)
  eng::Vector2 RightTopPos;    // highest world x (x) and world z (y)

  // With IsLimit, x and z are clamped into the rectangle; the height is always kept.
  void SetCameraPos(const eng::Vector3& pos) override;
};

}  // namespace Kel
