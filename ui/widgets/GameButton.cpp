#include "ui/widgets/GameButton.h"

namespace Kel {

ENG_REGISTER(GameButton) {}

}  // namespace Kel
