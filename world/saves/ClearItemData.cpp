/*
 * Maps one item's work record to JSON and back; both directions must use the same field names, or
 * Read would silently keep the defaults.
 */
#include "world/saves/ClearItemData.h"

#include <nlohmann/json.hpp>

#include "world/saves/RecordFields.h"

namespace Kel {

nlohmann::ordered_json ClearItemData::ToJson() const {
  return nlohmann::ordered_json{{"itemId", itemId},
                                {"startWorkTime", startWorkTime},
                                {"haveWorkTime", haveWorkTime},
                                {"isFinish", isFinish},
                                {"isRewarded", isRewarded}};
}

bool ClearItemData::Read(const nlohmann::ordered_json& json) {
  RecordFields f(json);
  f.String("itemId", itemId);
  f.Double("startWorkTime", startWorkTime);
  f.Double("haveWorkTime", haveWorkTime);
  f.Bool("isFinish", isFinish);
  f.Bool("isRewarded", isRewarded);
  // False can still mean a partly filled record, since fields after a mismatched one are read too.
  return f.ok();
}

}  // namespace Kel
