#include "world/plots/CheckRewardNum.h"

namespace Kel {

ENG_REGISTER(CheckRewardNum) {}

}  // namespace Kel
