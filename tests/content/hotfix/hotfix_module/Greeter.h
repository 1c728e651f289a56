#pragma once
#include <string>

namespace hotfix_test {

// What the game and the test module both know: the host hands a module's greeter out as one.
class IGreeter {
 public:
  virtual ~IGreeter() = default;
  virtual std::string Greet(const std::string& who) const = 0;
};

}  // namespace hotfix_test
