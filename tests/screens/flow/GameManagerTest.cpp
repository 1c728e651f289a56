/*
 * Runs the game manager on a small package that each test builds from source files and opens as
 * the installed one. Events published on the game bus reach the manager, which turns the current
 * level id into a row of the level table and loads the scene named there, after passing through
 * the empty scene. Marker objects in the scenes, the load listener and the log show what happened.
 * The other tests follow the stored preferences into sound and vibration, and the holding, driving
 * and removal of global mediators.
 */
#include <fstream>

#include "content/data/DataSqlite.h"
#include "core/data/BaseGameData.h"
#include "core/events/GameCtxEvtManager.h"
#include "core/sound/SoundMgr.h"
#include "core/vibration/ShakeMgr.h"
#include "engine/audio/AudioSource.h"
#include "pkg/haptics/Haptics.h"
#include "screens/flow/GameManager.h"
#include "screens/flow/GlobalBehaviourManger.h"
#include "tests/screens/ScreensFixture.h"
#include "tools/ContentBuilder.h"
#include "ui/facade/AppFacade.h"
#include "ui/page/UI.h"
#include "ui/page/UIManager.h"
#include "world/state/GameData.h"

namespace Kel {

// A mediator that counts the frames it is driven.
class CountingMediator : public GameMediator {
 public:
  // The name is the key under which the mediator is registered, and the last test removes it by
  // that text.
  CountingMediator() : GameMediator("Counting") {}
  int updates = 0, fixedUpdates = 0, lateUpdates = 0;
  void Update() override { ++updates; }
  void FixedUpdate() override { ++fixedUpdates; }
  void LateUpdate() override { ++lateUpdates; }
};

namespace {

namespace fs = std::filesystem;

void WriteSource(const fs::path& file, const std::string& text) {
  // An output stream does not create folders, so they are made first. The unnamed stream closes at
  // the end of its statement, so the file is complete when the builder reads it.
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

std::string MarkedScene(const std::string& marker) {
  // The marker goes into the JSON text as it is, so it must not hold quotes or backslashes.
  // Finding an object of that name later proves that this scene's content was loaded.
  return R"({"roots": [{"name": ")" + marker + R"("}]})";
}

// The game manager over a package of two level scenes, a login scene and a level table
// that names them.
class GameManagerTest : public screens_test::ScreensTest {
 protected:
  void SetUp() override {
    const fs::path sources = folder / "assets";
    WriteSource(sources / "bundles/Level/meadow.scene", MarkedScene("MeadowMarker"));
    WriteSource(sources / "bundles/Level/lake.scene", MarkedScene("LakeMarker"));
    WriteSource(sources / "bundles/Level/login.scene", MarkedScene("LoginMarker"));
    WriteSource(sources / "bundles/Toast/ToastView.tpl", R"({"name": "ToastView"})");
    // A row's id is 10000 plus the level id, and its "level" column names the scene file: level 2
    // leads to row 10002 and so to "lake". The login scene has no row, as it is not reached
    // through the table.
    WriteSource(sources / "config/level.sql",
                R"(CREATE TABLE "level" ("id" integer PRIMARY KEY NOT NULL, "level" varchar, "client" varchar,
                   "referenceMap" varchar, "stepMapArray" varchar, "rope" integer, "reward" integer);
                   INSERT INTO "level" VALUES (10001, 'meadow', '', '', '', 0, 0);
                   INSERT INTO "level" VALUES (10002, 'lake', '', '', '', 0, 0);)");
    ASSERT_NO_FATAL_FAILURE(OpenBuiltPackage(sources));
    // With false the manager gets no calls per frame; it works from events.
    manager = GlobalBehaviourManger::Instance().AddGlobalMeditor<GameManager>(false);
    ASSERT_TRUE(manager);
  }
  std::string ActiveScene() const { return eng::SceneManager::Get().GetActiveScene()->name(); }

  // This second owner keeps the manager alive after it is removed, so the removal test shows that
  // it stopped listening and not merely that it was destroyed.
  std::shared_ptr<GameManager> manager;
};

TEST_F(GameManagerTest, TryNextMovesTheLevelCountOn) {
  // Level 5 has no row in the table; this event moves the count and stores it, which does not
  // depend on one.
  GameData::Instance().SetCurId(4);
  GameCtxEvtManager::PubEvt("TryNext", std::any(0));
  EXPECT_EQ(GameData::Instance().GetCurId(), 5);
  EXPECT_EQ(engine->prefs().GetInt("curId"), 5);
}

TEST_F(GameManagerTest, TryAgainReloadsTheCurrentLevelsScenePastTheEmptyScene) {
  std::vector<std::string> loaded;
  eng::SceneManager::Get().AddLoadedListener([&](eng::Scene* s, eng::LoadSceneMode) { loaded.push_back(s->name()); });
  GameData::Instance().SetCurId(2);
  GameCtxEvtManager::PubEvt("TryAgain", std::any(0));
  // No frame runs between the event and this check, so both loads finish within the publishing
  // call.
  EXPECT_EQ(loaded, (std::vector<std::string>{"example", "lake"}));
  EXPECT_EQ(ActiveScene(), "lake");
  EXPECT_NE(eng::GameObject::Find("LakeMarker"), nullptr);
  EXPECT_TRUE(console.Contains("GameManager.OnSceneLoaded"));
  EXPECT_EQ(manager->scene(), "lake");

  // Past the two rows, with no maker's adapter in the scene (random levels), the level
  // chosen last stays.
  GameData::Instance().SetCurId(3);
  loaded.clear();
  GameCtxEvtManager::PubEvt("TryAgain", std::any(0));
  EXPECT_EQ(loaded, (std::vector<std::string>{"example", "lake"}));

  // After a restart nothing was chosen yet: row 10000 does not exist and nothing loads.
  GameData::ResetForTests();
  loaded.clear();
  GameCtxEvtManager::PubEvt("TryAgain", std::any(0));
  EXPECT_TRUE(loaded.empty());
}

TEST_F(GameManagerTest, TryBackGoesToTheLoginSceneAndClosesEveryScreen) {
  const auto& page = UI::s_toastView();
  // The toast template written in SetUp gives this page its object. The page itself outlives the
  // close, which is why uiObj can still be read afterwards.
  UIManager::Instance().ShowUI(page);
  ASSERT_TRUE(page->uiObj);
  GameCtxEvtManager::PubEvt("TryBack", std::any());
  EXPECT_EQ(ActiveScene(), "login");
  EXPECT_NE(eng::GameObject::Find("LoginMarker"), nullptr);
  EXPECT_FALSE(page->uiObj) << "closed";
}

TEST_F(GameManagerTest, AMissingSceneIsLoggedAndForgotten) {
  manager->LoadScene("nowhere");
  EXPECT_TRUE(console.Contains("the scene could not be loaded"));
  // The empty scene was loaded before the missing one failed, so the game stays there and does not
  // go back to the scene it came from.
  EXPECT_EQ(ActiveScene(), "example");
  // Cleared so that the check below sees only what the direct load of "main" writes. A load still
  // waited for would take that scene as its own and log it.
  console.Clear();
  eng::SceneManager::Get().LoadScene("main");
  EXPECT_FALSE(console.Contains("GameManager.OnSceneLoaded")) << "no load is waited for any more";
}

TEST_F(GameManagerTest, PreferencesSwitchMusicEffectsAndVibration) {
  SoundMgr* sound = SoundMgr::Instance();
  ASSERT_NE(sound, nullptr);
  GameData& data = GameData::Instance();  // announces the stored preferences: all on
  ASSERT_NE(sound->musicChannel(), nullptr);
  EXPECT_FALSE(sound->musicChannel()->mute());
  EXPECT_TRUE(sound->effectsOn());
  EXPECT_TRUE(pkg::haptics::Haptics::enabled());
  EXPECT_TRUE(ShakeMgr::Instance()->isShake);

  auto preference = data.GetLocalPreference();
  // Changing the copy held here is followed by a save, which sends the notice that the manager
  // acts on. One field is changed first, to show that music can go off while effects stay on.
  preference->bgSound = 0;
  data.SaveLocalPreference(preference);
  EXPECT_TRUE(sound->musicChannel()->mute()) << "music off at the next notice";
  EXPECT_TRUE(sound->effectsOn());
  preference->fxSound = 0;
  preference->viberate = false;
  data.SaveLocalPreference(preference);
  EXPECT_FALSE(sound->effectsOn());
  EXPECT_FALSE(ShakeMgr::Instance()->isShake);
  EXPECT_FALSE(pkg::haptics::Haptics::enabled()) << "the game's vibrations follow the switch";
  // A volume between 0 and 1 counts as on; of the values tried, 0 alone mutes the music.
  preference->bgSound = 0.5;
  preference->viberate = true;
  data.SaveLocalPreference(preference);
  EXPECT_FALSE(sound->musicChannel()->mute());
  EXPECT_TRUE(pkg::haptics::Haptics::enabled());
  EXPECT_TRUE(ShakeMgr::Instance()->isShake);
}

TEST_F(GameManagerTest, ARemovedManagerHearsNothing) {
  GlobalBehaviourManger::Instance().RemoveGlobalMediator(GameManager::NAME);
  EXPECT_TRUE(console.Contains("RemoveMediator: GameManager"));
  EXPECT_FALSE(AppFacade::Instance()->HasMediator(GameManager::NAME));
  EXPECT_EQ(GlobalBehaviourManger::Instance().GetGlobalMediator(GameManager::NAME), nullptr);
  GameData::Instance().SetCurId(4);
  // The same event moved the level from 4 to 5 in the first test, so a level that stays at 4 shows
  // that the subscription is gone.
  GameCtxEvtManager::PubEvt("TryNext", std::any(0));
  EXPECT_EQ(GameData::Instance().GetCurId(), 4);
  EXPECT_FALSE(GameCtxEvtManager::HasEntry("TryAgain"));
}

TEST_F(GameManagerTest, GlobalMediatorsAreHeldOncePerNameAndDrivenWhenTheyAsk) {
  // A second registration under the same name returns the mediator already held, and the log tells
  // of the refusal.
  auto again = GlobalBehaviourManger::Instance().AddGlobalMeditor<GameManager>(false);
  EXPECT_TRUE(console.Contains("Can not add same meditor GameManager"));
  EXPECT_EQ(again, manager) << "the first stays registered";
  EXPECT_EQ(AppFacade::Instance()->RetrieveMediator(GameManager::NAME), manager);

  auto counting = GlobalBehaviourManger::Instance().AddGlobalMeditor<CountingMediator>(true);
  BehaviourBinder* relay = GlobalBehaviourManger::Instance().behaviourBinder();
  ASSERT_NE(relay, nullptr);
  EXPECT_EQ(relay->gameObject()->name(), "GlobalBehaviour");
  EXPECT_EQ(relay->gameObject()->scene(), eng::SceneManager::Get().persistentScene()) << "kept across loads";
  // 0.2 s makes four frames of 0.05 s, hence four updates and late updates. Fixed updates run on
  // their own step of 0.02 s, which fits ten times.
  Frames(0.2);
  EXPECT_EQ(counting->updates, 4);
  EXPECT_EQ(counting->lateUpdates, 4);
  EXPECT_EQ(counting->fixedUpdates, 10);
  GlobalBehaviourManger::Instance().RemoveGlobalMediator("Counting");
  Frames(0.2);
  EXPECT_EQ(counting->updates, 4);
}

}  // namespace
}  // namespace Kel
