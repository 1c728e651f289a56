#pragma once
// For .cpp files only: it brings the whole JSON library.
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "core/log/Log.h"
#include "pkg/savefile/SaveFiles.h"
#include "world/saves/RecordFields.h"

namespace Kel::RecordMaps {

using Json = nlohmann::ordered_json;

// The save file's value under key as an object, or nothing (missing: silently; anything
// else but an object: logged).
inline std::optional<Json> LoadObject(const std::string& key) {
  std::optional<Json> value = pkg::savefile::SaveFiles::Default().Load(key);
  if (!value) return std::nullopt;
  if (!value->is_object()) {
    Log::Error("存档数据格式错误:", key);
    return std::nullopt;
  }
  return value;
}

inline std::string KeyText(int32_t key) { return std::to_string(key); }
inline std::string KeyText(const std::string& key) { return key; }
inline bool ParseKey(const std::string& text, int32_t& out) { return RecordFields::ParseIntKey(text, out); }
inline bool ParseKey(const std::string& text, std::string& out) {
  out = text;
  return true;
}

// A map of records by key out of a JSON object; entries that do not read are logged and
// dropped (or kept with their readable fields), never the whole map.
template <class K, class R>
void Read(const Json* object, const std::string& saveKey, std::map<K, std::shared_ptr<R>>& out) {
  out.clear();
  if (!object) return;
  for (auto it = object->begin(); it != object->end(); ++it) {
    K key{};
    if (!ParseKey(it.key(), key)) {
      Log::Error("存档数据格式错误:", saveKey, it.key());
      continue;
    }
    auto record = std::make_shared<R>();
    if (!record->Read(it.value())) Log::Error("存档数据格式错误:", saveKey, it.key());
    out[key] = std::move(record);
  }
}

template <class K, class R>
Json Write(const std::map<K, std::shared_ptr<R>>& records) {
  Json object = Json::object();
  for (const auto& [key, record] : records)
    if (record) object[KeyText(key)] = record->ToJson();
  return object;
}

}  // namespace Kel::RecordMaps
