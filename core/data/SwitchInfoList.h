#pragma once
#include <optional>
#include <vector>

#include "core/data/SwitchInfoListItem.h"

namespace Kel {

// The switch list; null when the reply has no "list" array, empty when the array is empty.
class SwitchInfoList {
 public:
  std::optional<std::vector<SwitchInfoListItem>> list;

  static SwitchInfoList FromJson(const nlohmann::json& object);
};

}  // namespace Kel
