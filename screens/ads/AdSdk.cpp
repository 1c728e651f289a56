/*
 * Routes each ad operation to the interstitial, rewarded or banner network set on this object. A
 * request for a network that is not set is skipped, and a loaded check then answers false. The
 * methods are virtual, so a derived service can replace any of these routes.
 */
#include "screens/ads/AdSdk.h"

namespace Kel {

ENG_REGISTER(AdSdk) {
  b.Field("interstitialAd", &AdSdk::interstitialAd)
      .Field("rewardAd", &AdSdk::rewardAd)
      .Field("bannerAd", &AdSdk::bannerAd);
}

void AdSdk::ShowInterstitialAd(AdCallback closeAdCallback, const std::string& tag) {
  if (BaseInterstitialAd* ad = interstitialAd.get()) ad->ShowInterstitialAd(std::move(closeAdCallback), tag);
}

void AdSdk::ShowRewardAd(AdCallback closeAdCallback, const std::string& tag) {
  if (BaseRewardAd* ad = rewardAd.get()) ad->ShowRewardAd(std::move(closeAdCallback), tag);
}

void AdSdk::ShowBanner(bool visible, const std::string& tag) {
  if (BaseBannerAd* ad = bannerAd.get()) ad->ShowBannerAd(visible, tag);
}

bool AdSdk::InterstitialIsLoaded(const std::string& tag) {
  BaseInterstitialAd* ad = interstitialAd.get();
  return ad && ad->IsLoadInterstitialAd(tag);
}

bool AdSdk::RewardedIsLoaded(const std::string& tag) {
  BaseRewardAd* ad = rewardAd.get();
  return ad && ad->IsLoadRewardAd(tag);
}

// Starts a load, despite its name; InterstitialIsLoaded is the one that asks. RewardedLoaded and
// BannerLoaded work the same way.
void AdSdk::InterstitialLoaded(AdCallback loadSuccessCallback, const std::string& tag) {
  if (BaseInterstitialAd* ad = interstitialAd.get()) ad->LoadInterstitialAd(std::move(loadSuccessCallback), tag);
}

void AdSdk::RewardedLoaded(AdCallback loadSuccessCallback, const std::string& tag) {
  if (BaseRewardAd* ad = rewardAd.get()) ad->LoadRewardAd(std::move(loadSuccessCallback), tag);
}

void AdSdk::BannerLoaded(const std::string& tag) {
  if (BaseBannerAd* ad = bannerAd.get()) ad->LoadBannerAd(tag);
}

void AdSdk::SetInterstitialAdCallback(AdCallback startEvt, AdCallback endEvt, AdCallback clickEvt) {
  BaseInterstitialAd* ad = interstitialAd.get();
  // Nothing is remembered without a network, so callbacks must be set again if one is assigned
  // later.
  if (!ad) return;
  // Each call replaces all three callbacks together, and an empty argument clears the one it
  // stands for.
  ad->startPlayCallback = std::move(startEvt);
  ad->endPlayCallback = std::move(endEvt);
  ad->clickAdCallback = std::move(clickEvt);
}

void AdSdk::SetRewardAdCallback(AdCallback startEvt, AdCallback endEvt, AdCallback clickEvt) {
  BaseRewardAd* ad = rewardAd.get();
  if (!ad) return;
  // Kept on the rewarded network, apart from the interstitial's own three, so each kind of ad can
  // report to different listeners.
  ad->startPlayCallback = std::move(startEvt);
  ad->endPlayCallback = std::move(endEvt);
  ad->clickAdCallback = std::move(clickEvt);
}

}  // namespace Kel
