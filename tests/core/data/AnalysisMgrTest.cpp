/*
 * Checks what the analysis manager puts into a record for a given reporter, kind and set of
 * arguments, and how it listens for its endpoint address. The fixture creates the manager in a
 * scene made in code and collects each record through the observer. Whole entry lists are
 * compared, so the order of the keys and the absence of a key count as much as the values.
 */
#include <gtest/gtest.h>

#include "core/data/AnalysisMgr.h"
#include "core/events/CrossCtxEvtManager.h"
#include "core/singleton/SingletonGameObject.h"
#include "engine/scene/SceneManager.h"
#include "tests/core/data/DataTestSupport.h"

namespace Kel {
namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

class AnalysisMgrTest : public data_test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    CrossCtxEvtManager::ResetForTests();
    engine->scenes().RegisterScene("start", [](eng::Scene&) { return true; });
    engine->scenes().LoadScene("start");
    mgr = AnalysisMgr::Instance();
    ASSERT_TRUE(mgr);
    // The callback refers to this fixture, so TearDown has to reset the manager before the fixture
    // is gone.
    mgr->recordObserver = [this](const AnalysisRecord& r) { records.push_back(r.entries()); };
  }
  void TearDown() override {
    // The manager goes first, then the shared object and the events, and the engine last, so the
    // resets still find a live engine.
    AnalysisMgr::ResetForTests();
    SingletonGameObject::ResetForTests();
    CrossCtxEvtManager::ResetForTests();
    EngineTest::TearDown();
  }
  AnalysisMgr* mgr = nullptr;
  std::vector<Entries> records;
};

TEST_F(AnalysisMgrTest, RecordsByClassAndKind) {
  struct Case {
    const char* className;
    EnumSameClassType kind;
    AnalysisMgr::Args args;
    Entries record;
  } cases[] = {
      {"LevelMediator", EnumSameClassType::kTwo, {}, {}},
      {"ResultMediator", EnumSameClassType::kOne, {{"parama", 3}, {"parame", 9}},
       {{"actionId", "30002"}, {"moduleId", "30000"}, {"parama", "3"}}},
      {"VersionUpdateProxy", EnumSameClassType::kOne, {}, {{"actionId", "1001"}, {"moduleId", "1000"}}},
      {"LoginMediator", EnumSameClassType::kOne,
       {{"paramd", std::string("d")}, {"parama", 1.5}, {"paramb", std::any()}, {"paramc", true}},
       {{"actionId", "1006"}, {"moduleId", "1000"}, {"parama", "1.5"}, {"paramc", "True"}, {"paramd", "d"}}},
      {"Unknown", EnumSameClassType::kOne, {{"paramb", "x"}}, {{"paramb", "x"}}},
  };
  // A record is made even when no ids are known: "Unknown" passes its argument through without
  // any, and LevelMediator with kTwo gives an empty record. Known pairs put their ids first and
  // drop arguments they do not list, as parame for ResultMediator. The login row shows the values:
  // an empty one is left out, true becomes "True", and the parameters come out in letter order.
  for (const Case& c : cases) {
    records.clear();
    mgr->RecordDataToServer(c.className, c.kind, c.args);
    ASSERT_EQ(records.size(), 1u) << c.className;
    EXPECT_EQ(records[0], c.record) << c.className;
  }
}

TEST_F(AnalysisMgrTest, ReportersChooseTheirKind) {
  // Without arguments this reporter stays silent, whereas UpdateBaseMediator below still records
  // when called with none.
  mgr->EnterGameCommand({});
  EXPECT_TRUE(records.empty());
  mgr->EnterGameCommand({{"parama", 12}, {"paramb", 1}});
  // The arguments pick the action: a call without any is recorded as 1003, one that carries parama
  // as 1004.
  mgr->UpdateBaseMediator();
  mgr->UpdateBaseMediator({{"parama", "p"}, {"paramb", "dropped"}});
  mgr->VersionUpdateProxy({{"parama", 250}, {"paramb", 200}, {"paramc", "dropped"}});
  mgr->VersionUpdateProxy({{"parama", 250}});  // no paramb: simply absent
  // Six calls make five records, because the first one was silent.
  ASSERT_EQ(records.size(), 5u);
  EXPECT_EQ(records[0], (Entries{{"actionId", "1005"}, {"moduleId", "1000"}, {"parama", "12"}}));
  EXPECT_EQ(records[1], (Entries{{"actionId", "1003"}, {"moduleId", "1000"}}));
  EXPECT_EQ(records[2], (Entries{{"actionId", "1004"}, {"moduleId", "1000"}, {"parama", "p"}}));
  EXPECT_EQ(records[3], (Entries{{"actionId", "1002"}, {"moduleId", "1000"}, {"parama", "250"}, {"paramb", "200"}}));
  EXPECT_EQ(records[4], (Entries{{"actionId", "1002"}, {"moduleId", "1000"}, {"parama", "250"}}));
}

TEST_F(AnalysisMgrTest, ChallengeAndFreeFormRecords) {
  // The numbers fill parama and paramb, and the text goes last into paramc.
  mgr->StartChallenge("30003", "win", 4, 2);
  // Empty strings are left out, so b, d and e do not appear. This record also starts with the
  // module id, while the others start with the action id.
  mgr->AnalysisServerData("7", "8", "a", "", "c", "", "", "f");
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0],
            (Entries{{"actionId", "30003"}, {"moduleId", "30000"}, {"parama", "4"}, {"paramb", "2"}, {"paramc", "win"}}));
  EXPECT_EQ(records[1], (Entries{{"moduleId", "7"}, {"actionId", "8"}, {"parama", "a"}, {"paramc", "c"}, {"paramf", "f"}}));
}

TEST_F(AnalysisMgrTest, MissingKeysReadAsAbsent) {
  AnalysisRecord record;
  record.Set("actionId", "1");
  EXPECT_EQ(record.Get("actionId"), "1");
  // An absent key gives an empty optional, which can be told apart from a key that holds an empty
  // text.
  EXPECT_FALSE(record.Get("paramf").has_value());
  EXPECT_FALSE(record.Has("moduleId"));
}

TEST_F(AnalysisMgrTest, TheEndpointAddressListensOnce) {
  mgr->AddEvtListenerEvent();
  mgr->AddEvtListenerEvent();
  // Adding the listener again has no effect, so one published address is handled once.
  EXPECT_EQ(CrossCtxEvtManager::ObjListenerCount(AnalysisMgr::SET_ANALYSIS_HTTP), 1u);
  CrossCtxEvtManager::PubEvt(AnalysisMgr::SET_ANALYSIS_HTTP, std::string("https://a.invalid/api/game/analysis/create"));
  CrossCtxEvtManager::PubEvt(AnalysisMgr::SET_ANALYSIS_HTTP, std::string("https://b.invalid/api/game/analysis/create"));
  EXPECT_EQ(mgr->analysisHttp(), "https://b.invalid/api/game/analysis/create");

  // Destroying the manager must take its listener away, or a later event would call into a dead
  // object. The fixture's pointer is not used after this.
  eng::Object::DestroyImmediate(mgr);
  EXPECT_EQ(CrossCtxEvtManager::ObjListenerCount(AnalysisMgr::SET_ANALYSIS_HTTP), 0u);
}

}  // namespace
}  // namespace Kel
