#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/config/IConfig.h"

namespace Kel {

// A parsed row of the table "level", as the game reads it.
class LevelDefine : public IConfig {
 public:
  int32_t id = 0;
  std::string level;
  std::string client;
  std::string referenceMap;
  std::vector<std::string> stepMapArray;  // the row's text split at every "#"
  int32_t rope = 0;
  int32_t reward = 0;
};

}  // namespace Kel
