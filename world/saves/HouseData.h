#pragma once
#include <nlohmann/json_fwd.hpp>

namespace Kel {

// The saved state of one house of the idle world.
struct HouseData {
  bool isBuilted = false;
  bool isBeingBuilt = false;
  float builtTime = 0;  // seconds of build progress

  nlohmann::ordered_json ToJson() const;
  bool Read(const nlohmann::ordered_json& json);
};

}  // namespace Kel
