#pragma once
#include "core/singleton/SingletonMonoBehavior.h"
#include "engine/object/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"  // Camera.h uses it inline without including it

namespace Kel {

// Names the game's camera in a scene, so that code elsewhere can switch it off (the scene
// loader does while it changes the scene).
class CameraGroup : public SingletonMonoBehavior<CameraGroup> {
  ENG_TYPE(CameraGroup, eng::Behaviour)

 public:
  eng::Ref<eng::Camera> gameCamera;
};

}  // namespace Kel
