/*
 * Passes ad requests on to the AdSdk and decides when an interstitial may interrupt play.
 * ShowInterstitialAdByLimit applies the level rule and hands over to ShowInterstitialAdByTime when
 * no level interval is set; both end in ShowInterstitialAd or answer the close callback at once.
 * The time rule measures from m_recordTime, which RecordInterAdTime moves forward.
 */
#include "screens/ads/AdManager.h"

#include "core/log/Log.h"
#include "engine/time/Time.h"

namespace Kel {

ENG_REGISTER(AdManager) {
  b.Field("adSdk", &AdManager::adSdk)
      .Field("interstitialTime", &AdManager::interstitialTime)
      .Field("interstitialNum", &AdManager::interstitialNum)
      .Field("startLv", &AdManager::startLv);
}

void AdManager::Init() {
  if (AdSdk* sdk = adSdk.get()) sdk->Init();
}

void AdManager::LoadBanner(const std::string& tag) {
  if (AdSdk* sdk = adSdk.get()) sdk->BannerLoaded(tag);
}

void AdManager::ShowBanner(bool visible, const std::string& tag) {
  if (AdSdk* sdk = adSdk.get()) sdk->ShowBanner(visible, tag);
}

void AdManager::LoadInterstitialAd(AdCallback loadSuccessCallback, const std::string& tag) {
  // Without an AdSdk the load callback is dropped without being called.
  if (AdSdk* sdk = adSdk.get()) sdk->InterstitialLoaded(std::move(loadSuccessCallback), tag);
}

void AdManager::LoadRewardAd(AdCallback loadSuccessCallback, const std::string& tag) {
  if (AdSdk* sdk = adSdk.get()) sdk->RewardedLoaded(std::move(loadSuccessCallback), tag);
}

void AdManager::ShowInterstitialAd(AdCallback closeAdCallback, const std::string& tag) {
  // The callback is moved only in the branch that has an AdSdk, so it is still intact for the
  // answer below.
  if (AdSdk* sdk = adSdk.get()) sdk->ShowInterstitialAd(std::move(closeAdCallback), tag);
  else Answer(closeAdCallback);
}

void AdManager::ShowRewardAd(AdCallback closeAdCallback, const std::string& tag) {
  if (AdSdk* sdk = adSdk.get()) sdk->ShowRewardAd(std::move(closeAdCallback), tag);
  else Answer(closeAdCallback);
}

bool AdManager::InterstitialIsLoaded(const std::string& tag) {
  AdSdk* sdk = adSdk.get();
  return sdk && sdk->InterstitialIsLoaded(tag);
}

bool AdManager::RewardedIsLoaded(const std::string& tag) {
  AdSdk* sdk = adSdk.get();
  return sdk && sdk->RewardedIsLoaded(tag);
}

void AdManager::SetInterstitialAdCallback(AdCallback startEvt, AdCallback endEvt, AdCallback clickEvt) {
  if (AdSdk* sdk = adSdk.get()) sdk->SetInterstitialAdCallback(std::move(startEvt), std::move(endEvt), std::move(clickEvt));
}

void AdManager::SetRewardAdCallback(AdCallback startEvt, AdCallback endEvt, AdCallback clickEvt) {
  if (AdSdk* sdk = adSdk.get()) sdk->SetRewardAdCallback(std::move(startEvt), std::move(endEvt), std::move(clickEvt));
}

void AdManager::ShowInterstitialAdByLimit(AdCallback closeAdCallback, int level, const std::string& tag) {
  // An ad that is not loaded, or a level below startLv, falls through to the answer at the end, so
  // the caller can go on without an ad.
  if (adSdk && InterstitialIsLoaded(tag) && level >= startLv) {
    // Handled first, as an interval of 0 would make the remainder below divide by zero.
    if (interstitialNum <= 0) {
      ShowInterstitialAdByTime(std::move(closeAdCallback), "");
      return;
    }
    // With startLv 3 and interstitialNum 2, levels 3, 5 and 7 show an ad, while 4 and 6 only
    // answer.
    if ((level - startLv) % interstitialNum == 0) {
      ShowInterstitialAd(std::move(closeAdCallback), tag);
      return;
    }
  }
  Answer(closeAdCallback);
}

void AdManager::ShowInterstitialAdByTime(AdCallback closeAdCallback, const std::string& tag) {
  // The wait must be exceeded: with 15 s, an ad is refused at exactly 15 and allowed just after.
  // m_recordTime starts at 0, so the first ad waits as well.
  if (eng::Time::time() - m_recordTime > interstitialTime && InterstitialIsLoaded(tag)) {
    ShowInterstitialAd(std::move(closeAdCallback), tag);
    return;
  }
  Answer(closeAdCallback);
}

void AdManager::RecordInterAdTime() {
  Log::KIV("===AAA重置插屏广告时间  ", eng::Time::time());
  // The time rule only reads this value, so the interval starts again only when this method is
  // called.
  m_recordTime = eng::Time::time();
}

}  // namespace Kel
