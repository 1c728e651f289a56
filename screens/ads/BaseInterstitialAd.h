/*
 * Defines the calls an interstitial network must implement and the callbacks it holds.
 */
#pragma once
#include <string>

#include "engine/scene/Behaviour.h"
#include "screens/ads/AdCallback.h"

namespace Kel {

// An interstitial ad network behind the ad service.
class BaseInterstitialAd : public eng::Behaviour {
  ENG_TYPE(BaseInterstitialAd, eng::Behaviour)

 public:
  AdCallback closeAdCallback;
  AdCallback loadSuccessCallback;
  // This and the next two are filled by AdSdk::SetInterstitialAdCallback and may be empty; calling
  // an empty one throws.
  AdCallback startPlayCallback;
  AdCallback endPlayCallback;
  AdCallback clickAdCallback;
  bool toggle = true;
  std::string adId;

  virtual void Init() = 0;
  // The parameter hides the member of the same name.
  virtual void ShowInterstitialAd(AdCallback closeAdCallback, const std::string& tag) = 0;
  virtual void LoadInterstitialAd(AdCallback loadSuccessCallback, const std::string& tag) = 0;
  virtual bool IsLoadInterstitialAd(const std::string& tag) = 0;
};

}  // namespace Kel
