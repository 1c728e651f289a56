/*
 * Wires three lookups into a SoundAssets as callbacks: named assets and the effect template come
 * from the audio bundle, clips by path from the packaged resources. Nothing is loaded here; a load
 * happens when a callback is called.
 */
#include "content/bundles/SoundAssetsFromBundles.h"

#include "content/bundles/Asset.h"
#include "content/bundles/AssetBundleManager.h"
#include "engine/content/Resources.h"

namespace Kel {
namespace {

constexpr const char* kAudioBundle = "Audio";
constexpr const char* kEffectTemplate = "soundEffect";

eng::Ref<eng::Object> LoadFromAudioBundle(const std::string& name, const eng::TypeInfo& type) {
  // A clip the bundle lacks is looked for among the packaged resources next: no error for it.
  if (AssetBundleManager::GetResPath(kAudioBundle, name).empty()) return nullptr;
  std::shared_ptr<Asset> handle = AssetBundleManager::LoadResource(kAudioBundle, name, type);
  // A failed load gives the same null as a name the bundle lacks, so the caller cannot tell them
  // apart.
  return handle ? handle->assetRef() : nullptr;
}

}  // namespace

SoundAssets SoundAssetsFromBundles() {
  SoundAssets assets;
  assets.bundleAsset = [](const std::string& name) { return LoadFromAudioBundle(name, eng::Object::StaticType()); };
  assets.resourceClip = [](const std::string& path) { return eng::Resources::Load<eng::AudioClip>(path); };
  assets.effectTemplate = [] {
    return eng::RefCast<eng::GameObject>(LoadFromAudioBundle(kEffectTemplate, eng::GameObject::StaticType()));
  };
  return assets;
}

}  // namespace Kel
