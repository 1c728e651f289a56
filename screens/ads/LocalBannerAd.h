#pragma once
#include "screens/ads/BaseBannerAd.h"

namespace Kel {

// The banner of the local ad network, which records calls and shows nothing.
class LocalBannerAd : public BaseBannerAd {
  ENG_TYPE(LocalBannerAd, BaseBannerAd)

 public:
  void Init() override {}
  void ShowBannerAd(bool visible, const std::string& tag) override;
  void LoadBannerAd(const std::string& tag) override;
};

}  // namespace Kel
