#pragma once
#include <cstdint>
#include <string>

#include "core/config/IConfig.h"

namespace Kel {

// A parsed row of the table "global", as the game reads it.
class GlobalDefine : public IConfig {
 public:
  int32_t id = 0;
  int32_t value = 0;
  int32_t type = 0;
  std::string icon;
  std::string name;
};

}  // namespace Kel
