/*
 * Registers toggle and adId by name; the callbacks and isFinish stay unregistered.
 */
#include "screens/ads/BaseRewardAd.h"

namespace Kel {

ENG_REGISTER(BaseRewardAd) { b.Field("toggle", &BaseRewardAd::toggle).Field("adId", &BaseRewardAd::adId); }

}  // namespace Kel
