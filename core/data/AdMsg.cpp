/*
 * Turns the reply text into an AdMsg; a data member that is missing or not an object leaves data
 * unset, and the reply still counts.
 */
#include "core/data/AdMsg.h"

#include <nlohmann/json.hpp>

#include "core/data/JsonMembers.h"

namespace Kel {

std::optional<AdMsg> AdMsg::FromJson(std::string_view text) {
  nlohmann::json j = JsonMembers::ParseObject(text, "AdMsg");
  if (j.is_discarded()) return std::nullopt;
  AdMsg m;
  JsonMembers::Read(j, "code", m.code);
  JsonMembers::Read(j, "msg", m.msg);
  auto data = j.find("data");
  if (data != j.end() && data->is_object()) m.data = AdInfo::FromJson(*data);
  return m;
}

}  // namespace Kel
