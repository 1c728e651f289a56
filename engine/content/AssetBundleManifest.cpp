/*
 * Reads, writes and answers questions about a list of bundles and their dependencies. Parse turns
 * JSON text into records, rejecting the whole manifest at the first malformed name, hash or
 * dependency list, and the constructor takes the records over. Queries about one bundle look it up
 * through Find and return copies; ToJson writes the same keys that Parse reads.
 */
#include "engine/content/AssetBundleManifest.h"

#include <nlohmann/json.hpp>

#include "engine/content/NameMatch.h"

namespace eng {

using json = nlohmann::json;

ENG_REGISTER(AssetBundleManifest) {}

AssetBundleManifest::AssetBundleManifest(std::vector<Record> records) : records_(std::move(records)) {
  SetName(kObjectName);
}

std::shared_ptr<AssetBundleManifest> AssetBundleManifest::Parse(std::string_view text, std::string& error) {
  // The false turns exceptions off: bad JSON yields a discarded value, tested on the next line.
  json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object() || !doc.contains("bundles") || !doc["bundles"].is_array()) {
    error = "a bundle manifest must be a JSON object with a \"bundles\" array";
    return nullptr;
  }
  // Reads an optional list of strings. An absent key is fine and leaves out empty; a value that is
  // no array, or holds anything but strings, returns false.
  auto names = [&](const json& node, const char* key, std::vector<std::string>& out) {
    auto it = node.find(key);
    if (it == node.end()) return true;
    if (!it->is_array()) return false;
    for (const json& n : *it) {
      if (!n.is_string()) return false;
      out.push_back(n.get<std::string>());
    }
    return true;
  };
  std::vector<Record> records;
  for (const json& b : doc["bundles"]) {
    Record r;
    if (!b.is_object() || !b.contains("name") || !b["name"].is_string()) {
      error = "every bundle of a manifest needs a name";
      return nullptr;
    }
    r.name = b["name"].get<std::string>();
    // A hash that is present must be a string that parses; without the key the record keeps its
    // default hash.
    if (auto h = b.find("hash"); h != b.end()) {
      auto parsed = h->is_string() ? Hash128::Parse(h->get<std::string>()) : std::nullopt;
      if (!parsed) {
        error = "bundle " + r.name + " has a malformed hash";
        return nullptr;
      }
      r.hash = *parsed;
    }
    if (!names(b, "dependencies", r.dependencies) || !names(b, "allDependencies", r.allDependencies)) {
      error = "bundle " + r.name + " has malformed dependencies";
      return nullptr;
    }
    // Without a full list the direct one stands in: a record with just "dependencies": ["a"]
    // answers ["a"] to both queries. An empty "allDependencies" array stays empty.
    if (!b.contains("allDependencies")) r.allDependencies = r.dependencies;
    // A variant that is not a boolean is ignored, unlike a malformed hash.
    if (auto v = b.find("variant"); v != b.end() && v->is_boolean()) r.variant = v->get<bool>();
    records.push_back(std::move(r));
  }
  return std::make_shared<AssetBundleManifest>(std::move(records));
}

std::string AssetBundleManifest::ToJson() const {
  json bundles = json::array();
  for (const Record& r : records_)
    bundles.push_back({{"name", r.name},
                       {"hash", r.hash.ToString()},
                       {"dependencies", r.dependencies},
                       {"allDependencies", r.allDependencies},
                       {"variant", r.variant}});
  return json{{"bundles", bundles}}.dump(2);
}

// The first record wins when names repeat. The pointer aims into records_, so it must not outlive
// the manifest.
const AssetBundleManifest::Record* AssetBundleManifest::Find(std::string_view name) const {
  for (const Record& r : records_)
    if (NamesMatch(r.name, name)) return &r;
  return nullptr;
}

std::vector<std::string> AssetBundleManifest::GetAllAssetBundles() const {
  std::vector<std::string> out;
  for (const Record& r : records_) out.push_back(r.name);
  return out;
}

std::vector<std::string> AssetBundleManifest::GetAllAssetBundlesWithVariant() const {
  std::vector<std::string> out;
  for (const Record& r : records_)
    if (r.variant) out.push_back(r.name);
  return out;
}

Hash128 AssetBundleManifest::GetAssetBundleHash(std::string_view name) const {
  const Record* r = Find(name);
  return r ? r->hash : Hash128();
}

// An unknown bundle gives an empty list, just like one without dependencies.
std::vector<std::string> AssetBundleManifest::GetDirectDependencies(std::string_view name) const {
  const Record* r = Find(name);
  return r ? r->dependencies : std::vector<std::string>{};
}

std::vector<std::string> AssetBundleManifest::GetAllDependencies(std::string_view name) const {
  const Record* r = Find(name);
  return r ? r->allDependencies : std::vector<std::string>{};
}

}  // namespace eng
