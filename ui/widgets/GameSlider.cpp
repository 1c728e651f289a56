#include "ui/widgets/GameSlider.h"

namespace Kel {

ENG_REGISTER(GameSlider) {}

}  // namespace Kel
