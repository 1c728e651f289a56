/*
 * Turns a version reply into a model in two steps: the text overload parses and rejects what is
 * not an object, then the object overload picks out the members.
 */
#include "core/data/VersionUpdateModel.h"

#include <nlohmann/json.hpp>

#include "core/data/JsonMembers.h"

namespace Kel {

std::optional<VersionUpdateModel> VersionUpdateModel::FromJson(std::string_view text) {
  nlohmann::json j = JsonMembers::ParseObject(text, "VersionUpdateModel");
  if (j.is_discarded()) return std::nullopt;
  return FromJson(j);
}

VersionUpdateModel VersionUpdateModel::FromJson(const nlohmann::json& object) {
  VersionUpdateModel m;
  JsonMembers::Read(object, "code", m.code_);
  auto data = object.find("data");
  // A reply such as {"code":200,"data":null} still gives a model, with data_ left empty.
  if (data != object.end() && data->is_object()) m.data_ = UpdateModelData::FromJson(*data);
  return m;
}

}  // namespace Kel
