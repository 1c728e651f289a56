#pragma once
#include <functional>
#include <string>

#include "core/singleton/Singleton.h"

namespace Kel {

// The publisher's own ad entry; this game shows its ads through AdManager, so it does
// nothing and never has a rewarded ad ready.
class BrightmoorAdSdk : public Singleton<BrightmoorAdSdk> {
 public:
  void ShowInterstitialAd(const std::string& /*location*/) {}
  void ShowRVAd(const std::string& /*location*/, std::function<void(int)> /*rewardAction*/) {}
  bool IsRVReady() const { return false; }

 private:
  friend class Singleton<BrightmoorAdSdk>;
  BrightmoorAdSdk() = default;
};

}  // namespace Kel
