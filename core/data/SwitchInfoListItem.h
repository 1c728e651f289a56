#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace Kel {

// One switch of the server's switch list.
class SwitchInfoListItem {
 public:
  int32_t id = 0;
  int32_t type_enum = 0;  // which switch
  std::optional<std::string> desc;
  int32_t status = 0;  // the switch's value
  std::optional<std::string> proj;

  static SwitchInfoListItem FromJson(const nlohmann::json& object);
};

}  // namespace Kel
