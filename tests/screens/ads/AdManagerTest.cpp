/*
 * Checks when the ad manager lets an interstitial show, what its callbacks receive and how the
 * service centre starts it, all against a simulated ad network. The fixture puts a service, its
 * three networks and the manager on one game object; a test marks a tag as loaded, asks the
 * manager for an ad, steps frames, then reads the callback's answer or the network's call log. The
 * log and the network options are class-wide. Loading has to come before showing, since an ad that
 * was not marked loaded gets an answer and no show.
 */
#include "pkg/sdk/AdNetwork.h"
#include "screens/ads/AdManager.h"
#include "screens/ads/EmptyAdSdk.h"
#include "screens/ads/GameSdkCenter.h"
#include "screens/ads/LocalBannerAd.h"
#include "screens/ads/LocalInterstitialAd.h"
#include "screens/ads/LocalRewardAd.h"
#include "screens/analytics/LumeretAnalysis.h"
#include "tests/screens/ScreensFixture.h"

namespace Kel {

// An ad service that notes how many analytics adapters were ready when it was set up.
class ProbeAdSdk : public AdSdk {
  ENG_TYPE(ProbeAdSdk, AdSdk)

 public:
  // -1 stands for Init not having run, which keeps that case apart from 0, a run before an adapter
  // was ready. Init copies the manager's class-wide count, so the value stays as it was at that
  // moment.
  int readyAdaptersAtInit = -1;
  void Init() override { readyAdaptersAtInit = AnalysisManager::s_initCompleteCnt; }
};
ENG_REGISTER(ProbeAdSdk) {}

namespace {

using pkg::sdk::AdFormat;
using pkg::sdk::AdNetwork;

// The ad layer as a scene sets it up: a service centre holding the ad manager, whose
// service has the local interstitial, rewarded and banner networks.
class AdManagerTest : public screens_test::ScreensTest {
 protected:
  AdManagerTest() {
    // With this set, a requested ad stays not ready until MarkLoaded is called for its tag, so the
    // test picks the moment.
    AdNetwork::options().scriptedReadiness = true;
    go = eng::GameObject::Create("GameSdkCenter");
    sdk = go->AddComponent<AdSdk>();
    sdk->interstitialAd = eng::Ref<BaseInterstitialAd>(go->AddComponent<LocalInterstitialAd>());
    sdk->rewardAd = eng::Ref<BaseRewardAd>(go->AddComponent<LocalRewardAd>());
    sdk->bannerAd = eng::Ref<BaseBannerAd>(go->AddComponent<LocalBannerAd>());
    ads = go->AddComponent<AdManager>();
    ads->adSdk = eng::Ref<AdSdk>(sdk);
  }
  // A level's interstitial asked for; "shown" or "skipped" by the answer it got.
  std::string AtLevel(int level, const std::string& tag = "level") {
    // The ad is made ready first, so a missing show comes from the level or time limit and not
    // from an empty network.
    AdNetwork::MarkLoaded(AdFormat::Interstitial, tag);
    std::string answer;
    const size_t shows = ShowCount();
    ads->ShowInterstitialAdByLimit([&](const std::string& t) { answer = t; }, level, tag);
    Frames(0.1);
    // The call log is looked at before the answer, because a shown ad may have called back as well
    // during the two 0.05 s frames.
    if (ShowCount() > shows) return "shown";
    return answer.empty() ? "skipped" : "closed " + answer;
  }
  size_t ShowCount() const {
    // Counts shows of whatever format since the log began, so AtLevel compares two readings and
    // not one fixed number.
    size_t n = 0;
    for (const auto& call : AdNetwork::calls()) n += call.name == "Show";
    return n;
  }

