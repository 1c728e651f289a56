#pragma once
#include <cstdint>
#include <string>

#include "core/config/IConfig.h"

namespace Kel {

// A parsed row of the table "func_switch", as the game reads it.
class FuncSwitchDefine : public IConfig {
 public:
  int32_t id = 0;
  int32_t enumType = 0;
  std::string module;
  int32_t state = 0;
};

}  // namespace Kel
