#pragma once

namespace eng {
class Transform;
}

namespace Kel {

// What the squeeze scene needs of a tape toy's face to dress it from a toy description:
// the face whose material carries the tape's colour ("_OverlayTex"), and the point the
// body is mounted at. The tape-toy face component implements it.
class ITapeToyFace {
 public:
  virtual ~ITapeToyFace() = default;
  virtual eng::Transform* TapeFace() const = 0;
  virtual eng::Transform* TapeBodyPoint() const = 0;
};

}  // namespace Kel
