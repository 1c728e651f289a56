/*
 * Checks how the analytics manager passes reports on to its adapters, what it remembers about
 * missions and mini levels, and when it counts as ready. Recording adapters write into one shared
 * list of lines, which shows the order across adapters, while each keeps the fields of its own
 * reports. Mission state and gold go through the preferences, so Restart can show what survives a
 * new engine. The later tests use the real adapters with a scripted or delayed publisher SDK, and
 * an observer that catches the maker's records before they are compared field by field.
 */
#include "core/data/AnalysisMgr.h"
#include "core/data/AnalysisRecord.h"
#include "pkg/sdk/PublisherSdk.h"
#include "screens/analytics/AnalysisManager.h"
#include "screens/analytics/HalcyraAnalysis.h"
#include "screens/analytics/LumeretAnalysis.h"
#include "tests/screens/ScreensFixture.h"

namespace Kel {

// An adapter that writes down every report it receives.
class RecordingAnalysis : public BaseAnalysis {
  ENG_TYPE(RecordingAnalysis, BaseAnalysis)

 public:
  std::string tag;
  std::vector<std::string>* lines = nullptr;
  // One entry for each report, empty when it had no fields, so back() belongs to this adapter's
  // latest line. A reference to back() ends with the next report, because the vector may move its
  // entries; the tests finish reading it before they trigger another.
  std::vector<Args> args;
  void Write(const std::string& what, const Args& a = {}) {
    // The list belongs to the fixture and is shared, so the tag tells the adapters apart. Until
    // AddRecorder sets the pointer, only the fields are kept.
    if (lines) lines->push_back(tag + ":" + what);
    args.push_back(a);
  }
  void Track(const std::string& evt) override { Write("Track " + evt); }
  void TrackWithArgs(const std::string& evt, const Args& a) override { Write("TrackWithArgs " + evt, a); }
  void LevelStart(int level, const Args& a) override { Write("LevelStart " + std::to_string(level), a); }
  void LevelComplete(int level, const Args& a) override { Write("LevelComplete " + std::to_string(level), a); }
  void LevelFailed(int level, const Args& a) override { Write("LevelFailed " + std::to_string(level), a); }
  void RewardVideoEnd(const Args& a) override { Write("RewardVideoEnd", a); }
  void TkUser(const std::string& method, const Args& a) override { Write("TkUser " + method, a); }
  // The enum value is not written down, so a line tells the class name alone.
  void RecordToLumeret(const std::string& c, EnumSameClassType, const Args& a) override { Write("Record " + c, a); }
  void CustomEvent(const std::string& name, const Args& a) override { Write("CustomEvent " + name, a); }
};
ENG_REGISTER(RecordingAnalysis) {}

namespace {

template <class T>
T Arg(const BaseAnalysis::Args& args, const char* key) {
  // Throws, and so fails the test, when the key is missing or the stored type differs. The type
  // must match exactly: a balance stored as text cannot be read as int.
  return std::any_cast<T>(args.at(key));
}

class AnalysisManagerTest : public screens_test::ScreensTest {
 protected:
  AnalysisManagerTest() {
    go = eng::GameObject::Create("Analytics");
    manager = go->AddComponent<AnalysisManager>();
  }
  RecordingAnalysis* AddRecorder(const std::string& tag) {
    auto* adapter = go->AddComponent<RecordingAnalysis>();
    adapter->tag = tag;
    adapter->lines = &lines;
    // Adapters receive reports in list order, so the order of AddRecorder calls decides the order
    // of the lines.
    manager->analysesList.emplace_back(adapter);
    return adapter;
  }
  void Restart() {
    // Preferences must reach the disk before the old engine goes, because the new one reads them
    // from the same folder. The services are reset while the old engine still exists.
    engine->prefs().Save();
    screens_test::ResetScreenServices();
    engine.reset();
    eng::Engine::Options options;
    options.persistentDataPath = folder / "persistent";
    engine = std::make_unique<eng::Engine>(options);
    // The new engine starts without the fixture's scene, so it is registered and loaded again
    // before objects are created.
    eng::SceneManager::Get().RegisterScene("main", [](eng::Scene&) { return true; });
    eng::SceneManager::Get().LoadScene("main");
    // The old objects went with the old engine. The new manager has an empty adapter list, and
    // recorder pointers taken before the restart must not be used.
    go = eng::GameObject::Create("Analytics");
    manager = go->AddComponent<AnalysisManager>();
  }

