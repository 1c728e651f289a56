#pragma once
#include "engine/object/TypeRegistry.h"
#include "engine/scene/Behaviour.h"

namespace Kel {

// Marks the current scene: content bound to its object ("ScenesRef") with
// AssetBundleManager::AutoReleaseOnDestroy is given back when the scene is unloaded.
class ScenesRef : public eng::Behaviour {
  ENG_TYPE(ScenesRef, eng::Behaviour)

 public:
  // Makes a new "ScenesRef" object in the current scene when there is none.
  static ScenesRef* Instance();
  static void ResetForTests() { m_s_instance = nullptr; }

  void OnDestroy() override;

 private:
  static eng::Ref<ScenesRef> m_s_instance;
};

}  // namespace Kel
