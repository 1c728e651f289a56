#pragma once
#include <string>

#include "ui/constants/URLConst.h"

namespace Kel::Game {

// Analytics words and the address analysis records are built for.
class AnalysisInfo {
 public:
  static std::string ANALYSIS_HTTP() { return URLConst::BaseAddress() + "/api/game/analysis/create"; }
  static constexpr const char* EVT_START_LV = "event_start_level";
  static constexpr const char* EVT_PASS_LV = "event_pass_level";
  static constexpr const char* EVT_FAILED_LV = "event_failed_level";
  static constexpr const char* CHANNEL = "1";
};

}  // namespace Kel::Game
