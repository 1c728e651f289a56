/*
 * Fills one switch record from JSON; each member is read independently, so a bad value leaves its
 * own field at the default.
 */
#include "core/data/SwitchInfoListItem.h"

#include <nlohmann/json.hpp>

#include "core/data/JsonMembers.h"

namespace Kel {

SwitchInfoListItem SwitchInfoListItem::FromJson(const nlohmann::json& object) {
  using JsonMembers::Read;
  SwitchInfoListItem item;
  Read(object, "id", item.id);
  Read(object, "type_enum", item.type_enum);
  Read(object, "desc", item.desc);
  Read(object, "status", item.status);
  Read(object, "proj", item.proj);
  return item;
}

}  // namespace Kel
