/*
 * Finds objects by lower-case key, first among those added by hand and then in the mounted bundles
 * in mounting order, all held in one process-wide store. Bundle lookups keep no index here: they
 * walk the bundle's asset names and reduce them with KeyOf. Objects handed to KeepUnowned sit in a
 * separate list that Load and LoadAll do not search, and UnloadUnusedAssets drops them once their
 * reference counts show no outside user.
 */
#include "engine/content/Resources.h"

#include <algorithm>
#include <map>

#include "engine/content/AssetBundle.h"
#include "engine/content/NameMatch.h"
#include "engine/content/ResourceRequest.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateLoader.h"

namespace eng {
namespace {

struct Store {
  std::map<std::string, std::shared_ptr<Object>> added;  // by lower-case key
  std::vector<std::shared_ptr<AssetBundle>> mounted;
  std::vector<std::shared_ptr<Object>> unowned;
};

// Never destroyed: bundles destroyed during exit may still hand objects over.
Store& store() {
  static auto* s = new Store();
  return *s;
}

// Only case and leading slashes are normalised. An extension stays, so "/UI/Icon.png" becomes
// "ui/icon.png", which is not the bundle key "ui/icon".
std::string KeyOfQuery(std::string_view path) {
  std::string key = LowerAscii(path);
  while (!key.empty() && key.front() == '/') key.erase(0, 1);
  return key;
}

bool UnderFolder(const std::string& key, const std::string& folder) {
  if (folder.empty()) return true;
  std::string prefix = folder;
  // The closing slash keeps folder "ui" from taking in "uix/icon".
  if (prefix.back() != '/') prefix += '/';
  return key == folder || key.starts_with(prefix);
}

}  // namespace

std::string Resources::KeyOf(std::string_view assetPath) {
  const std::string lower = LowerAscii(assetPath);
  size_t start;
  // The last such folder wins: "assets/resources/a/resources/b.png" gives "b". 11 is the length of
  // "/resources/".
  if (size_t at = lower.rfind("/resources/"); at != std::string::npos) start = at + 11;
  else if (lower.starts_with("resources/")) start = 10;
  else return {};
  std::string key = lower.substr(start);
  const size_t slash = key.find_last_of('/');
  const size_t dot = key.find_last_of('.');
  // Only a dot inside the last segment, and not at its start, begins an extension: "ui/icon.png"
  // loses ".png", while "ui.v2/icon" and "ui/.hidden" stay whole.
  if (dot != std::string::npos && (slash == std::string::npos ? dot > 0 : dot > slash + 1)) key.erase(dot);
  return key;
}

Ref<Object> Resources::Load(std::string_view path, const TypeInfo& type) {
  const std::string key = KeyOfQuery(path);
  Store& s = store();
  // An added object that is dead or of another type does not end the search; the bundles are still
  // tried.
  if (auto it = s.added.find(key); it != s.added.end() && it->second->alive() && it->second->GetType().IsA(type))
    return Ref<Object>(it->second);
  for (const auto& bundle : s.mounted) {
    if (!bundle->alive()) continue;
    for (const std::string& asset : bundle->GetAllAssetNames())
      if (KeyOf(asset) == key)
        if (Ref<Object> o = bundle->LoadAsset(asset, type)) return o;
  }
  return nullptr;
}

std::vector<Ref<Object>> Resources::LoadAll(std::string_view folder, const TypeInfo& type) {
  const std::string prefix = KeyOfQuery(folder);
  std::vector<Ref<Object>> out;
  Store& s = store();
  for (const auto& [key, object] : s.added)
    if (UnderFolder(key, prefix) && object->alive() && object->GetType().IsA(type)) out.emplace_back(object);
  for (const auto& bundle : s.mounted) {
    if (!bundle->alive()) continue;
    for (const std::string& asset : bundle->GetAllAssetNames()) {
      const std::string key = KeyOf(asset);
      // An empty key means the asset is outside a "Resources" folder. Without this test an empty
      // prefix would accept it.
      if (key.empty() || !UnderFolder(key, prefix)) continue;
      for (auto& o : bundle->LoadAssetWithSubAssets(asset, type)) out.push_back(std::move(o));
    }
  }
  return out;
}

std::shared_ptr<ResourceRequest> Resources::LoadAsync(std::string_view path, const TypeInfo& type) {
  return std::make_shared<ResourceRequest>(std::string(path), type);
}

void Resources::Add(std::string path, std::shared_ptr<Object> object) {
  if (!object) return;
  // Adding under a key already in use replaces the earlier object.
  store().added[KeyOfQuery(path)] = std::move(object);
}

void Resources::Mount(std::shared_ptr<AssetBundle> bundle) {
  if (bundle) store().mounted.push_back(std::move(bundle));
}

int Resources::UnloadUnusedAssets() {
  Store& s = store();
  int released = 0;
  std::vector<std::shared_ptr<Object>> keep;
  std::vector<std::shared_ptr<Object>> release;
  for (auto& o : s.unowned) {
    // A template holding its own root is used by nobody else when that is all that holds it.
    const auto* root = dynamic_cast<const GameObject*>(o.get());
    // The 1 is this list's own reference. A template with two self-references is released at a
    // count of 3 and kept at 4. An object referenced by another one released in this same pass
    // still counts as used and has to wait for a later call.
    const long own = 1 + (root ? TemplateLoader::SelfReferences(*root) : 0);
    (o.use_count() > own ? keep : release).push_back(std::move(o));
  }
  // The list is put back before anything is destroyed, so an object passed to KeepUnowned during
  // destruction is not overwritten.
  s.unowned = std::move(keep);
  for (auto& o : release) Object::DestroyImmediate(o.get());
  released += static_cast<int>(release.size());
  for (AssetBundle* bundle : AssetBundle::GetAllLoadedAssetBundles()) released += bundle->ReleaseUnusedObjects();
  return released;
}

void Resources::Clear() {
  Store& s = store();
  s.added.clear();
  s.mounted.clear();
  s.unowned.clear();
}

void Resources::KeepUnowned(std::vector<std::shared_ptr<Object>> objects) {
  Store& s = store();
  for (auto& o : objects)
    if (o) s.unowned.push_back(std::move(o));
}

}  // namespace eng