  eng::GameObject* go = nullptr;
  AnalysisManager* manager = nullptr;
  std::vector<std::string> lines;
};

TEST_F(AnalysisManagerTest, ReportsReachEveryAdapterInListOrder) {
  RecordingAnalysis* a = AddRecorder("a");
  AddRecorder("b");
  manager->analysesList.emplace_back(nullptr);  // an empty slot in the scene
  manager->TrackEvt("open");
  manager->LevelFailed(3, {});
  manager->CustomEvent("x", {{"k", std::string("v")}});
  // This call reaches neither recorder: the expected lines end with CustomEvent, and the last
  // fields of the first adapter are still those of "x".
  manager->TkUser("login", {});
  EXPECT_EQ(lines, (std::vector<std::string>{"a:Track open", "b:Track open", "a:LevelFailed 3", "b:LevelFailed 3",
                                             "a:CustomEvent x", "b:CustomEvent x"}));
  EXPECT_EQ(Arg<std::string>(a->args.back(), "k"), "v");
}

TEST_F(AnalysisManagerTest, AMissionIsNewOnceAndRetriedAfter) {
  RecordingAnalysis* a = AddRecorder("a");
  // Asking does not mark a mission as started; StartMission does, and for that id alone, so 8
  // stays new.
  EXPECT_EQ(manager->GetMissionStartType(7), "new");
  manager->StartMission(7, {{"missionStartedType", std::string("new")}, {"missionName", std::string("level7")}});
  EXPECT_EQ(manager->GetMissionStartType(7), "retry");
  EXPECT_EQ(manager->GetMissionStartType(8), "new");
  EXPECT_EQ(lines.back(), "a:LevelStart 7");
  EXPECT_EQ(manager->MissionId(), 7);
  EXPECT_EQ(manager->MiniMissionId(), 0);

  // The balance in a report is the "gold" entry of this stored text, here 120; the diamonds do not
  // enter it.
  engine->prefs().SetString("curCurrency", R"({"gold": 120, "diamond": 3})");
  manager->FinishMission();
  EXPECT_EQ(lines.back(), "a:LevelComplete 7");
  const auto& args = a->args.back();
  // The finish report repeats the fields given at the start. It still says "new", although asking
  // for the type of mission 7 now gives "retry". The balance and the mission type were not passed
  // in by the test.
  EXPECT_EQ(Arg<std::string>(args, "missionStartedType"), "new");
  EXPECT_EQ(Arg<int>(args, "balance"), 120);
  EXPECT_EQ(Arg<std::string>(args, "missionName"), "level7");
  EXPECT_EQ(Arg<std::string>(args, "missionType"), "regular");
  manager->FailMission();
  EXPECT_EQ(lines.back(), "a:LevelFailed 7");

  Restart();
  EXPECT_EQ(manager->GetMissionStartType(7), "retry") << "also after a restart";
  EXPECT_EQ(manager->MissionId(), 7) << "the last mission from the preferences";
  EXPECT_EQ(AnalysisManager::GetGoldNum(), 120);
}

TEST_F(AnalysisManagerTest, MiniLevelsCountUpAndBackAndKnowWhenTheyAreReplayed) {
  RecordingAnalysis* a = AddRecorder("a");
  manager->StartMission(2, {});
  // Three starts after a mission start bring the mini level number to 3.
  for (const char* step : {"wrap", "pour", "paint"}) manager->StartMiniLevel(step);
  EXPECT_EQ(manager->MiniMissionId(), 3);
  EXPECT_EQ(manager->miniMissionStartType(), "new");
  manager->FinishMiniLevel();
  EXPECT_EQ(lines.back(), "a:CustomEvent miniLevelCompleted");
  // The completed report carries the balance as text and the started report below carries it as
  // int, so the two reads need different types. It is 0 because this test stores no currency.
  EXPECT_EQ(Arg<std::string>(a->args.back(), "balance"), "0") << "as text when completed";
  // After the step back the next start gives 2 and not 4. "pour" was also the second step the
  // first time round, so it counts as a replay.
  manager->BackMiniLevel();
  manager->StartMiniLevel("pour");
  EXPECT_EQ(manager->MiniMissionId(), 2);
  EXPECT_EQ(manager->miniMissionStartType(), "replay");
  const auto& args = a->args.back();
  EXPECT_EQ(lines.back(), "a:CustomEvent miniLevelStarted");
  EXPECT_EQ(Arg<int>(args, "missionID"), 2);
  EXPECT_EQ(Arg<int>(args, "miniMissionID"), 2);
  EXPECT_EQ(Arg<std::string>(args, "miniMissionName"), "pour");
  EXPECT_EQ(Arg<int>(args, "balance"), 0);
  EXPECT_EQ(Arg<std::string>(args, "miniMissionStartedType"), "replay");

  // A VIP level reports its own start and end and no mini levels in between.
  manager->StartVIP(4);
  EXPECT_EQ(manager->VipId(), 4);
  // Taken after StartVIP, so that the VIP level's own start report does not hide a stray mini
  // level report.
  const size_t before = lines.size();
  manager->StartMiniLevel("gold");
  manager->FinishMiniLevel();
  EXPECT_EQ(lines.size(), before);
  manager->FinishVIP();
  EXPECT_EQ(lines.back(), "a:CustomEvent VIPLevelCompleted");
  manager->OptionalMissionStarted("bonus", "cookies");
  EXPECT_EQ(Arg<std::string>(a->args.back(), "optionalLevelName"), "cookies");
  manager->OptionalStartMiniLevel("bake");
  EXPECT_EQ(lines.back(), "a:CustomEvent optionalMiniLevelStarted");
  // The count has begun afresh: it stood at 2 before the VIP level, and the first optional mini
  // level is number 1.
  EXPECT_EQ(manager->MiniMissionId(), 1);
}

TEST_F(AnalysisManagerTest, ReadinessCountsTheAdaptersThatReportedReady) {
  EXPECT_FLOAT_EQ(manager->InitProgress(), 1.0f) << "no adapters: ready";
  // Set before Init, so that the SDK waits for MarkReady and does not become ready by itself.
  pkg::sdk::PublisherSdk::options().scriptedReadiness = true;
  auto* lumeret = go->AddComponent<LumeretAnalysis>();
  auto* halcyra = go->AddComponent<HalcyraAnalysis>();
  manager->analysesList = {eng::Ref<BaseAnalysis>(lumeret), eng::Ref<BaseAnalysis>(halcyra)};
  manager->Init();
  // Progress is ready adapters over listed ones: 1 of 2 gives 0.5. An empty list has nothing to
  // divide by and counts as 1.
  EXPECT_FLOAT_EQ(manager->InitProgress(), 0.5f) << "the maker's adapter is ready at once";
  Frames(5);
  EXPECT_FLOAT_EQ(manager->InitProgress(), 0.5f) << "the publisher's SDK never said so";
  pkg::sdk::PublisherSdk::MarkReady();
  EXPECT_FLOAT_EQ(manager->InitProgress(), 1.0f);
  EXPECT_TRUE(console.Contains("===OnHalcyraSagewellReady"));
}

TEST_F(AnalysisManagerTest, ThePublisherAdapterIsReadyAfterTheSdksDelay) {
  pkg::sdk::PublisherSdk::options().readyDelay = 0.5;
  auto* halcyra = go->AddComponent<HalcyraAnalysis>();
  manager->analysesList = {eng::Ref<BaseAnalysis>(halcyra)};
  manager->Init();
  // Nine frames of 0.05 s end short of the 0.5 s delay; two more bring the time to 0.55 s.
  Frames(0.45);
  EXPECT_LT(manager->InitProgress(), 1.0f);
  Frames(0.1);
  EXPECT_FLOAT_EQ(manager->InitProgress(), 1.0f);
  manager->LevelStart(5, {});
  manager->LevelComplete(5, {});
  EXPECT_EQ(pkg::sdk::PublisherSdk::calls().back(), (pkg::sdk::SdkCall{"LevelCompleted", {"5", "", ""}}));
  EXPECT_TRUE(console.Contains("=========Halcyra上报关卡开始  5"));
}

TEST_F(AnalysisManagerTest, TheMakersRecordsGoOnlyToItsOwnAdapterOnAPhone) {
  RecordingAnalysis* other = AddRecorder("other");
  auto* lumeret = go->AddComponent<LumeretAnalysis>();
  manager->analysesList.emplace_back(lumeret);
  std::vector<AnalysisRecord> sent;
  // The observer writes into a local list, so it is meant for reports made within this test body.
  AnalysisMgr::Instance()->recordObserver = [&](const AnalysisRecord& r) { sent.push_back(r); };
  manager->RecordToLumeret("LevelMediator", EnumSameClassType::kOne, {});
  EXPECT_TRUE(other->args.empty()) << "not to other adapters";
  ASSERT_EQ(sent.size(), 1u) << "the game runs as on a phone";
  EXPECT_EQ(sent[0].Get("actionId"), "30001");
  // The two refusals are tried one at a time: first another platform with the adapter still on,
  // then the adapter off with the platform back on Android. If the platform stayed changed, the
  // second check would prove nothing about the switch.
  engine->platform().SetPlatform(eng::PlatformKind::LinuxPlayer);
  manager->RecordToLumeret("LevelMediator", EnumSameClassType::kOne, {});
  lumeret->toggle = false;
  engine->platform().SetPlatform(eng::PlatformKind::Android);
  manager->RecordToLumeret("LevelMediator", EnumSameClassType::kOne, {});
  EXPECT_EQ(sent.size(), 1u) << "off the phone or switched off: nothing";
}

TEST_F(AnalysisManagerTest, TheLevelRandomTypeIsTheLastMakerAdaptersSetting) {
  EXPECT_EQ(manager->ToggleLevelRandom(false), 1);
  auto* first = go->AddComponent<LumeretAnalysis>();
  auto* last = go->AddComponent<LumeretAnalysis>();
  // The two adapters differ on purpose. The answer 0 comes from the last one, while the first
  // one's random setting would give 1, the same as an empty list.
  first->IsRandomLevel = LevelRandomType::kRandom;
  last->IsRandomLevel = LevelRandomType::kNormal;
  manager->analysesList = {eng::Ref<BaseAnalysis>(first), eng::Ref<BaseAnalysis>(last)};
  EXPECT_EQ(manager->ToggleLevelRandom(true), 0);
}

// Each builder of the maker's records: its ids and fields.
TEST_F(AnalysisManagerTest, TheMakersRecordBuilders) {
  std::vector<AnalysisRecord> sent;
  AnalysisMgr::Instance()->recordObserver = [&](const AnalysisRecord& r) { sent.push_back(r); };
  using Entries = std::vector<std::pair<std::string, std::string>>;
  struct Case {
    std::function<void()> build;
    Entries entries;
  };
  // The order of the cases matters: the finish case sets the class-wide LevelId to 9, and the
  // reward case after it expects that 9 in parame. The fields are compared as a list, so their
  // order counts too. The reward case also shows its last two arguments joined by a dash.
  const Case cases[] = {
      {[] { LumeretAnalysis::LoginInit(); }, {{"actionId", "1005"}, {"moduleId", "1000"}}},
      {[] { LumeretAnalysis::LoginClick(3, 2); },
       {{"actionId", "1006"}, {"moduleId", "1000"}, {"parama", "3"}, {"paramb", "2"}, {"parame", "3"}}},
      {[] { LumeretAnalysis::StartLevel(3, 2); },
       {{"actionId", "30001"}, {"moduleId", "30000"}, {"parama", "3"}, {"paramb", "2"}, {"paramc", "1"},
        {"parame", "3"}}},
      {[] { LumeretAnalysis::LevelId = 9; LumeretAnalysis::FinishLevel(3, 2, 1); },
       {{"actionId", "30002"}, {"moduleId", "30000"}, {"parama", "3"}, {"paramb", "2"}, {"paramc", "1"},
        {"parame", "9"}}},
      {[] { LumeretAnalysis::AdRewardClick(3, 2, "result", "double"); },
       {{"actionId", "2002"}, {"moduleId", "2000"}, {"parama", "3"}, {"paramb", "2"}, {"paramd", "result-double"},
        {"parame", "9"}}},
      {[] { LumeretAnalysis::KMBInterstitialAdDone(3, 2, "level", "next"); },
       {{"actionId", "2005"}, {"moduleId", "2000"}, {"parama", "3"}, {"paramb", "2"}, {"paramc", "1"},
        {"paramd", "level"}, {"parame", "next"}}},
      {[] { LumeretAnalysis::InMinorSystem(1, 2, 3, 4); },
       {{"actionId", "6001"}, {"moduleId", "6000"}, {"parama", "1"}, {"paramb", "2"}, {"paramc", "3"},
        {"paramd", "4"}}},
  };
  for (const Case& c : cases) {
    sent.clear();
    c.build();
    // Stops here if a builder sent no record or several, as the next line reads the first one.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].entries(), c.entries) << c.entries[0].second;
  }
  EXPECT_TRUE(console.Contains("插屏广告 level播放结束"));
}

}  // namespace
}  // namespace Kel
