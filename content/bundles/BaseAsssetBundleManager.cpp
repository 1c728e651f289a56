/*
 * Keeps two static two-level maps, from bundle to name to loaded item, that are filled and emptied
 * by explicit calls. Handles are held by shared pointer and stay alive while listed; single
 * objects are held by Ref, so an entry can outlast its object. All lookups pass the bundle text
 * through BundleKey, which makes its case irrelevant.
 */
#include "content/bundles/BaseAsssetBundleManager.h"

#include "content/bundles/Asset.h"
#include "engine/content/NameMatch.h"

namespace Kel {

ENG_REGISTER(BaseAsssetBundleManager) {}

std::map<std::string, std::map<std::string, std::shared_ptr<Asset>>> BaseAsssetBundleManager::s_loadedAssets;
std::map<std::string, std::map<std::string, eng::Ref<eng::Object>>> BaseAsssetBundleManager::s_loadedTexture;

std::string BaseAsssetBundleManager::BundleKey(std::string_view rawPath) { return eng::LowerAscii(rawPath); }

void BaseAsssetBundleManager::AddAsset(std::string_view rawPath, std::string_view assetName,
                                       const std::shared_ptr<Asset>& asset) {
  if (!asset) return;
  // A second handle under the same bundle and name replaces the first.
  s_loadedAssets[BundleKey(rawPath)][eng::LowerAscii(assetName)] = asset;
}

std::shared_ptr<Asset> BaseAsssetBundleManager::GetAsset(std::string_view assetBundleName, std::string_view assetName) {
  auto bundle = s_loadedAssets.find(BundleKey(assetBundleName));
  // Searched with find, since operator[] would add an empty bundle entry on each miss.
  if (bundle == s_loadedAssets.end()) return nullptr;
  auto it = bundle->second.find(eng::LowerAscii(assetName));
  return it == bundle->second.end() ? nullptr : it->second;
}

void BaseAsssetBundleManager::RemoveAsset(std::string_view rawPath, std::string_view assetName, const Asset* asset) {
  auto bundle = s_loadedAssets.find(BundleKey(rawPath));
  if (bundle == s_loadedAssets.end()) return;
  auto it = bundle->second.find(eng::LowerAscii(assetName));
  // If handle B has replaced A under this name, a late removal for A leaves B listed.
  if (it != bundle->second.end() && it->second.get() == asset) bundle->second.erase(it);
}

void BaseAsssetBundleManager::AddTexture(std::string_view rawPath, std::string_view assetName, eng::Object* asset) {
  if (!asset) return;
  // The object name is not lowered, so "Icon" and "icon" are separate entries.
  s_loadedTexture[BundleKey(rawPath)][std::string(assetName)] = eng::Ref<eng::Object>(asset);
}

eng::Object* BaseAsssetBundleManager::GetTexture(std::string_view assetBundleName, std::string_view assetName) {
  auto bundle = s_loadedTexture.find(BundleKey(assetBundleName));
  if (bundle == s_loadedTexture.end()) return nullptr;
  auto it = bundle->second.find(std::string(assetName));
  return it == bundle->second.end() ? nullptr : it->second.get();
}

}  // namespace Kel
