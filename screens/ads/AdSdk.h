#pragma once
#include <string>

#include "engine/object/Ref.h"
#include "screens/ads/BaseBannerAd.h"
#include "screens/ads/BaseInterstitialAd.h"
#include "screens/ads/BaseRewardAd.h"

namespace Kel {

// One ad service: an interstitial, a rewarded and a banner network (each set in the scene,
// each optional). Every operation goes to its network when there is one; the loaded checks
// answer false without.
class AdSdk : public eng::Behaviour {
  ENG_TYPE(AdSdk, eng::Behaviour)

 public:
  eng::Ref<BaseInterstitialAd> interstitialAd;
  eng::Ref<BaseRewardAd> rewardAd;
  eng::Ref<BaseBannerAd> bannerAd;

  virtual void Init() {}
  virtual void Dispose() {}
  virtual void ShowInterstitialAd(AdCallback closeAdCallback, const std::string& tag);
  virtual void ShowRewardAd(AdCallback closeAdCallback, const std::string& tag);
  virtual void ShowBanner(bool visible, const std::string& tag);
  virtual bool InterstitialIsLoaded(const std::string& tag);
  virtual bool RewardedIsLoaded(const std::string& tag);
  virtual void InterstitialLoaded(AdCallback loadSuccessCallback, const std::string& tag);
  virtual void RewardedLoaded(AdCallback loadSuccessCallback, const std::string& tag);
  virtual void BannerLoaded(const std::string& tag);
  virtual void SetInterstitialAdCallback(AdCallback startEvt, AdCallback endEvt, AdCallback clickEvt);
  virtual void SetRewardAdCallback(AdCallback startEvt, AdCallback endEvt, AdCallback clickEvt);
};

}  // namespace Kel
