/*
 * Turns two JSON files into the tables that lead from an asset's type and load path to its bundle
 * and the bundles it depends on. Load reads the type list first, because items name their type by
 * position in it, then fills AssetbundleItemList and, per type name, a map from load path to item
 * position. GetDependAssetsByName tries that map and falls back to scanning the whole list by load
 * path. Lookups return pointers into AssetbundleItemList, so none may be kept across another Load.
 */
#include "content/loader/AssetbundleConfigLoder.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "engine/console/Console.h"
#include "engine/content/NameMatch.h"
#include "engine/object/TypeInfo.h"

namespace Kel {
namespace {

using json = nlohmann::json;

constexpr uintmax_t kMaxConfigBytes = 64u << 20;
// The deepest value the loader reads, a dependency id, lies inside three containers: the list, the
// item and DependAssetIds.
constexpr int kMaxDepth = 8;

// The file as JSON; discarded when missing, too large, too deep or not JSON.
json ReadJson(const std::string& path, bool& missing) {
  std::error_code ec;
  // Reported apart from other failures, because the caller logs a missing file itself while the
  // remaining errors are logged here.
  missing = path.empty() || !std::filesystem::is_regular_file(path, ec);
  if (missing) return json(json::value_t::discarded);
  const uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec || size > kMaxConfigBytes) {
    eng::Console::Error("配置文件过大: " + path);
    return json(json::value_t::discarded);
  }
  std::ifstream in(path, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  bool tooDeep = false;
  // With exceptions turned off, bad JSON comes back as a discarded value. Once the depth limit is
  // passed, the callback refuses everything that follows.
  json doc = json::parse(
      text,
      [&](int depth, json::parse_event_t, json&) {
        if (depth > kMaxDepth) tooDeep = true;
        return !tooDeep;
      },
      false);
  if (doc.is_discarded() || tooDeep || !doc.is_array()) {
    eng::Console::Error("配置文件格式错误: " + path);
    return json(json::value_t::discarded);
  }
  return doc;
}

// A missing or null key is no error: out keeps the default it came with. False means a value of
// the wrong kind or outside 32 bits, such as 1.5 or 2147483648.
bool ReadInt(const json& object, const char* key, int& out) {
  auto it = object.find(key);
  if (it == object.end() || it->is_null()) return true;
  if (!it->is_number_integer()) return false;
  const int64_t v = it->get<int64_t>();
  if (v < INT32_MIN || v > INT32_MAX) return false;
  out = static_cast<int>(v);
  return true;
}

bool ReadText(const json& object, const char* key, std::string& out) {
  auto it = object.find(key);
  if (it == object.end() || it->is_null()) return true;
  if (!it->is_string()) return false;
  out = it->get<std::string>();
  return true;
}

// On false the item may be half filled, so the caller has to replace it.
bool ReadItem(const json& node, AssetBundleItem& item) {
  if (!node.is_object()) return false;
  if (!ReadInt(node, "Id", item.Id) || !ReadText(node, "LoadPath", item.LoadPath) ||
      !ReadText(node, "AssetBundlePath", item.AssetBundlePath) || !ReadInt(node, "AssetType", item.AssetType))
    return false;
  auto deps = node.find("DependAssetIds");
  if (deps == node.end() || deps->is_null()) return true;
  if (!deps->is_array()) return false;
  for (const json& d : *deps) {
    if (!d.is_number_integer()) return false;
    const int64_t v = d.get<int64_t>();
    if (v < INT32_MIN || v > INT32_MAX) return false;
    item.DependAssetIds.push_back(static_cast<int>(v));
  }
  return true;
}

}  // namespace

void AssetbundleConfigLoder::Load(const std::string& configPath, const std::string& assetTypePath) {
  bool missing = false;
  json types = ReadJson(assetTypePath, missing);
  if (missing) {
    eng::Console::Error("配置文件不存在:" + assetTypePath);
  } else if (!types.is_discarded() && !types.empty()) {
    AssetTypes read;
    // The type list is taken from the first element of the file's array; further elements are not
    // read.
    const json& first = types.front();
    auto list = first.is_object() ? first.find("AssetTypeList") : first.end();
    if (first.is_object() && list != first.end() && list->is_array()) {
      // A name that is not a string becomes an empty entry instead of being skipped, so the types
      // after it keep their positions.
      for (const json& name : *list)
        read.AssetTypeList.push_back(name.is_string() ? name.get<std::string>() : std::string());
    }
    // Each listed type starts with an empty map, which drops load paths left from an earlier Load.
    for (const std::string& name : read.AssetTypeList) assetTypeIdxMap[name] = LoadPathMap();
    assetTypes = std::move(read);
  }

  json items = ReadJson(configPath, missing);
  if (missing) {
    eng::Console::Error("配置文件不存在:" + configPath);
  } else if (!items.is_discarded()) {
    // Reached once the file has parsed; a missing or malformed one leaves the earlier items in
    // place.
    AssetbundleItemList.clear();
    for (const json& node : items) {
      AssetBundleItem item;
      if (!ReadItem(node, item)) {
        eng::Console::Error("【AssetbundleV2】配置项格式错误: " + node.dump(-1, ' ', false, json::error_handler_t::replace));
        // A bad entry still takes its place as a blank item, because ids are positions: dropping
        // entry 2 would make id 3 lead to what was entry 4. The blank has no load path, so it is
        // not indexed below.
        item = AssetBundleItem();
      }
      AssetbundleItemList.push_back(std::move(item));
    }
    for (const AssetBundleItem& item : AssetbundleItemList) {
      // Items without a load path stay in the list, where other items reach them as dependencies
      // by position.
      if (item.LoadPath.empty() || !assetTypes) continue;
      if (item.AssetType < 0 || item.AssetType >= static_cast<int>(assetTypes->AssetTypeList.size())) {
        eng::Console::Error("【AssetbundleV2】资源类型不存在: " + item.LoadPath + " - " + std::to_string(item.AssetType));
        continue;
      }
      // The stored Id is later used as a position by ItemAt. If two items of one type share a load
      // path, the later one wins.
      assetTypeIdxMap[assetTypes->AssetTypeList[static_cast<size_t>(item.AssetType)]][item.LoadPath] = item.Id;
    }
  }

  if (assetTypes) {
    // Gives -1 for a type that is not listed, a value that no list position can equal.
    auto position = [&](const char* name) {
      const auto& list = assetTypes->AssetTypeList;
      auto it = std::find(list.begin(), list.end(), name);
      return it == list.end() ? -1 : static_cast<int32_t>(it - list.begin());
    };
    TYPE_PREFAB = position(kTemplateTypeName);
    TYPE_SPRITE_ATLAS = position(kSpriteAtlasTypeName);
    if (!AssetbundleItemList.empty())
      eng::Console::Info("【AssetbundleV2】资源加载初始化完成,资源数量:" + std::to_string(AssetbundleItemList.size()));
  }
}

const AssetBundleItem* AssetbundleConfigLoder::ItemAt(int position) const {
  if (position < 0 || position >= static_cast<int>(AssetbundleItemList.size())) return nullptr;
  return &AssetbundleItemList[static_cast<size_t>(position)];
}

const AssetBundleItem* AssetbundleConfigLoder::GetAssetBundleData(std::string_view typeName,
                                                                  const std::string& assetLoadPath) const {
  if (assetLoadPath.empty()) return nullptr;
  auto type = assetTypeIdxMap.find(std::string(typeName));
  if (type == assetTypeIdxMap.end()) return nullptr;
  auto id = type->second.find(assetLoadPath);
  if (id == type->second.end()) return nullptr;
  const AssetBundleItem* item = ItemAt(id->second);
  // The index is filled without checking Id against the list, so an Id outside it shows up here,
  // and the caller gets null.
  if (!item) eng::Console::Error("【config】资源编号越界: " + assetLoadPath + " - " + std::to_string(id->second));
  return item;
}

const AssetBundleItem* AssetbundleConfigLoder::GetAssetBundleData(const eng::TypeInfo& type,
                                                                  const std::string& assetLoadPath) const {
  return GetAssetBundleData(type.name(), assetLoadPath);
}

// Direct dependencies only: those of a dependency are not followed, so an item has to list every
// bundle it needs.
std::vector<std::string> AssetbundleConfigLoder::DependencyPaths(const AssetBundleItem& item) const {
  std::vector<std::string> paths;
  // In a list of 10 items, ids {3, 99} give the path of item 3 and one logged error.
  for (int id : item.DependAssetIds) {
    if (const AssetBundleItem* dependency = ItemAt(id)) paths.push_back(dependency->AssetBundlePath);
    else eng::Console::Error("【config】依赖资源编号越界: " + item.LoadPath + " - " + std::to_string(id));
  }
  return paths;
}

AssetbundleConfigLoder::Dependencies AssetbundleConfigLoder::GetDependAssetsByName(
    std::string_view typeName, const std::string& assetName) const {
  const AssetBundleItem* item = GetAssetBundleData(typeName, assetName);
  // The typed lookup says nothing about a miss, since the load path alone may still find the item
  // under another type.
  if (!item) return GetDependAssetsByName(assetName);
  return {item, DependencyPaths(*item)};
}

AssetbundleConfigLoder::Dependencies AssetbundleConfigLoder::GetDependAssetsByName(
    const eng::TypeInfo& type, const std::string& assetName) const {
  return GetDependAssetsByName(type.name(), assetName);
}

AssetbundleConfigLoder::Dependencies AssetbundleConfigLoder::GetDependAssetsByName(const std::string& assetName) const {
  // A linear scan in which the first match in list order wins, whatever its type. Blank load paths
  // are passed over so that an empty name cannot match them.
  for (const AssetBundleItem& item : AssetbundleItemList)
    if (!item.LoadPath.empty() && eng::NamesMatch(item.LoadPath, assetName)) return {&item, DependencyPaths(item)};
  eng::Console::Error("【config】不存在资源:" + assetName);
  return {nullptr, {}};
}

}  // namespace Kel
