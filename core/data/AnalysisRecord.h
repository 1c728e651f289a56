#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Kel {

// One analysis record: text values under "moduleId", "actionId" and "parama" to "paramf",
// each present only when set. Reading a key that was never set answers nothing.
class AnalysisRecord {
 public:
  void Set(std::string key, std::string value);
  std::optional<std::string> Get(std::string_view key) const;
  bool Has(std::string_view key) const { return Get(key).has_value(); }
  bool empty() const { return entries_.empty(); }
  size_t size() const { return entries_.size(); }
  // In the order first set.
  const std::vector<std::pair<std::string, std::string>>& entries() const { return entries_; }

 private:
  std::vector<std::pair<std::string, std::string>> entries_;
};

}  // namespace Kel
