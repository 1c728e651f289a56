/*
 * Names two ad types, each value spelled like its constant.
 */
#pragma once

namespace Kel {

class AdType {
 public:
  static constexpr const char* REWARD_AD = "REWARD_AD";
  static constexpr const char* INTER_AD = "INTER_AD";
};

}  // namespace Kel
