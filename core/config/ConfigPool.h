#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/config/IConfig.h"

namespace Kel {

// Cache of configuration tables: each table class is loaded once, on its first Get, through
// its static Deserialize(), and kept for the run.
//
// A table class names itself with `static constexpr const char* kTypeName` ("LevelConfig");
// the key is that name without its last six characters ("Config"), through
// StringHelper::Camel, StringHelper::Snake, lower-cased: LevelConfig -> "level",
// FuncSwitchConfig -> "funcswitch".
//
// Deserialize() answers std::shared_ptr<T> (cached as given, null included) or
// std::optional<std::shared_ptr<T>>, where nothing means the load failed: nothing is
// cached, so the next Get tries again.
class ConfigPool {
 public:
  template <class T>
  static std::shared_ptr<T> Get();

  static void ClearCache();

  // The cache key of a table class name; nothing (logged) for a name under six characters.
  static std::optional<std::string> KeyOf(std::string_view typeName);
  static bool Contains(const std::string& key);

 private:
  static std::map<std::string, std::shared_ptr<IConfig>>& Cache();
  static void ReportWrongType(const std::string& key, std::string_view typeName);
};

template <class T>
std::shared_ptr<T> ConfigPool::Get() {
  static_assert(std::is_base_of_v<IConfig, T>, "ConfigPool holds IConfig tables");
  const std::optional<std::string> key = KeyOf(T::kTypeName);
  if (!key) return nullptr;
  auto& cache = Cache();
  if (auto it = cache.find(*key); it != cache.end()) {
    if (!it->second) return nullptr;
    auto table = std::dynamic_pointer_cast<T>(it->second);
    if (!table) ReportWrongType(*key, T::kTypeName);
    return table;
  }
  if constexpr (requires { T::Deserialize(); }) {
    using Result = decltype(T::Deserialize());
    std::shared_ptr<T> table;
    if constexpr (std::is_same_v<Result, std::optional<std::shared_ptr<T>>>) {
      Result loaded = T::Deserialize();
      if (!loaded) return nullptr;
      table = std::move(*loaded);
    } else {
      static_assert(std::is_same_v<Result, std::shared_ptr<T>>, "Deserialize() must answer the table class");
      table = T::Deserialize();
    }
    cache[*key] = table;
    return table;
  } else {
    return nullptr;  // not a loadable table: nothing cached, the next Get looks again
  }
}

}  // namespace Kel
