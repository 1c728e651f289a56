#pragma once
#include "screens/ads/BaseInterstitialAd.h"

namespace Kel {

// Interstitials from the local ad network, which records calls and shows nothing.
class LocalInterstitialAd : public BaseInterstitialAd {
  ENG_TYPE(LocalInterstitialAd, BaseInterstitialAd)

 public:
  void Init() override {}
  // Closes at once with the tag's text when no ad is ready.
  void ShowInterstitialAd(AdCallback closeAdCallback, const std::string& tag) override;
  void LoadInterstitialAd(AdCallback loadSuccessCallback, const std::string& tag) override;
  bool IsLoadInterstitialAd(const std::string& tag) override;
};

}  // namespace Kel
