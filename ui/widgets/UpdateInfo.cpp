#include "ui/widgets/UpdateInfo.h"

namespace Kel {

ENG_REGISTER(UpdateInfo) {}

}  // namespace Kel
