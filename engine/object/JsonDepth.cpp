/*
 * Walks the JSON tree with an explicit stack of nodes and depths, so a very deep document cannot
 * exhaust the call stack while it is measured.
 */
#include "engine/object/JsonDepth.h"

#include <nlohmann/json.hpp>

#include <utility>
#include <vector>

namespace eng {

int JsonDepth::Measure(const nlohmann::json& value, int limit) {
  int deepest = 0;
  std::vector<std::pair<const nlohmann::json*, int>> pending{{&value, 1}};
  while (!pending.empty()) {
    const auto [node, depth] = pending.back();
    pending.pop_back();
    deepest = std::max(deepest, depth);
    // With limit 2, [[[1]]] returns 3 at the third array, so a result above the limit is only a
    // lower bound.
    if (deepest > limit) return deepest;
    if (node->is_array() || node->is_object())
      for (const auto& child : *node) pending.emplace_back(&child, depth + 1);
  }
  return deepest;
}

bool JsonDepth::Check(const nlohmann::json& value, std::string& error, int limit) {
  if (Measure(value, limit) <= limit) return true;
  error = "nested deeper than " + std::to_string(limit) + " levels";
  return false;
}

}  // namespace eng
