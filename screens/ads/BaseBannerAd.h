#pragma once
#include <string>

#include "engine/scene/Behaviour.h"

namespace Kel {

// A banner ad network behind the ad service.
class BaseBannerAd : public eng::Behaviour {
  ENG_TYPE(BaseBannerAd, eng::Behaviour)

 public:
  bool toggle = true;
  std::string adId;

  virtual void Init() = 0;
  virtual void ShowBannerAd(bool visible, const std::string& tag) = 0;
  virtual void LoadBannerAd(const std::string& tag) = 0;
};

}  // namespace Kel
