/*
 * Simulates ads with one state per engine, keyed by format and tag. Load enters a key as not ready
 * and queues its callback; a timer or a test then calls MarkLoaded, which flips the key to ready
 * and answers the queue. Show uses up the ready key and sets a second timer that closes the ad.
 * Load, Show and ShowBanner record the call first, so refused and repeated ones appear in calls()
 * too.
 */
#include "pkg/sdk/AdNetwork.h"

#include <map>
#include <utility>

#include "engine/time/Engine.h"
#include "pkg/sdk/SdkTimers.h"

namespace pkg::sdk {

namespace {

using Key = std::pair<AdFormat, std::string>;

// Named apart from the other files' states: the engine finds services by type, and clang
// gives same-named types of different anonymous namespaces one type identity.
struct AdNetworkState {
  AdNetwork::Options options;
  // False while loading and true once ready; a missing key means never loaded or already shown.
  std::map<Key, bool> ready;                             // present while loading or ready
  std::map<Key, std::vector<AdNetwork::Callback>> waiting;  // onLoaded of pending loads
  std::vector<SdkCall> calls;
  bool rewardEarned = false;
  bool bannerVisible = false;
};

AdNetworkState& Current() { return eng::Engine::Current().Service<AdNetworkState>(); }

const char* FormatName(AdFormat format) {
  switch (format) {
    case AdFormat::Interstitial: return "Interstitial";
    case AdFormat::Rewarded: return "Rewarded";
    case AdFormat::Banner: return "Banner";
  }
  return "?";
}

void Record(std::string name, AdFormat format, const std::string& tag) {
  Current().calls.push_back({std::move(name), {FormatName(format), tag}});
}

}  // namespace

AdNetwork::Options& AdNetwork::options() { return Current().options; }

void AdNetwork::Load(AdFormat format, const std::string& tag, Callback onLoaded) {
  Record("Load", format, tag);
  AdNetworkState& state = Current();
  const Key key{format, tag};
  if (auto it = state.ready.find(key); it != state.ready.end() && it->second) {
    // Runs before Load returns, so callers must be prepared for an immediate answer.
    if (onLoaded) onLoaded(tag);
    return;
  }
  // Queued before the loading check, so two Loads of one tag share a single timer and MarkLoaded
  // answers both callbacks in order.
  if (onLoaded) state.waiting[key].push_back(std::move(onLoaded));
  if (state.ready.count(key)) return;  // already loading
  state.ready[key] = false;
  if (!state.options.scriptedReadiness) SdkTimers::After(state.options.loadDelay, [format, tag] { MarkLoaded(format, tag); });
}

bool AdNetwork::IsLoaded(AdFormat format, const std::string& tag) {
  const AdNetworkState& state = Current();
  auto it = state.ready.find({format, tag});
  return it != state.ready.end() && it->second;
}

// Works without an earlier Load as well: the ad becomes ready and there is nobody to answer.
void AdNetwork::MarkLoaded(AdFormat format, const std::string& tag) {
  AdNetworkState& state = Current();
  const Key key{format, tag};
  state.ready[key] = true;
  // Taken out of the map before the callbacks run, so one that calls Load again cannot alter the
  // list being walked. The ad is already ready by then, so a callback may also Show it.
  auto waiting = std::move(state.waiting[key]);
  state.waiting.erase(key);
  for (const auto& callback : waiting) callback(tag);
}

bool AdNetwork::Show(AdFormat format, const std::string& tag, ShowCallbacks callbacks) {
  Record("Show", format, tag);
  AdNetworkState& state = Current();
  const Key key{format, tag};
  if (!IsLoaded(format, tag)) return false;
  // Erased before started runs, so that callback can already Load the next ad of this tag.
  state.ready.erase(key);  // one show per load
  if (callbacks.started) callbacks.started(tag);
  SdkTimers::After(state.options.showSeconds, [format, tag, callbacks] {
    // Looked up afresh when the timer fires, not captured from Show.
    AdNetworkState& s = Current();
    // Set before ended and closed run, so both can read lastRewardEarned. Other formats leave the
    // previous result standing.
    if (format == AdFormat::Rewarded) s.rewardEarned = s.options.rewardOnClose;
    s.calls.push_back({"Closed", {FormatName(format), tag}});
    if (callbacks.ended) callbacks.ended(tag);
    if (callbacks.closed) callbacks.closed(tag);
  });
  return true;
}

bool AdNetwork::lastRewardEarned() { return Current().rewardEarned; }

// Banners skip the loading steps: one flag per engine holds the state, whatever the tag.
void AdNetwork::ShowBanner(bool visible, const std::string& tag) {
  Record(visible ? "ShowBanner" : "HideBanner", AdFormat::Banner, tag);
  Current().bannerVisible = visible;
}

bool AdNetwork::bannerVisible() { return Current().bannerVisible; }

const std::vector<SdkCall>& AdNetwork::calls() { return Current().calls; }
void AdNetwork::ClearCalls() { Current().calls.clear(); }

}  // namespace pkg::sdk
