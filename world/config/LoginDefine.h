#pragma once
#include <cstdint>
#include <string>

#include "core/config/IConfig.h"

namespace Kel {

// A parsed row of the table "login", as the game reads it.
class LoginDefine : public IConfig {
 public:
  int32_t id = 0;
  int32_t levelId = 0;
  std::string mother;
  std::string baby;
  std::string picture;
};

}  // namespace Kel
