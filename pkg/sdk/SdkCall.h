#pragma once
#include <string>
#include <vector>

namespace pkg::sdk {

// One call the game made to a local SDK: the operation's name and its arguments as text.
struct SdkCall {
  std::string name;
  std::vector<std::string> args;
  bool operator==(const SdkCall&) const = default;
};

}  // namespace pkg::sdk
