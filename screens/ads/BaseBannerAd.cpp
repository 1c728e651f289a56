/*
 * Registers toggle and adId as named fields of banner networks.
 */
#include "screens/ads/BaseBannerAd.h"

namespace Kel {

ENG_REGISTER(BaseBannerAd) { b.Field("toggle", &BaseBannerAd::toggle).Field("adId", &BaseBannerAd::adId); }

}  // namespace Kel
