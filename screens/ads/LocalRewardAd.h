#pragma once
#include "screens/ads/BaseRewardAd.h"

namespace Kel {

// Rewarded ads from the local ad network, which records calls and shows nothing.
class LocalRewardAd : public BaseRewardAd {
  ENG_TYPE(LocalRewardAd, BaseRewardAd)

 public:
  void Init() override {}
  // isFinish tells afterwards whether the reward was earned; closes at once (not earned)
  // when no ad is ready.
  void ShowRewardAd(AdCallback closeAdCallback, const std::string& tag) override;
  void LoadRewardAd(AdCallback loadSuccessCallback, const std::string& tag) override;
  bool IsLoadRewardAd(const std::string& tag) override;
};

}  // namespace Kel
