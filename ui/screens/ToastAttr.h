#pragma once
#include <string>

namespace Kel::Game {

// What a toast shows and for how long (seconds).
struct ToastAttr {
  std::string text;
  float showTime = 0;
};

}  // namespace Kel::Game
