#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/data/AdInfo.h"

namespace Kel {

// The server's ad pacing reply {code, msg, data}.
class AdMsg {
 public:
  int32_t code = 0;  // 200 when the request succeeded
  std::optional<std::string> msg;
  std::optional<AdInfo> data;

  // Nothing when the text is not a JSON object (logged).
  static std::optional<AdMsg> FromJson(std::string_view text);
};

}  // namespace Kel
