#pragma once
#include <string>

#include "engine/object/Ref.h"
#include "screens/ads/AdSdk.h"

namespace Kel {

// The front of the ad service, with the interstitial pacing rule: no interstitial before
// the start level, then one every interstitialNum levels, or, when that is 0 or less, at
// most one per interstitialTime seconds of game time since the last recorded one. The
// maker's server sets the three values at start. Without an ad service every call does
// nothing or answers false, and the show calls answer through their close callback at once.
class AdManager : public eng::Behaviour {
  ENG_TYPE(AdManager, eng::Behaviour)

 public:
  eng::Ref<AdSdk> adSdk;
  float interstitialTime = 15;
  int interstitialNum = 2;
  int startLv = 0;

  void Init();
  void LoadBanner(const std::string& tag);
  void ShowBanner(bool visible, const std::string& tag);
  void LoadInterstitialAd(AdCallback loadSuccessCallback, const std::string& tag);
  void LoadRewardAd(AdCallback loadSuccessCallback, const std::string& tag);
  void ShowInterstitialAd(AdCallback closeAdCallback, const std::string& tag);
  void ShowRewardAd(AdCallback closeAdCallback, const std::string& tag);
  bool InterstitialIsLoaded(const std::string& tag);
  bool RewardedIsLoaded(const std::string& tag);
  void SetInterstitialAdCallback(AdCallback startEvt, AdCallback endEvt, AdCallback clickEvt);
  void SetRewardAdCallback(AdCallback startEvt, AdCallback endEvt, AdCallback clickEvt);

  void ShowInterstitialAdByLimit(AdCallback closeAdCallback, int level, const std::string& tag);
  void ShowInterstitialAdByTime(AdCallback closeAdCallback, const std::string& tag);
  void RecordInterAdTime();
  float recordTime() const { return m_recordTime; }

 private:
  static void Answer(const AdCallback& callback) {
    if (callback) callback("");
  }
  float m_recordTime = 0;
};

}  // namespace Kel
