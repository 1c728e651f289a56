#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/data/SwitchInfoList.h"

namespace Kel {

// The server's switch list reply {code, data{list}}.
class SwitchInfo {
 public:
  int32_t code = 0;  // 200 when the request succeeded
  std::optional<SwitchInfoList> data;

  // Nothing when the text is not a JSON object (logged).
  static std::optional<SwitchInfo> FromJson(std::string_view text);
};

}  // namespace Kel
