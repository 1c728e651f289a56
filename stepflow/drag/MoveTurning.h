#pragma once
#include <functional>

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

namespace Kel {

// Turns this object about its own up axis toward the way it moves (late in each frame) and
// reports each movement as a signed distance. Movements shorter than moveDistance add up until
// they reach it. With isTwoSide it may move backwards without turning round (reported
// negative).
class MoveTurning : public eng::Behaviour {
  ENG_TYPE(MoveTurning, eng::Behaviour)

 public:
  float moveDistance = 0.01f;
  bool isTwoSide = false;
  bool isTurnLerp = false;
  float lerpSpeed = 5.0f;
  std::function<void(float)> OnForwardMoved;

  void OnEnable() override;
  void LateUpdate() override;

  static void DescribeFields(eng::TypeBuilder<MoveTurning>& b);

 private:
  eng::Vector3 m_position;
  eng::Vector3 m_forward;
};

}  // namespace Kel
