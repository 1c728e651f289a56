#pragma once
#include <string>

#include "engine/scene/Behaviour.h"
#include "screens/ads/AdCallback.h"

namespace Kel {

// A rewarded ad network behind the ad service.
class BaseRewardAd : public eng::Behaviour {
  ENG_TYPE(BaseRewardAd, eng::Behaviour)

 public:
  AdCallback closeAdCallback;
  AdCallback loadSuccessCallback;
  AdCallback startPlayCallback;
  AdCallback endPlayCallback;
  AdCallback clickAdCallback;
  bool toggle = true;
  std::string adId;
  bool isFinish = false;  // the last ad was watched to its end

  virtual void Init() = 0;
  virtual void ShowRewardAd(AdCallback closeAdCallback, const std::string& tag) = 0;
  virtual void LoadRewardAd(AdCallback loadSuccessCallback, const std::string& tag) = 0;
  virtual bool IsLoadRewardAd(const std::string& tag) = 0;
};

}  // namespace Kel
