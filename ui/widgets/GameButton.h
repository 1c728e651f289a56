#pragma once
#include "engine/ui/Button.h"

namespace Kel {

// The framework's button type.
class GameButton : public eng::Button {
  ENG_TYPE(GameButton, eng::Button)
};

}  // namespace Kel
