#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace Kel::Game {

// The request identity of the framework's requests; the application facade fills it at its
// creation. Only the game key is read (by the version request).
class RequestCore {
 public:
  static inline std::string REQUEST_GAMEKEY;
  static inline std::string REQUEST_SERVER_FLAG_ID;
  static inline int64_t SERVER_ID = 0;
  static inline std::string ACCOUNT_TOKEN;
  static inline std::string ACCOUNT;
  static inline std::string PASSWORD;
  static inline std::vector<std::string> NAME_ID_ARRAY;
  static inline int32_t PRODUCT_ID = 0;
};

}  // namespace Kel::Game
