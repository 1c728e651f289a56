/*
 * Parses the switch list reply; a data member that is missing or not an object leaves data empty
 * without failing the reply.
 */
#include "core/data/SwitchInfo.h"

#include <nlohmann/json.hpp>

#include "core/data/JsonMembers.h"

namespace Kel {

std::optional<SwitchInfo> SwitchInfo::FromJson(std::string_view text) {
  nlohmann::json j = JsonMembers::ParseObject(text, "SwitchInfo");
  if (j.is_discarded()) return std::nullopt;
  SwitchInfo info;
  JsonMembers::Read(j, "code", info.code);
  auto data = j.find("data");
  if (data != j.end() && data->is_object()) info.data = SwitchInfoList::FromJson(*data);
  return info;
}

}  // namespace Kel
