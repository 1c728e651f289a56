#include "ui/widgets/Empty4Raycast.h"

namespace Kel {

ENG_REGISTER(Empty4Raycast) {}

}  // namespace Kel
