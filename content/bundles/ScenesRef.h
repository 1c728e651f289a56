#pragma once
#include "engine/object/TypeRegistry.h"
#include "engine/scene/Behaviour.h"

namespace Kel {

// Marks a scene: content bound to its object ("ScenesRef") with
// AssetBundleManager::AutoReleaseOnDestroy is given back when the scene is unloaded. Each
// scene has its own, so an added scene's content goes with that scene.
class ScenesRef : public eng::Behaviour {
  ENG_TYPE(ScenesRef, eng::Behaviour)

 public:
  // The current scene's marker (the scene being loaded while one loads, else the active
  // one); made there when it has none.
  static ScenesRef* Instance();
  // The marker of that scene, made at its root when it has none; null without a scene.
  static ScenesRef* ForScene(eng::Scene* scene);
  static void ResetForTests() { m_s_instance = nullptr; }

  void OnDestroy() override;

 private:
  static eng::Ref<ScenesRef> m_s_instance;
};

}  // namespace Kel