  eng::GameObject* go = nullptr;
  AdSdk* sdk = nullptr;
  AdManager* ads = nullptr;
};

TEST_F(AdManagerTest, InterstitialsFromTheStartLevelOnEveryNthLevel) {
  ads->startLv = 3;
  ads->interstitialNum = 2;
  // Level 1 is the telling case: it lies a whole gap of 2 below level 3, yet is skipped for being
  // under the start level. From 3 on, 5 and 7 are whole gaps away and show, while 4 and 6 do not.
  const std::pair<int, const char*> levels[] = {{1, "skipped"}, {2, "skipped"}, {3, "shown"}, {4, "skipped"},
                                                {5, "shown"},   {6, "skipped"}, {7, "shown"}};
  for (const auto& [level, expected] : levels) EXPECT_EQ(AtLevel(level), expected) << "level " << level;
}

TEST_F(AdManagerTest, WithoutALevelGapAtMostOneInterstitialPerTimeGap) {
  // A level gap of 0 leaves the time gap as the rule that decides.
  ads->interstitialNum = 0;
  ads->interstitialTime = 15;
  Frames(16);
  EXPECT_EQ(AtLevel(1, ""), "shown") << "15 s into the game";
  ads->RecordInterAdTime();
  EXPECT_TRUE(console.Contains("===AAA重置插屏广告时间"));
  // The time was recorded at about 16.1 s, as AtLevel steps 0.1 s itself. The next request comes
  // 10 s after that; the one after it comes at 10 + 0.1 + 5.5 = 15.6 s, just past the gap.
  Frames(10);
  EXPECT_EQ(AtLevel(2, ""), "skipped") << "within 15 s of the last one";
  Frames(5.5);
  EXPECT_EQ(AtLevel(3, ""), "shown");
}

TEST_F(AdManagerTest, AnAdThatIsNotReadyAnswersAtOnce) {
  ads->startLv = 0;
  // A starting text that no ad answers with, so an untouched value can be told from an answer. No
  // frame runs before the check, so the callback must come within the call.
  std::string answer = "none";
  ads->ShowInterstitialAdByLimit([&](const std::string& t) { answer = t; }, 4, "level");
  EXPECT_EQ(answer, "") << "nothing loaded";
  int loaded = 0;
  ads->LoadInterstitialAd([&](const std::string&) { ++loaded; }, "level");
  EXPECT_FALSE(ads->InterstitialIsLoaded("level"));
  AdNetwork::MarkLoaded(AdFormat::Interstitial, "level");
  EXPECT_EQ(loaded, 1);
  EXPECT_TRUE(ads->InterstitialIsLoaded("level"));
}

TEST_F(AdManagerTest, ARewardedAdTellsWhetherItWasWatched) {
  // Both sources write into one list, which pins their order: the start and end notices set
  // beforehand, then the callback of this one show.
  std::vector<std::string> events;
  ads->SetRewardAdCallback([&](const std::string&) { events.push_back("start"); },
                           [&](const std::string&) { events.push_back("end"); }, nullptr);
  ads->LoadRewardAd(nullptr, "double");
  AdNetwork::MarkLoaded(AdFormat::Rewarded, "double");
  ASSERT_TRUE(ads->RewardedIsLoaded("double"));
  ads->ShowRewardAd([&](const std::string& tag) { events.push_back("closed " + tag); }, "double");
  Frames(0.1);
  EXPECT_EQ(events, (std::vector<std::string>{"start", "end", "closed double"}));
  EXPECT_TRUE(sdk->rewardAd->isFinish);
  ads->LoadBanner("bottom");
  ads->ShowBanner(true, "bottom");
  EXPECT_TRUE(AdNetwork::bannerVisible());
}

TEST_F(AdManagerTest, WithoutAnAdServiceEveryShowAnswersAtOnce) {
  ads->adSdk = nullptr;
  int answers = 0;
  auto count = [&](const std::string& tag) {
    EXPECT_EQ(tag, "");
    ++answers;
  };
  ads->ShowInterstitialAd(count, "a");
  ads->ShowRewardAd(count, "a");
  ads->ShowInterstitialAdByLimit(count, 5, "a");
  ads->ShowInterstitialAdByTime(count, "a");
  EXPECT_EQ(answers, 4);
  EXPECT_FALSE(ads->InterstitialIsLoaded("a"));
  EXPECT_FALSE(ads->RewardedIsLoaded("a"));
  ads->LoadBanner("a");
  ads->ShowBanner(true, "a");
  EXPECT_TRUE(AdNetwork::calls().empty()) << "nothing reaches a network";
}

TEST_F(AdManagerTest, AnEmptyServiceHasNoNetworks) {
  // Unlike a null service, this one leaves the callback uncalled, so code that goes on from the
  // callback would not go on here.
  auto* empty = go->AddComponent<EmptyAdSdk>();
  ads->adSdk = eng::Ref<AdSdk>(empty);
  std::string answer = "none";
  ads->ShowInterstitialAd([&](const std::string& t) { answer = t; }, "a");
  EXPECT_EQ(answer, "none") << "the service shows nothing and calls nothing back";
  EXPECT_FALSE(ads->RewardedIsLoaded("a"));
}

TEST_F(AdManagerTest, TheServiceCentreSetsUpAnalyticsThenAds) {
  auto* analysis = go->AddComponent<AnalysisManager>();
  analysis->analysesList.emplace_back(go->AddComponent<LumeretAnalysis>());
  auto* probe = go->AddComponent<ProbeAdSdk>();
  ads->adSdk = eng::Ref<AdSdk>(probe);
  // A template gives the centre its managers before it wakes.
  auto tree = eng::GameObject::CreateDetached("Centre");
  auto* centre = tree->AddComponent<GameSdkCenter>();
  centre->analysisMgr = eng::Ref<AnalysisManager>(analysis);
  centre->adMgr = eng::Ref<AdManager>(ads);
  EXPECT_FALSE(GameSdkCenter::Alive());
  // Instantiating wakes the centre. Its references to managers outside the copied tree still lead
  // to the same objects, which is why the probe on the fixture's object sees Init.
  eng::GameObject* live = eng::GameObject::Instantiate(tree.get());
  ASSERT_TRUE(GameSdkCenter::Alive());
  EXPECT_EQ(probe->readyAdaptersAtInit, 1) << "the analytics were set up first";
  EXPECT_EQ(GameSdkCenter::Instance(), live->GetComponent<GameSdkCenter>());
  EXPECT_TRUE(GameSdkCenter::Instance()->HaveAdStatus());
  GameSdkCenter::Instance()->adMgr->adSdk = nullptr;
  EXPECT_FALSE(GameSdkCenter::Instance()->HaveAdStatus());
  eng::GameObject::Instantiate(tree.get());
  EXPECT_EQ(GameSdkCenter::Instance(), live->GetComponent<GameSdkCenter>()) << "a second one gives way";
}

}  // namespace
}  // namespace Kel
