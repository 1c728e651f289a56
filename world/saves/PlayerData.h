#pragma once
#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "world/state/EPlayerDIYType.h"

namespace Kel {

// The record of one made toy, which stands in the idle world as a worker.
struct PlayerData {
  EPlayerDIYType diyType = EPlayerDIYType::KNone;
  std::string analyseData;  // the photo id as decimal text, or a tape toy's description
  std::string prefabName;   // model or template name
  int32_t playerId = 0;
  bool isPutOnMap = false;
  eng::Vector3 pos;
  eng::Quaternion rot;
  eng::Vector2Int tarItemIdx{-1, -1};  // the cell of the worker's job

  nlohmann::ordered_json ToJson() const;
  bool Read(const nlohmann::ordered_json& json);
};

}  // namespace Kel
