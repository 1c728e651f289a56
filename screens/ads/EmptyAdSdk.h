#pragma once
#include "screens/ads/AdSdk.h"

namespace Kel {

// An ad service without networks.
class EmptyAdSdk : public AdSdk {
  ENG_TYPE(EmptyAdSdk, AdSdk)

 public:
  void Init() override {}
};

}  // namespace Kel
