/*
 * Serves templates from the installed source if there is one, otherwise from the asset bundle
 * manager. Instantiate ties each loaded asset to its new instance, while LoadTemplate keeps the
 * asset in a map shared by later calls.
 */
#include "ui/view/UITemplates.h"

#include <map>
#include <memory>

#include "content/bundles/Asset.h"
#include "content/bundles/AssetBundleManager.h"
#include "core/log/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Transform.h"

namespace Kel {
namespace {

// A function-local static is built on first use, so it is ready even for callers that run during
// static initialisation.
UITemplates::Source& CurrentSource() {
  static UITemplates::Source source;
  return source;
}

// Templates kept loaded for the run (dialog and effect templates are reused).
std::map<std::string, std::shared_ptr<Asset>>& KeptTemplates() {
  static std::map<std::string, std::shared_ptr<Asset>> kept;
  return kept;
}

}  // namespace

void UITemplates::SetSource(Source source) {
  CurrentSource() = std::move(source);
  // Once the bundle manager is in use again, templates are loaded afresh rather than taken from
  // before the switch.
  KeptTemplates().clear();
}

eng::GameObject* UITemplates::Instantiate(const std::string& bundle, const std::string& asset,
                                          eng::Transform* parent) {
  if (const Source& source = CurrentSource()) {
    eng::Ref<eng::GameObject> prefab = source(bundle, asset);
    if (!prefab) {
      Log::ErrorFormat("could not load res {0} from {1}", asset, bundle);
      return nullptr;
    }
    return eng::GameObject::Instantiate(prefab.get(), parent, false);
  }
  std::shared_ptr<Asset> handle = AssetBundleManager::LoadResource<eng::GameObject>(bundle, asset);
  if (!handle) return nullptr;  // logged by the manager
  auto* prefab = dynamic_cast<eng::GameObject*>(handle->asset());
  eng::GameObject* instance = prefab ? eng::GameObject::Instantiate(prefab, parent, false) : nullptr;
  // The instance takes over the release of the handle. If the asset is no GameObject or no
  // instance was made, there is nothing to tie it to, so it is released at once.
  if (instance) AssetBundleManager::AutoReleaseOnDestroy(instance, handle);
  else handle->Release();
  return instance;
}

eng::Ref<eng::GameObject> UITemplates::LoadTemplate(const std::string& bundle, const std::string& asset) {
  if (const Source& source = CurrentSource()) {
    eng::Ref<eng::GameObject> prefab = source(bundle, asset);
    if (!prefab) Log::ErrorFormat("could not load res {0} from {1}", asset, bundle);
    return prefab;
  }
  const std::string key = bundle + "@" + asset;
  auto kept = KeptTemplates().find(key);
  // An entry whose asset is gone counts as missing and is replaced. A failed load stores nothing,
  // so the next call tries again.
  if (kept == KeptTemplates().end() || !kept->second || !kept->second->asset()) {
    std::shared_ptr<Asset> handle = AssetBundleManager::LoadResource<eng::GameObject>(bundle, asset);
    if (!handle) return nullptr;
    kept = KeptTemplates().insert_or_assign(key, handle).first;
  }
  // An asset of another type gives an empty reference, though its handle stays in the map.
  return eng::Ref<eng::GameObject>(dynamic_cast<eng::GameObject*>(kept->second->asset()));
}

eng::Sprite* UITemplates::LoadSprite(const std::string& bundle, const std::string& asset) {
  if (CurrentSource()) return nullptr;  // an installed source serves objects only
  std::shared_ptr<Asset> handle = AssetBundleManager::LoadResource<eng::Sprite>(bundle, asset);
  // An asset that is not a Sprite gives null through the cast.
  return handle ? dynamic_cast<eng::Sprite*>(handle->asset()) : nullptr;
}

}  // namespace Kel
