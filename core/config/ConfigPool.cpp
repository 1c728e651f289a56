/*
 * Keeps the loaded tables in one map and derives their keys from class names. The typed lookup in
 * the header calls KeyOf first, then searches the map, and reports a table of another class found
 * under the same key.
 */
#include "core/config/ConfigPool.h"

#include <algorithm>
#include <cctype>

#include "core/log/Log.h"
#include "core/helpers/StringHelper.h"

namespace Kel {

std::map<std::string, std::shared_ptr<IConfig>>& ConfigPool::Cache() {
  static std::map<std::string, std::shared_ptr<IConfig>> cache;
  return cache;
}

// Drops only the cache's share: a table that a caller still holds stays alive, and the next Get
// loads a new one.
void ConfigPool::ClearCache() { Cache().clear(); }

bool ConfigPool::Contains(const std::string& key) { return Cache().count(key) > 0; }

std::optional<std::string> ConfigPool::KeyOf(std::string_view typeName) {
  constexpr size_t kSuffix = 6;  // "Config", cut without looking at it
  if (typeName.size() < kSuffix) {
    Log::Error("ConfigPool: table class name too short for a key: " + std::string(typeName));
    return std::nullopt;
  }
  std::string key = StringHelper::Snake(StringHelper::Camel(std::string(typeName.substr(0, typeName.size() - kSuffix))));
  // The unsigned char parameter matters, since std::tolower is undefined for negative values.
  std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return key;
}

void ConfigPool::ReportWrongType(const std::string& key, std::string_view typeName) {
  Log::Error("ConfigPool: the table cached under " + key + " is not a " + std::string(typeName));
}

}  // namespace Kel
