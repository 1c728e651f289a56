/*
 * Loads a template from the bundles, copies it into the scene and hands the copy to the flowchart
 * through Target, all in one pass. The load handle has two ways out: it goes to
 * ReleaseAssetOnDestroy together with the copy, or it is released on the spot.
 */
#include "stepflow/ops/LoadGameObject.h"

#include "content/bundles/Asset.h"
#include "content/bundles/AssetBundleManager.h"
#include "content/bundles/ReleaseAssetOnDestroy.h"
#include "engine/scene/GameObject.h"

namespace Kel {

ENG_REGISTER(LoadGameObject) {
  b.Field("ResDir", &LoadGameObject::ResDir).Field("ResName", &LoadGameObject::ResName).Field("Target", &LoadGameObject::Target);
}

void LoadGameObject::OnInit() {
  ResDir.Bind(Flowchart());
  ResName.Bind(Flowchart());
  Target.Bind(Flowchart());
}

void LoadGameObject::OnBegin() {
  eng::GameObject* instance = nullptr;
  const std::string dir = ResDir.GetValue(), name = ResName.GetValue();
  if (!dir.empty() && !name.empty()) {
    std::shared_ptr<Asset> handle = AssetBundleManager::LoadResource<eng::GameObject>(dir, name);
    // A handle can arrive without an asset, and it still has to be given back.
    if (handle && handle->asset()) {
      instance = eng::GameObject::Instantiate(static_cast<eng::GameObject*>(handle->asset()));
      if (instance)
        ReleaseAssetOnDestroy::Instance()->Register(instance, handle);
      else
        handle->Release();
    } else if (handle) {
      handle->Release();
    }
  }
  // Runs after a failure too, so Target is then overwritten with an empty reference.
  Target.SetValue(eng::Ref<eng::GameObject>(instance));
  End(false);
}

}  // namespace Kel
