/*
 * Shows and loads rewarded ads through the ad network under a tag and keeps the outcome of the
 * last show in isFinish. Callers may read isFinish from the close callback on, as it is settled by
 * then on both paths.
 */
#include "screens/ads/LocalRewardAd.h"

#include "pkg/sdk/AdNetwork.h"

namespace Kel {

ENG_REGISTER(LocalRewardAd) {}

using pkg::sdk::AdFormat;
using pkg::sdk::AdNetwork;

void LocalRewardAd::ShowRewardAd(AdCallback closeAdCallback, const std::string& tag) {
  closeAdCallback = closeAdCallback ? closeAdCallback : this->closeAdCallback;
  // Cleared before the readiness check, so an early close cannot carry over true from an earlier
  // ad.
  isFinish = false;
  if (!toggle || !AdNetwork::IsLoaded(AdFormat::Rewarded, tag)) {
    if (closeAdCallback) closeAdCallback(tag);
    return;
  }
  eng::Ref<LocalRewardAd> self(this);
  auto relay = [self](AdCallback BaseRewardAd::*member) {
    return [self, member](const std::string& t) {
      if (LocalRewardAd* ad = self.get())
        if (const AdCallback callback = ad->*member) callback(t);
    };
  };
  AdNetwork::Show(AdFormat::Rewarded, tag,
                  {relay(&BaseRewardAd::startPlayCallback), relay(&BaseRewardAd::endPlayCallback),
                   [self, closeAdCallback](const std::string& t) {
                     // Must come before the close callback, which may read isFinish to decide on
                     // the reward. The callback itself runs even if this component is gone.
                     if (LocalRewardAd* ad = self.get()) ad->isFinish = AdNetwork::lastRewardEarned();
                     if (closeAdCallback) closeAdCallback(t);
                   }});
}

void LocalRewardAd::LoadRewardAd(AdCallback loadSuccessCallback, const std::string& tag) {
  if (!toggle) return;
  if (loadSuccessCallback) this->loadSuccessCallback = loadSuccessCallback;
  AdNetwork::Load(AdFormat::Rewarded, tag, std::move(loadSuccessCallback));
}

bool LocalRewardAd::IsLoadRewardAd(const std::string& tag) {
  return toggle && AdNetwork::IsLoaded(AdFormat::Rewarded, tag);
}

}  // namespace Kel
