#pragma once
#include <cstdint>

#include <nlohmann/json_fwd.hpp>

namespace Kel {

// Ad pacing values of the server's ad reply.
class AdInfo {
 public:
  int32_t ad_start_lv = 0;     // first level at which ads may show
  int32_t ad_min_lv_gap = 0;   // least number of levels between two ads
  int32_t ad_min_sec_gap = 0;  // least number of seconds between two ads

  static AdInfo FromJson(const nlohmann::json& object);
};

}  // namespace Kel
