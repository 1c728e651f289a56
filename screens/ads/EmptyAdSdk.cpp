#include "screens/ads/EmptyAdSdk.h"

namespace Kel {

ENG_REGISTER(EmptyAdSdk) {}

}  // namespace Kel
