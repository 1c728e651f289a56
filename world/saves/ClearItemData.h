#pragma once
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace Kel {

// The saved work on one clearable item of the idle world.
struct ClearItemData {
  std::string itemId;
  double startWorkTime = 0;
  double haveWorkTime = 0;
  bool isFinish = false;
  bool isRewarded = false;

  nlohmann::ordered_json ToJson() const;
  bool Read(const nlohmann::ordered_json& json);
};

}  // namespace Kel
