#pragma once
#include <functional>
#include <string>
#include <vector>

#include "pkg/sdk/SdkCall.h"

namespace pkg::sdk {

enum class AdFormat { Interstitial, Rewarded, Banner };

// The ad networks as a local stand-in, one per engine. It records every call; an ad asked
// for with Load is ready `loadDelay` real seconds later (or, with `scriptedReadiness`, when
// a test calls MarkLoaded); Show plays a ready ad for `showSeconds` and then closes it. An
// ad is ready for one show per load. Nothing leaves the machine and nothing is shown.
class AdNetwork {
 public:
  using Callback = std::function<void(const std::string& tag)>;

  struct Options {
    double loadDelay = 0.5;
    double showSeconds = 0.0;
    bool scriptedReadiness = false;
    bool rewardOnClose = true;  // a rewarded ad watched to its end earns its reward
  };
  static Options& options();

  // onLoaded(tag) runs when the ad is ready; loading a ready ad again just answers it.
  static void Load(AdFormat format, const std::string& tag, Callback onLoaded);
  static bool IsLoaded(AdFormat format, const std::string& tag);
  static void MarkLoaded(AdFormat format, const std::string& tag);

  struct ShowCallbacks {
    Callback started;
    Callback ended;
    Callback closed;
  };
  // False (and no callback) when no ad of that tag is ready.
  static bool Show(AdFormat format, const std::string& tag, ShowCallbacks callbacks);
  // Whether the last rewarded ad that closed earned its reward.
  static bool lastRewardEarned();

  static void ShowBanner(bool visible, const std::string& tag);
  static bool bannerVisible();

  static const std::vector<SdkCall>& calls();
  static void ClearCalls();
};

}  // namespace pkg::sdk
