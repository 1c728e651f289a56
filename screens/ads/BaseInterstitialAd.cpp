/*
 * Registers toggle and adId as named fields of interstitial networks.
 */
#include "screens/ads/BaseInterstitialAd.h"

namespace Kel {

ENG_REGISTER(BaseInterstitialAd) { b.Field("toggle", &BaseInterstitialAd::toggle).Field("adId", &BaseInterstitialAd::adId); }

}  // namespace Kel
