/*
 * Fills a pacing record from JSON members matched by name, each read with its field's zero default
 * already in place.
 */
#include "core/data/AdInfo.h"

#include <nlohmann/json.hpp>

#include "core/data/JsonMembers.h"

namespace Kel {

AdInfo AdInfo::FromJson(const nlohmann::json& object) {
  AdInfo info;
  JsonMembers::Read(object, "ad_start_lv", info.ad_start_lv);
  JsonMembers::Read(object, "ad_min_lv_gap", info.ad_min_lv_gap);
  JsonMembers::Read(object, "ad_min_sec_gap", info.ad_min_sec_gap);
  return info;
}

}  // namespace Kel
