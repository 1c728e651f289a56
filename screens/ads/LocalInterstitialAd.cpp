/*
 * Shows and loads interstitials through the ad network under a tag. Every show request ends in the
 * close callback, either at once when no ad can be shown or when the network reports the close.
 */
#include "screens/ads/LocalInterstitialAd.h"

#include "pkg/sdk/AdNetwork.h"

namespace Kel {

ENG_REGISTER(LocalInterstitialAd) {}

using pkg::sdk::AdFormat;
using pkg::sdk::AdNetwork;

void LocalInterstitialAd::ShowInterstitialAd(AdCallback closeAdCallback, const std::string& tag) {
  // The parameter hides the member of the same name: the caller's callback wins and the stored one
  // is the fallback.
  closeAdCallback = closeAdCallback ? closeAdCallback : this->closeAdCallback;
  if (!toggle || !AdNetwork::IsLoaded(AdFormat::Interstitial, tag)) {
    if (closeAdCallback) closeAdCallback(tag);
    return;
  }
  eng::Ref<LocalInterstitialAd> self(this);
  // Reads the member when the event arrives, so a callback replaced during the ad is the one that
  // runs.
  auto relay = [self](AdCallback BaseInterstitialAd::*member) {
    return [self, member](const std::string& t) {
      if (LocalInterstitialAd* ad = self.get())
        if (const AdCallback callback = ad->*member) callback(t);
    };
  };
  AdNetwork::Show(AdFormat::Interstitial, tag,
                  {relay(&BaseInterstitialAd::startPlayCallback), relay(&BaseInterstitialAd::endPlayCallback),
                   [closeAdCallback](const std::string& t) {
                     if (closeAdCallback) closeAdCallback(t);
                   }});
}

void LocalInterstitialAd::LoadInterstitialAd(AdCallback loadSuccessCallback, const std::string& tag) {
  if (!toggle) return;
  // Stored before the move below empties the parameter; an empty argument keeps the earlier
  // callback.
  if (loadSuccessCallback) this->loadSuccessCallback = loadSuccessCallback;
  AdNetwork::Load(AdFormat::Interstitial, tag, std::move(loadSuccessCallback));
}

bool LocalInterstitialAd::IsLoadInterstitialAd(const std::string& tag) {
  return toggle && AdNetwork::IsLoaded(AdFormat::Interstitial, tag);
}

}  // namespace Kel
