/*
 * Keeps a mutex-guarded table from asset kind to loader function and sends bundle entries through
 * it. Built-in loaders fill the table at first, and Register replaces or removes them at run time.
 * Load looks the loader up under the lock, runs it unlocked, and hands its objects over only if it
 * succeeds.
 */
#include "engine/content/AssetLoaders.h"

#include <map>
#include <mutex>

#include "engine/content/AssetBundleManifest.h"
#include "engine/content/TextAsset.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateLoader.h"

namespace eng {
namespace {

// Serves both text and binary entries. The bytes are copied into a string because the entry's own
// bytes are only valid during the load.
bool LoadText(const BundleEntry& entry, std::vector<std::shared_ptr<Object>>& out, std::string&) {
  out.push_back(std::make_shared<TextAsset>(std::string(entry.name()), std::string(entry.text())));
  return true;
}

bool LoadTemplate(const BundleEntry& entry, std::vector<std::shared_ptr<Object>>& out, std::string& error) {
  auto root = TemplateLoader::Load(entry.text(), entry.path);
  if (!root) {
    error = "template " + entry.path + " could not be read";
    return false;
  }
  out.push_back(std::move(root));
  return true;
}

bool LoadManifest(const BundleEntry& entry, std::vector<std::shared_ptr<Object>>& out, std::string& error) {
  auto manifest = AssetBundleManifest::Parse(entry.text(), error);
  if (!manifest) return false;
  out.push_back(std::move(manifest));
  return true;
}

struct Table {
  std::mutex mutex;
  std::map<AssetKind, AssetLoader> loaders{
      {AssetKind::Text, LoadText},
      {AssetKind::Binary, LoadText},
      {AssetKind::Template, LoadTemplate},
      {AssetKind::Manifest, LoadManifest},
  };
};

// Built on first use, so Register works from static initialisers in other source files whatever
// order they run in.
Table& table() {
  static Table t;
  return t;
}

}  // namespace

AssetLoader AssetLoaders::Register(AssetKind kind, AssetLoader loader) {
  Table& t = table();
  std::lock_guard lock(t.mutex);
  // For a kind without a loader, operator[] adds an empty one, so an empty loader is returned.
  // Registering that empty loader again erases the row, which restores the earlier state and keeps
  // Has correct.
  AssetLoader previous = std::move(t.loaders[kind]);
  if (loader) t.loaders[kind] = std::move(loader);
  else t.loaders.erase(kind);
  return previous;
}

bool AssetLoaders::Has(AssetKind kind) {
  Table& t = table();
  std::lock_guard lock(t.mutex);
  return t.loaders.count(kind) != 0;
}

bool AssetLoaders::Load(const BundleEntry& entry, std::vector<std::shared_ptr<Object>>& out, std::string& error) {
  // Checked before the lookup, so a scene entry is refused even if a loader was registered for its
  // kind.
  if (entry.kind == AssetKind::Scene) {
    error = entry.path + " is a scene: open it through the scene manager";
    return false;
  }
  AssetLoader loader;
  {
    // The loader is copied out so that the lock is released before it runs; a loader that called
    // back into this class would otherwise deadlock on the mutex.
    Table& t = table();
    std::lock_guard lock(t.mutex);
    if (auto it = t.loaders.find(entry.kind); it != t.loaders.end()) loader = it->second;
  }
  if (!loader) {
    error = "no loader is registered for " + std::string(AssetKindName(entry.kind)) + " entries (" + entry.path + ")";
    return false;
  }
  // Objects are gathered apart from the caller's list, so a loader that fails halfway leaves `out`
  // unchanged. Null objects are dropped.
  std::vector<std::shared_ptr<Object>> objects;
  if (!loader(entry, objects, error)) return false;
  for (auto& o : objects)
    if (o) out.push_back(std::move(o));
  return true;
}

}  // namespace eng
