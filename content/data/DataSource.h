#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/object/TypeInfo.h"

namespace Kel {

// Row lists read from JSON text resources under "Settings/", kept by source name. The game
// reads no rows this way; it stays beside the SQLite source as the framework defines it.
class DataSource {
 public:
  using Rows = std::vector<std::shared_ptr<eng::Serializable>>;
  // Answers the text of a built-in resource, or nothing when there is none.
  using TextLoader = std::function<std::optional<std::string>(const std::string& path)>;

  explicit DataSource(TextLoader loader) : loader_(std::move(loader)) {}

  // The engine's built-in text resources (eng::Resources), the source the game's registry reads.
  static std::optional<std::string> BuiltInText(const std::string& path);

  static std::string GetPath(const std::string& file) { return "Settings/" + file; }

  // The rows kept under name, else parsed and kept.
  template <class T>
  std::vector<std::shared_ptr<T>> GetData(const std::string& name) {
    auto it = _sources.find(name);
    const Rows& rows = it != _sources.end() ? it->second : (_sources[name] = ParseFromJson(T::StaticType(), name));
    return Typed<T>(rows);
  }
  // The rows kept under name; nothing when none are kept.
  template <class T>
  std::optional<std::vector<std::shared_ptr<T>>> GetSource(const std::string& name) const {
    auto it = _sources.find(name);
    if (it == _sources.end()) return std::nullopt;
    return Typed<T>(it->second);
  }
  // The member values of the resource's JSON object as rows of the type, in the object's
  // order; empty when the resource is missing or unreadable.
  Rows ParseFromJson(const eng::TypeInfo& type, const std::string& name);

  void Close() { _sources.clear(); }

 private:
  template <class T>
  static std::vector<std::shared_ptr<T>> Typed(const Rows& rows) {
    std::vector<std::shared_ptr<T>> out;
    for (const auto& row : rows)
      if (auto t = std::dynamic_pointer_cast<T>(row)) out.push_back(std::move(t));
    return out;
  }

  TextLoader loader_;
  std::map<std::string, Rows> _sources;
};

}  // namespace Kel
