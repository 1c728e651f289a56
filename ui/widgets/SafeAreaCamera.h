#pragma once
#include "engine/object/Ref.h"
#include "engine/scene/Behaviour.h"

namespace eng {
class Camera;
}

namespace Kel {

// Puts the camera on its object under the safe-area manager (when one exists at start).
class SafeAreaCamera : public eng::Behaviour {
  ENG_TYPE(SafeAreaCamera, eng::Behaviour)

 public:
  void Start() override;
  void OnDestroy() override;

  eng::Ref<eng::Camera> m_camera;
};

}  // namespace Kel
