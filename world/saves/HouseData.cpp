/*
 * Writes and reads one house's state by field name.
 */
#include "world/saves/HouseData.h"

#include <nlohmann/json.hpp>

#include "world/saves/RecordFields.h"

namespace Kel {

nlohmann::ordered_json HouseData::ToJson() const {
  return nlohmann::ordered_json{{"isBuilted", isBuilted}, {"isBeingBuilt", isBeingBuilt}, {"builtTime", builtTime}};
}

bool HouseData::Read(const nlohmann::ordered_json& json) {
  RecordFields f(json);
  f.Bool("isBuilted", isBuilted);
  f.Bool("isBeingBuilt", isBeingBuilt);
  // A non-finite or non-numeric value is refused, leaving builtTime as it was and the result
  // false.
  f.Float("builtTime", builtTime);
  return f.ok();
}

}  // namespace Kel
