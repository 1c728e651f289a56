/*
 * Builds the switch list from a reply's data object, skipping entries that are not objects.
 */
#include "core/data/SwitchInfoList.h"

#include <nlohmann/json.hpp>

namespace Kel {

SwitchInfoList SwitchInfoList::FromJson(const nlohmann::json& object) {
  SwitchInfoList result;
  auto it = object.find("list");
  if (it == object.end() || !it->is_array()) return result;
  // Creates the vector that push_back below needs.
  result.list.emplace();
  for (const auto& entry : *it)
    if (entry.is_object()) result.list->push_back(SwitchInfoListItem::FromJson(entry));
  return result;
}

}  // namespace Kel
