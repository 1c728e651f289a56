#pragma once
#include <string>

#ifndef KEL_SERVER_BASE_URL
#define KEL_SERVER_BASE_URL "https://127.0.0.1"  // a deployment setting
#endif

namespace Kel::Game {

// The maker's server: its base address is a setting (the build's KEL_SERVER_BASE_URL,
// or SetBaseAddress at run time).
class URLConst {
 public:
  static const std::string& BaseAddress();
  static void SetBaseAddress(std::string address);
  // The base address followed by "/api/game/" (not used).
  static std::string PERFIX_URL() { return BaseAddress() + "/api/game/"; }
};

}  // namespace Kel::Game
