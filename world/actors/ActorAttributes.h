#pragma once
#include <string>

#include "engine/math/Vector2.h"
#include "engine/object/TypeRegistry.h"
#include "engine/scene/Component.h"

namespace Kel {

// Tuning of an actor of the idle world, set on its object. Speeds never fall below
// kLeastSpeed, so a walk always ends (a distance is divided by the move speed).
class ActorAttributes : public eng::Component {
  ENG_TYPE(ActorAttributes, eng::Component)

 public:
  static constexpr float kLeastSpeed = 0.001f;

  std::string idleAnim = "idle";
  std::string moveAnim = "move";
  eng::Vector2 moveInput;  // steering for InputToMove

  virtual float MoveSpeed() const;
  virtual void SetMoveSpeed(float value);
  virtual float RotateSpeed() const { return m_rotateSpeed; }
  virtual void SetRotateSpeed(float value) { m_rotateSpeed = value; }
  virtual float MoveSpeedCof() const { return m_moveSpeedCof; }
  virtual void SetMoveSpeedCof(float value) { m_moveSpeedCof = value; }
  virtual float MoveSpeedSmoothing() const { return m_moveSpeedSmoothing; }
  virtual void SetMoveSpeedSmoothing(float value) { m_moveSpeedSmoothing = value; }
  virtual bool IfInputMoving() const;

  static void DescribeFields(eng::TypeBuilder<ActorAttributes>& b);

 protected:
  float m_moveSpeed = 3;  // world units a second
  float m_rotateSpeed = 120;  // degrees a second
  float m_moveSpeedCof = 1;  // the animator's speed while the move animation plays
  float m_moveSpeedSmoothing = 9;
};

}  // namespace Kel
