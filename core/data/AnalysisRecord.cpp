/*
 * Keeps entries in a vector searched from the front, so setting a key again replaces its value and
 * keeps its position.
 */
#include "core/data/AnalysisRecord.h"

namespace Kel {

void AnalysisRecord::Set(std::string key, std::string value) {
  for (auto& [k, v] : entries_) {
    if (k == key) {
      v = std::move(value);
      return;
    }
  }
  entries_.emplace_back(std::move(key), std::move(value));
}

std::optional<std::string> AnalysisRecord::Get(std::string_view key) const {
  for (const auto& [k, v] : entries_)
    if (k == key) return v;
  return std::nullopt;
}

}  // namespace Kel
