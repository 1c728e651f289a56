#pragma once
#include <cstdint>
#include <string>

#include "core/config/IConfig.h"

namespace Kel {

// A parsed row of the table "item", as the game reads it.
class ItemDefine : public IConfig {
 public:
  int32_t id = 0;
  int32_t type = 0;
  int32_t unlockType = 0;
  int32_t unlock = 0;
  std::string value;
  std::string materials;
};

}  // namespace Kel
