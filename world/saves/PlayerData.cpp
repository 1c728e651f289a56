/*
 * Turns one toy's record into JSON and back, with the kind as its number and the position,
 * rotation and cell as nested objects.
 */
#include "world/saves/PlayerData.h"

#include <nlohmann/json.hpp>

#include "world/saves/RecordFields.h"

namespace Kel {

nlohmann::ordered_json PlayerData::ToJson() const {
  return nlohmann::ordered_json{{"diyType", static_cast<int32_t>(diyType)},
                                {"analyseData", analyseData},
                                {"prefabName", prefabName},
                                {"playerId", playerId},
                                {"isPutOnMap", isPutOnMap},
                                {"pos", RecordFields::Vector3Json(pos)},
                                {"rot", RecordFields::QuaternionJson(rot)},
                                {"tarItemIdx", RecordFields::GridIndexJson(tarItemIdx)}};
}

bool PlayerData::Read(const nlohmann::ordered_json& json) {
  RecordFields f(json);
  // Starts from the current kind, so an absent field leaves it unchanged.
  int32_t type = static_cast<int32_t>(diyType);
  f.Int("diyType", type);
  // Checked before the cast, so a number outside this range never reaches diyType. A kind numbered
  // above KGrooveBox would be refused until this bound moves.
  const bool known = type >= 0 && type <= static_cast<int32_t>(EPlayerDIYType::KGrooveBox);
  if (known) diyType = static_cast<EPlayerDIYType>(type);
  f.String("analyseData", analyseData);
  f.String("prefabName", prefabName);
  f.Int("playerId", playerId);
  f.Bool("isPutOnMap", isPutOnMap);
  f.Vector3("pos", pos);
  f.Quaternion("rot", rot);
  f.GridIndex("tarItemIdx", tarItemIdx);
  return f.ok() && known;
}

}  // namespace Kel
