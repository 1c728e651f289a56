#include <gtest/gtest.h>

#include "engine/time/Engine.h"
#include "pkg/sdk/AdNetwork.h"
#include "pkg/sdk/PublisherSdk.h"

namespace pkg::sdk {
namespace {

TEST(PublisherSdkTest, ReadyAfterItsDelay) {
  eng::Engine engine;
  PublisherSdk::options().readyDelay = 0.5;
  int told = 0;
  PublisherSdk::AddReadyListener([&] { ++told; });
  PublisherSdk::Initialize();
  engine.RunFrames(29, 1.0 / 60);  // 0.483 s
  EXPECT_FALSE(PublisherSdk::isReady());
  // 31 frames make 0.517 s, just past the delay of 0.5 s.
  engine.RunFrames(2, 1.0 / 60);
  EXPECT_TRUE(PublisherSdk::isReady());
  EXPECT_EQ(told, 1);
  PublisherSdk::AddReadyListener([&] { told += 10; });
  // The first listener added 1 and is not called again; the late one adds 10, giving 11.
  EXPECT_EQ(told, 11) << "a late listener hears it at once";
  PublisherSdk::LevelStarted(7, "", "");
  // Arguments are recorded as text, so the level number 7 appears as "7".
  EXPECT_EQ(PublisherSdk::calls().back(), (SdkCall{"LevelStarted", {"7", "", ""}}));
}

TEST(PublisherSdkTest, ScriptedReadinessWaitsForTheTest) {
  eng::Engine engine;
  PublisherSdk::options().scriptedReadiness = true;
  bool ready = false;
  PublisherSdk::AddReadyListener([&] { ready = true; });
  PublisherSdk::Initialize();
  // Ten simulated seconds pass without readiness, because only MarkReady gives it in this mode.
  engine.RunFrames(600, 1.0 / 60);
  EXPECT_FALSE(ready);
  PublisherSdk::MarkReady();
  EXPECT_TRUE(ready);
}

TEST(AdNetworkTest, AnAdLoadsShowsOnceAndCloses) {
  eng::Engine engine;
  AdNetwork::options().loadDelay = 0.2;
  AdNetwork::options().showSeconds = 1.0;
  std::vector<std::string> events;
  AdNetwork::Load(AdFormat::Interstitial, "level", [&](const std::string& tag) { events.push_back("loaded " + tag); });
  EXPECT_FALSE(AdNetwork::IsLoaded(AdFormat::Interstitial, "level"));
  // Showing before the load has finished is refused, and the load goes on regardless.
  EXPECT_FALSE(AdNetwork::Show(AdFormat::Interstitial, "level", {}));
  // 13 frames make 0.217 s, just past the load delay of 0.2 s.
  engine.RunFrames(13, 1.0 / 60);
  EXPECT_TRUE(AdNetwork::IsLoaded(AdFormat::Interstitial, "level"));
  EXPECT_FALSE(AdNetwork::IsLoaded(AdFormat::Rewarded, "level")) << "formats load apart";
  AdNetwork::ShowCallbacks callbacks{[&](const std::string&) { events.push_back("started"); },
                                     [&](const std::string&) { events.push_back("ended"); },
                                     [&](const std::string& tag) { events.push_back("closed " + tag); }};
  EXPECT_TRUE(AdNetwork::Show(AdFormat::Interstitial, "level", callbacks));
  EXPECT_FALSE(AdNetwork::IsLoaded(AdFormat::Interstitial, "level")) << "one show per load";
  // Half a second into a show of one second, so only the start has been reported. The 31 frames
  // that follow bring the total to 1.017 s, when the end and then the close are reported.
  engine.RunFrames(30, 1.0 / 60);
  EXPECT_EQ(events, (std::vector<std::string>{"loaded level", "started"}));
  engine.RunFrames(31, 1.0 / 60);
  EXPECT_EQ(events, (std::vector<std::string>{"loaded level", "started", "ended", "closed level"}));
}

TEST(AdNetworkTest, ScriptedLoadsAndTheBanner) {
  eng::Engine engine;
  AdNetwork::options().scriptedReadiness = true;
  int loaded = 0;
  AdNetwork::Load(AdFormat::Rewarded, "", [&](const std::string&) { ++loaded; });
  // A second load of the same ad before the first is done keeps both callbacks, and one MarkLoaded
  // calls both.
  AdNetwork::Load(AdFormat::Rewarded, "", [&](const std::string&) { ++loaded; });
  engine.RunFrames(120, 1.0 / 60);
  EXPECT_EQ(loaded, 0);
  AdNetwork::MarkLoaded(AdFormat::Rewarded, "");
  EXPECT_EQ(loaded, 2);
  bool closed = false;
  // The start and end callbacks may be left empty; the show still runs through to its close.
  AdNetwork::Show(AdFormat::Rewarded, "", {nullptr, nullptr, [&](const std::string&) { closed = true; }});
  engine.RunFrame(1.0 / 60);
  EXPECT_TRUE(closed);
  EXPECT_TRUE(AdNetwork::lastRewardEarned());
  AdNetwork::ShowBanner(true, "bottom");
  EXPECT_TRUE(AdNetwork::bannerVisible());
  EXPECT_EQ(AdNetwork::calls().back(), (SdkCall{"ShowBanner", {"Banner", "bottom"}}));
}

}  // namespace
}  // namespace pkg::sdk
