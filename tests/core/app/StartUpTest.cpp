// The start-up sequence: the road from the first scene to the start scene, the language
// choice, the version wipe, and the answers to pause, focus and quit.
#include <gtest/gtest.h>

#include <any>
#include <fstream>
#include <nlohmann/json.hpp>

#include "content/bundles/AssetBundleManager.h"
#include "content/data/DataSqlite.h"
#include "content/http/DownloadManager.h"
#include "content/http/Reachability.h"
#include "core/app/GameApp.h"
#include "core/app/MonoIniter.h"
#include "core/app/UpdateVersionClearPrefs.h"
#include "core/config/CommonConst.h"
#include "core/events/CrossCtxEvtManager.h"
#include "core/log/Log.h"
#include "core/paths/I18nHelper.h"
#include "core/paths/PathHelper.h"
#include "core/sound/SoundMgr.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "engine/audio/AudioSource.h"
#include "stepflow/interaction/ScreenshotManager.h"
#include "stepflow/pool/PoolManager.h"
#include "tests/core/app/StartUpFixture.h"
#include "ui/facade/AppFacade.h"
#include "ui/startup/RequestCore.h"
#include "ui/view/UIRoot2d.h"

namespace startup_test {
namespace {

using Kel::EnumI18nType;
using Kel::MonoIniter;

// Runs the whole start-up on the built package and then reads its traces from the services, the
// platform, the console and the log file. The later checks rest on the start scene having been
// reached, so failing to get there ends the test at once.
TEST_F(StartUpTest, TheRoadBringsEveryServiceUpInOrderAndEntersTheStartScene) {
  OpenFirstScene();
  ASSERT_TRUE(RunUntilScene("start")) << "stuck in " << ActiveScene();

  EXPECT_EQ(MonoIniter::VERSION, "1.0.0");
  EXPECT_EQ(Kel::PathHelper::extPath(), "/BundleEditing/Ext/");
  MonoIniter* initer = MonoIniter::Instance();
  ASSERT_NE(initer, nullptr);
  eng::GameObject* carrier = initer->gameObject();
  EXPECT_EQ(carrier->name(), "MonoIniter");
  // Comparing the object pointers shows that the services sit as components on the one object that
  // carries the initer, not on objects of their own.
  EXPECT_EQ(Kel::DownloadManager::Instance()->gameObject(), carrier);
  ASSERT_NE(Kel::AssetBundleManager::Instance(), nullptr);
  EXPECT_EQ(Kel::AssetBundleManager::Instance()->gameObject(), carrier);
  EXPECT_EQ(engine->threadPool().maxThreads(), 4);
  EXPECT_NE(Kel::DataSqlite::DB(), nullptr);
  const auto& tweens = pkg::tween::Tweens::settings();
  EXPECT_FALSE(tweens.useSafeMode);
  EXPECT_FALSE(tweens.defaultRecyclable);
  EXPECT_EQ(tweens.logBehaviour, pkg::tween::LogBehaviour::ErrorsOnly);
  EXPECT_EQ(tweens.defaultUpdateType, pkg::tween::UpdateType::Fixed);
  EXPECT_FLOAT_EQ(Kel::Reachability::Instance()->TimeGap(), 2);
  EXPECT_EQ(engine->platform().screen().sleepTimeout(), eng::Screen::NeverSleep);
  EXPECT_EQ(engine->platform().screen().orientation(), eng::ScreenOrientation::Portrait);
  ASSERT_NE(Kel::UIRoot2d::Instance(), nullptr);
  EXPECT_NE(Kel::UIRoot2d::Instance()->GetLayerByIndex(static_cast<int>(Kel::UILayer::MidLayer)), nullptr);
  EXPECT_NE(Kel::GameApp::Instance(), nullptr);

  Kel::AppFacade* facade = Kel::AppFacade::Instance();
  // Streaming the name into the failure message tells which registration is absent, since the loop
  // shares one check.
  for (const char* command : {"AppFacade.StartUp", "GameConfigRequest", "startCheckUpdate", "checkUpdateFinish",
                              "enterGame"})
    EXPECT_TRUE(facade->HasCommand(command)) << command;
  EXPECT_TRUE(facade->HasProxy("VersionUpdateProxy"));
  EXPECT_TRUE(facade->HasProxy("SettingProxy"));
  // The capture is a fixture member built before the engine, so this covers the console output of
  // the whole run and not just the last frames.
  EXPECT_FALSE(console.Contains("not built"));
  EXPECT_EQ(Kel::Game::RequestCore::REQUEST_GAMEKEY, MonoIniter::GAMEKEY);
  EXPECT_EQ(Kel::Game::RequestCore::REQUEST_SERVER_FLAG_ID, "10000");
  EXPECT_EQ(Kel::Game::RequestCore::PRODUCT_ID, 10000);

  EXPECT_NE(eng::GameObject::Find("GameStart"), nullptr) << "the start scene's content";
  EXPECT_TRUE(console.Contains("Check Version: none -> 1.0.0"));
  EXPECT_EQ(engine->prefs().GetString("PLAYER_PREFS_VERSION"), "1.0.0");
  const std::string logFile = core_test::ReadText(Kel::Log::filePath());
  EXPECT_NE(logFile.find("current device level: k"), std::string::npos) << logFile;
  // Offsets in the log stand for order in time: the smaller offset was written earlier, so the UI
  // root comes before the bundle manager.
  EXPECT_LT(logFile.find("InitUIRoot"), logFile.find("AssetBundleManager.Initialize")) << logFile;

  // The sound manager plays from the bundle "Audio" through the object pools.
  Kel::SoundMgr* sound = Kel::SoundMgr::Instance();
  // Effects are switched on explicitly, so the playback below does not depend on a stored setting.
  sound->SetSoundEffect(true);
  eng::GameObject* effect = sound->PlayAudio("Pop", 1, false);
  ASSERT_NE(effect, nullptr);
  // Being known to the pool as spawned shows that the effect object was taken from it and not
  // created on the side.
  EXPECT_TRUE(Kel::PoolManager::Instance()->IsSpawned(effect));
  // The screenshot's shutter sounds through it too.
  sound->ClearSoundEffect();
  auto* shooter = eng::GameObject::Create("shooter")->AddComponent<Kel::ScreenshotManager>();
  shooter->takeshotSound = eng::Ref<eng::AudioClip>(sound->GetClip("Pop"));
  // The clip must be there before the capture, otherwise the check on the shutter sound would have
  // nothing to compare.
  ASSERT_TRUE(shooter->takeshotSound);
  shooter->Capture();
  // The list was cleared after the first "Pop", so the single entry left can only come from the
  // capture.
  ASSERT_EQ(sound->soundEffects().size(), 1u);
  EXPECT_EQ(sound->soundEffects()[0]->GetComponent<eng::AudioSource>()->clip().get(), sound->GetClip("Pop"));
}

TEST_F(StartUpTest, WithoutANetworkTheRoadStillReachesTheStartScene) {
  // Set before the first scene opens, so the start-up steps meet the missing network from their
  // first frame. The road must still finish within the 30 frames that RunUntilScene allows by
  // default.
  engine->platform().SetInternetReachability(eng::NetworkReachability::NotReachable);
  OpenFirstScene();
  EXPECT_TRUE(RunUntilScene("start")) << "stuck in " << ActiveScene();
}

// A package holding only the language folders the path service looks for.
void LanguagePackage(const std::string& path, const std::vector<std::string>& languages) {
  // The meta file is there even for an empty language list, so the zip is never without an entry.
  // A list of {"br"} adds one more file, ext/br/marker.txt under the Android bundle root; the
  // marker exists only to make the folder appear.
  std::map<std::string, std::string> files = {{"assets/meta.json", "{}"}};
  for (const std::string& lang : languages)
    files["assets/AssetBundles/Android/assets/bundleediting/ext/" + lang + "/marker.txt"] = "x";
  core_test::MakeZip(path, files);
}

// With no stored choice, or with -2, the system language decides. The other stored values in the
// table decide by themselves, even against a system language whose folder ships: 0 with simplified
// Chinese stays at the default. In both ways the folder must be in the package, so a stored 5
// gives kBr with "br" present and the default without it.
TEST_F(StartUpTest, LanguageComesFromTheStoredChoiceOrTheSystemWhenItsFolderShips) {
  using SL = eng::SystemLanguage;
  const std::optional<int> none;
  const struct {
    std::optional<int> stored;
    SL system;
    std::vector<std::string> folders;
    EnumI18nType expected;
  } cases[] = {
      {none, SL::ChineseTraditional, {"zh-cn"}, EnumI18nType::kZh_cn},
      {none, SL::ChineseTraditional, {}, EnumI18nType::kDefault},
      {none, SL::Chinese, {"zh-cn"}, EnumI18nType::kZh_cn},
      {none, SL::ChineseSimplified, {"zh-cn"}, EnumI18nType::kZh_cn},
      {none, SL::Portuguese, {"br"}, EnumI18nType::kBr},
      {none, SL::Portuguese, {"zh-cn"}, EnumI18nType::kDefault},
      {none, SL::English, {"zh-cn", "br", "en-us"}, EnumI18nType::kDefault},
      {none, SL::Japanese, {"jp"}, EnumI18nType::kDefault},
      {-2, SL::Portuguese, {"br"}, EnumI18nType::kBr},
      {5, SL::English, {"br"}, EnumI18nType::kBr},
      {5, SL::English, {}, EnumI18nType::kDefault},
      {0, SL::ChineseSimplified, {"zh-cn"}, EnumI18nType::kDefault},
      {1, SL::English, {"en-us"}, EnumI18nType::kDefault},
      {4, SL::ChineseTraditional, {"zh-tw", "zh-cn"}, EnumI18nType::kDefault},
      {-1, SL::Chinese, {"zh-cn"}, EnumI18nType::kDefault},
  };
  int n = 0;
  for (const auto& c : cases) {
    // The trace takes the counter before it is raised, so a failure message carries the zero-based
    // index of the row.
    SCOPED_TRACE(n);
    // The counter moves on inside this expression, so the first row uses lang0.zip together with
    // the folder data1. Neither name collides with another row or with the "data" folder from
    // SetUp.
    const std::string package = folder / ("lang" + std::to_string(n++) + ".zip");
    LanguagePackage(package, c.folders);
    // The old engine goes before the statics are reset and the next engine is built. Assigning the
    // new one directly would construct it while the old one was still alive.
    engine.reset();
    ResetStartUpStatics();
    eng::Engine::Options options;
    options.persistentDataPath = folder.path() / ("data" + std::to_string(n));
    engine = std::make_unique<eng::Engine>(options);
    engine->platform().SetPackagePath(package);
    engine->platform().SetSystemLanguage(c.system);
    // A row without a stored choice leaves the key absent, which is a different case from storing
    // 0. The value has to be in place before SetCurLanguage runs.
    if (c.stored) engine->prefs().SetInt(MonoIniter::CUR_LANGUAGE_TYPE, *c.stored);
    // The marker package brings no scene of its own, so a scene made in code becomes the active
    // one that receives the object.
    engine->scenes().RegisterScene("main", [](eng::Scene&) { return true; });
    engine->scenes().LoadScene("main");
    Kel::PathHelper::SetExtPath(MonoIniter::EXT_PATH);
    MonoIniter* initer = eng::GameObject::Create("initer")->AddComponent<MonoIniter>();
    // Called directly and without running a frame, so the choice is tested apart from the rest of
    // the start-up.
    initer->SetCurLanguage();
    // The helper's current language and the folder used by the path service are two separate
    // pieces of state, and both have to follow the choice.
    EXPECT_EQ(Kel::I18nHelper::s_curLang, c.expected);
    EXPECT_EQ(Kel::PathHelper::GetCurLangPath(), Kel::I18nHelper::GetCurLangFolder(c.expected));
  }
}

// Each row is one start over its own data folder, with the stored version set against the running
// one. The last column says whether two other preferences are still there afterwards. On the first
// run it is false because they were never stored; in the other false rows they were stored and
// then wiped. "V1" against "v1" counts as a new version, so the comparison heeds case.
TEST_F(StartUpTest, ANewVersionWipesThePreferencesOnceAndEveryStartLogsTheCheck) {
  const struct {
    const char* what;
    std::optional<std::string> storedVersion;
    std::string version;
    const char* logged;
    bool kept;
  } cases[] = {
      {"first run", std::nullopt, "1.0.0", "Check Version: none -> 1.0.0", false},
      {"same version", "1.0.0", "1.0.0", "Check Version: 1.0.0 -> 1.0.0", true},
      {"new version", "1.0.0", "1.1.0", "Check Version: 1.0.0 -> 1.1.0", false},
      {"versions differ only in case", "V1", "v1", "Check Version: V1 -> v1", false},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    engine.reset();
    eng::Engine::Options options;
    options.persistentDataPath = folder.path() / ("wipe" + std::to_string(n++));
    engine = std::make_unique<eng::Engine>(options);
    engine->platform().SetVersion(c.version);
    engine->scenes().RegisterScene("main", [](eng::Scene&) { return true; });
    engine->scenes().LoadScene("main");
    // All three keys are written together, so a row without a stored version starts from empty
    // preferences.
    if (c.storedVersion) {
      engine->prefs().SetString("PLAYER_PREFS_VERSION", *c.storedVersion);
      engine->prefs().SetInt(MonoIniter::CUR_LANGUAGE_TYPE, 5);
      engine->prefs().SetString("curLv", "7");
    }
    // Output from setting up the engine and from earlier rows is dropped, so the line found below
    // belongs to this check.
    console.Clear();
    // No frame follows, so attaching the component must by itself do the check, the wipe and the
    // logging.
    eng::GameObject::Create("boot")->AddComponent<Kel::UpdateVersionClearPrefs>();
    EXPECT_TRUE(console.Contains(c.logged));
    EXPECT_EQ(engine->prefs().GetString("PLAYER_PREFS_VERSION"), c.version);
    EXPECT_EQ(engine->prefs().HasKey(MonoIniter::CUR_LANGUAGE_TYPE), c.kept);
    EXPECT_EQ(engine->prefs().HasKey("curLv"), c.kept);
    // What the wipe left is on disk at once: a run that is killed later keeps it.
    const auto onDisk = nlohmann::json::parse(core_test::ReadText(engine->prefs().filePath()), nullptr, false);
    // Only rows that change the version are checked on disk; the same-version row promises no
    // write. The parse above runs with exceptions off, so an unreadable file fails this search
    // instead of throwing.
    if (!c.kept) {
      EXPECT_NE(onDisk.dump().find(c.version), std::string::npos) << onDisk.dump();
    }
  }
}

// An engine on the built package with the path service and the database as the start-up
// leaves them, and the start-up component on its own.
class ApplicationEventsTest : public StartUpTest {
 protected:
  void SetUp() override {
    StartUpTest::SetUp();
    engine->scenes().RegisterScene("main", [](eng::Scene&) { return true; });
    engine->scenes().LoadScene("main");
    // The order matters: the path service needs its ext path and language before it can resolve
    // the database name, and the database is opened from the resolved path.
    Kel::PathHelper::SetExtPath(MonoIniter::EXT_PATH);
    Kel::PathHelper::Init(EnumI18nType::kDefault);
    Kel::DataSqlite::Init(Kel::PathHelper::FullPathForFileName(MonoIniter::CONFIG_DB).FullPath());
    // A fatal failure in SetUp makes the framework skip the test body, so the tests below can rely
    // on an open database.
    ASSERT_NE(Kel::DataSqlite::DB(), nullptr);
    MonoIniter::Instance();
    Frame();  // application events reach started components
  }
  // Reads the file anew on each call, so it shows what would survive a killed process and not what
  // the preferences hold in memory.
  std::string PrefsOnDisk() { return core_test::ReadText(engine->prefs().filePath()); }
};

TEST_F(ApplicationEventsTest, PauseClosesTheDatabaseAndResumeOpensItAgain) {
  std::vector<std::pair<bool, bool>> seen;  // (payload, database open while it was published)
  Kel::ObjEvtCallback listener = [&](const std::any& payload) {
    // The database state is sampled inside the callback, because after the send returns the order
    // of publishing and closing can no longer be seen.
    seen.emplace_back(std::any_cast<bool>(payload), Kel::DataSqlite::DB() != nullptr);
  };
  Kel::CrossCtxEvtManager::AddEvtListener(Kel::CommonConst::APPLICATION_PAUSE, listener);
  // Nothing here saves explicitly, so finding the value on disk after the pause shows that the
  // pause wrote it.
  engine->prefs().SetString("unsaved", "kept");

  engine->SendApplicationPause(true);
  EXPECT_EQ(Kel::DataSqlite::DB(), nullptr);
  EXPECT_NE(PrefsOnDisk().find("kept"), std::string::npos) << "a kill right after the pause keeps the preferences";
  engine->SendApplicationPause(false);
  ASSERT_NE(Kel::DataSqlite::DB(), nullptr);
  std::string error;
  // A real query shows that the reopened handle can read its tables, which a non-null pointer
  // alone would not.
  EXPECT_TRUE(Kel::DataSqlite::DB()->Execute("select count(*) from level", {}, error)) << error;
  // The event goes out before the state changes in both directions: still open when the pause is
  // published, still closed when the resume is.
  EXPECT_EQ(seen, (std::vector<std::pair<bool, bool>>{{true, true}, {false, false}}));
  // The callback refers to locals of this test, so it has to be removed before they go out of
  // scope.
  Kel::CrossCtxEvtManager::RemoveEvtListener(Kel::CommonConst::APPLICATION_PAUSE, listener);
}

TEST_F(ApplicationEventsTest, QuitEmptiesThePathCacheBeforeItIsPublishedAndClosesTheDatabaseAfter) {
  ASSERT_FALSE(Kel::PathHelper::FullPathForFileName("meta.json").FullPath().empty());
  // The cache must hold something first, or finding it empty at quit would prove nothing.
  ASSERT_GT(Kel::PathHelper::cacheSize(), 0u);
  // Both starting values contradict the expectations below, so the test also fails if the listener
  // is never called.
  size_t cacheWhenPublished = 99;
  bool openWhenPublished = false;
  Kel::EvtCallback listener = [&] {
    cacheWhenPublished = Kel::PathHelper::cacheSize();
    openWhenPublished = Kel::DataSqlite::DB() != nullptr;
  };
  Kel::CrossCtxEvtManager::AddNoArgEvtListener(Kel::CommonConst::APPLICATION_QUIT, listener);
  engine->prefs().SetInt("score", 12345);
  engine->SendApplicationQuit();
  EXPECT_EQ(cacheWhenPublished, 0u);
  EXPECT_TRUE(openWhenPublished);
  // The listener saw the database open, so the closing happened after the event was published.
  EXPECT_EQ(Kel::DataSqlite::DB(), nullptr);
  EXPECT_NE(PrefsOnDisk().find("12345"), std::string::npos);
  Kel::CrossCtxEvtManager::RemoveNoArgEvtListener(Kel::CommonConst::APPLICATION_QUIT, listener);
}

TEST_F(ApplicationEventsTest, FocusIsPublishedWithItsFlag) {
  std::vector<bool> seen;
  Kel::ObjEvtCallback listener = [&](const std::any& payload) { seen.push_back(std::any_cast<bool>(payload)); };
  Kel::CrossCtxEvtManager::AddEvtListener(Kel::CommonConst::APPLICATION_FOCUS, listener);
  engine->SendApplicationFocus(false);
  engine->SendApplicationFocus(true);
  EXPECT_EQ(seen, (std::vector<bool>{false, true}));
  // Losing focus does not close the database, unlike a pause.
  EXPECT_NE(Kel::DataSqlite::DB(), nullptr);
  Kel::CrossCtxEvtManager::RemoveEvtListener(Kel::CommonConst::APPLICATION_FOCUS, listener);
}

}  // namespace
}  // namespace startup_test
