#pragma once
#include <functional>

#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/scene/Behaviour.h"
#include "pkg/tween/Tween.h"

namespace eng {
class Transform;
}

namespace Kel {

// A timing ring: the target sector jumps by a random angle, then the marker sweeps around
// the ring the shorter way towards it and on past it, and the target shows red while the
// marker is inside it (green otherwise). A decorative ring turns for ever.
class QvRingMarker : public eng::Behaviour {
  ENG_TYPE(QvRingMarker, eng::Behaviour)

 public:
  eng::Ref<eng::Transform> marker;
  eng::Ref<eng::Transform> activer;
  eng::Ref<eng::Transform> ringer;
  bool m_canStartMarker = false;
  float m_destAngle = 0;
  float speed = 5;  // degrees per frame
  int nagtive = 0;  // sweep direction, +1 or -1
  float m_markerAngle = 0;
  eng::Ref<eng::Transform> handle3d;
  std::function<void(const eng::Vector3&)> m_handle3dUpdateAction;

  void BindHandle3d(std::function<void(const eng::Vector3&)> action) { m_handle3dUpdateAction = std::move(action); }
  void Init();
  // ±(a whole number of degrees between half of maxAngle and maxAngle).
  int RandomDegree(float maxAngle);
  void StartRun(float maxAngle);
  // Whether a marker at `rot` lies in the target arc around `dest` of `width` degrees, all
  // three in the ring's (-180, 180] degrees.
  static bool InsideArc(float rot, float dest, float width);
  // +1 or -1: the shorter way round from the marker's angle to the target's.
  static int SweepDirection(float markerAngle, float destAngle);

  void Update() override;
  void OnDestroy() override;

 private:
  void OnTargetPlaced();
  pkg::tween::TweenPtr m_ringTween;
  pkg::tween::TweenPtr m_turnTween;
};

}  // namespace Kel
