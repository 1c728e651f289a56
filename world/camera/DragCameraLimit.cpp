#include "world/camera/DragCameraLimit.h"

#include <algorithm>

#include "engine/scene/Transform.h"

namespace Kel {

ENG_REGISTER(DragCameraLimit) {
  b.Field("IsLimit", &DragCameraLimit::IsLimit)
      .Field("LeftBottomPos", &DragCameraLimit::LeftBottomPos)
      .Field("RightTopPos", &DragCameraLimit::RightTopPos);
}

namespace {

// A rectangle whose corners were set the wrong way round still bounds: the lower bound wins.
float Bound(float value, float low, float high) { return std::max(low, std::min(value, high)); }

}  // namespace

void DragCameraLimit::SetCameraPos(const eng::Vector3& pos) {
  eng::Vector3 bounded = pos;
  if (IsLimit) {
    bounded.x = Bound(pos.x, LeftBottomPos.x, RightTopPos.x);
    bounded.z = Bound(pos.z, LeftBottomPos.y, RightTopPos.y);
  }
  transform()->SetPosition(bounded);
}

}  // namespace Kel
