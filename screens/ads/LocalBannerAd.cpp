/*
 * Passes banner calls to the ad network while toggle is on and drops them otherwise; loading gives
 * no callback.
 */
#include "screens/ads/LocalBannerAd.h"

#include "pkg/sdk/AdNetwork.h"

namespace Kel {

ENG_REGISTER(LocalBannerAd) {}

void LocalBannerAd::ShowBannerAd(bool visible, const std::string& tag) {
  if (toggle) pkg::sdk::AdNetwork::ShowBanner(visible, tag);
}

void LocalBannerAd::LoadBannerAd(const std::string& tag) {
  if (toggle) pkg::sdk::AdNetwork::Load(pkg::sdk::AdFormat::Banner, tag, nullptr);
}

}  // namespace Kel
