/*
 * Brings the game's services up in a fixed order, then reacts to pause, focus and quit. StartGame
 * first settles the screen, version and language, because the language step initializes the path
 * service that the configuration database needs to find its file. Components, database, UI root,
 * bundles and sound follow, and the facade starts last, on top of them all. Later, the application
 * callbacks publish an event, close or reopen the database and save the preferences.
 */
#include "core/app/MonoIniter.h"

#include "content/bundles/ApkReader.h"
#include "content/bundles/AssetBundleManager.h"
#include "content/bundles/SoundAssetsFromBundles.h"
#include "content/data/DataSqlite.h"
#include "content/http/DownloadManager.h"
#include "content/http/Reachability.h"
#include "core/config/CommonConst.h"
#include "core/events/CrossCtxEvtManager.h"
#include "core/helpers/PerformanceUtil.h"
#include "core/log/Log.h"
#include "core/paths/PathHelper.h"
#include "core/runloop/Runloop.h"
#include "core/sound/SoundMgr.h"
#include "engine/prefs/Prefs.h"
#include "engine/threads/ThreadPool.h"
#include "engine/time/Engine.h"
#include "engine/audio/AudioClip.h"
#include "pkg/tween/Tweens.h"
#include "stepflow/pool/PoolManager.h"
#include "ui/facade/AppFacade.h"
#include "ui/view/UIRoot2d.h"

namespace Kel {

ENG_REGISTER(MonoIniter) {}

namespace {

const char* LevelName(DevicePerformanceLevel level) {
  switch (level) {
    case DevicePerformanceLevel::kLow: return "kLow";
    case DevicePerformanceLevel::kMid: return "kMid";
    case DevicePerformanceLevel::kHigh: return "kHigh";
    default: return "kNone";
  }
}

}  // namespace

void MonoIniter::StartGame() {
  eng::Platform& platform = eng::Engine::Current().platform();
  platform.screen().SetOrientation(currOrientation);
  VERSION = platform.version();
  // The language check looks for its folder below this path.
  PathHelper::SetExtPath(EXT_PATH);
  // Skipped when the reader is already set up or the platform reports no package path.
  if (!ApkReader::Instance().isSetUp() && !platform.packagePath().empty())
    ApkReader::Instance().Setup(platform.streamingAssetsPath(), platform.dataPath(), platform.persistentDataPath());
  // Must come before OpenConfigDatabase: it ends in PathHelper::Init, and the database path is
  // resolved through PathHelper.
  SetCurLanguage();
  Log::Init(true, true);
  Log::QZ(std::string("current device level: ") + LevelName(PerformanceUtil::GetDevicePerformanceLevel()));
  eng::Engine::Current().threadPool().SetMaxThreads(kWorkerThreads);
  gameObject()->AddComponent<DownloadManager>();
  gameObject()->AddComponent<AssetBundleManager>();
  Runloop::Instance();
  OpenConfigDatabase();
  // A missing root is logged and start-up goes on, so the remaining services still come up.
  if (UIRoot2d* root = UIRoot2d::Instance()) root->InitUIRoot();
  else Log::Error("MonoIniter: no UIRoot2d woke in the first scenes; the UI has no root");
  gameObject()->SetName("MonoIniter");
  pkg::tween::Tweens::Init(false, false, pkg::tween::LogBehaviour::ErrorsOnly);
  pkg::tween::Tweens::SetDefaultUpdateType(pkg::tween::UpdateType::Fixed);
  Reachability::Instance()->Init(kReachabilityGap);
  platform.screen().SetSleepTimeout(eng::Screen::NeverSleep);
  InitABMgr();
  InstallSoundSources();
  // Kept last, so the facade finds the database, the bundle manager and the sound sources in
  // place.
  AppFacade::Instance()->StartUp();
}

void MonoIniter::InitABMgr() {
  Log::Info("AssetBundleManager.Initialize");
  AssetBundleManager::Initialize();
}

void MonoIniter::InstallSoundSources() {
  SoundMgr::SetAssets(SoundAssetsFromBundles());
  SoundEffectPool pool;
  // Both functions ask for the pool manager at each call and hold no pointer to it, so installing
  // them does not create or pin an instance.
  pool.spawn = [](eng::GameObject* effectTemplate) -> eng::GameObject* {
    return PoolManager::Instance()->SpawnObject(effectTemplate, eng::Vector3(0, 0, 0), eng::Quaternion::identity());
  };
  pool.release = [](eng::GameObject* instance) { PoolManager::Instance()->ReleaseObject(instance); };
  SoundMgr::SetEffectPool(std::move(pool));
}

void MonoIniter::OpenConfigDatabase() { DataSqlite::Init(PathHelper::FullPathForFileName(CONFIG_DB).FullPath()); }

void MonoIniter::SavePrefs() {
  if (eng::Engine::HasCurrent()) eng::Engine::Current().prefs().Save();
}

// The default -2 stands for "nothing stored" and leads to the system language. A stored kBr is
// kept, and any other stored number gives kDefault.
void MonoIniter::SetCurLanguage() {
  const int stored = eng::Engine::Current().prefs().GetInt(CUR_LANGUAGE_TYPE, -2);
  if (stored == static_cast<int>(EnumI18nType::kBr)) SetI18nPath(EnumI18nType::kBr);
  else if (stored == -2) AutoI18nPath();
  else SetI18nPath(EnumI18nType::kDefault);
}

// The Chinese variants share one result; a language without a case here, such as French, gives
// kDefault.
EnumI18nType MonoIniter::LanguageOfSystem(eng::SystemLanguage language) {
  switch (language) {
    case eng::SystemLanguage::Chinese:
    case eng::SystemLanguage::ChineseSimplified:
    case eng::SystemLanguage::ChineseTraditional: return EnumI18nType::kZh_cn;
    case eng::SystemLanguage::Portuguese: return EnumI18nType::kBr;
    default: return EnumI18nType::kDefault;
  }
}

void MonoIniter::AutoI18nPath() { SetI18nPath(LanguageOfSystem(eng::Engine::Current().platform().systemLanguage())); }

// Falls back when the language has no folder: a Portuguese system without the kBr folder ends up
// with kDefault. Every language choice passes through here, so the path service is initialized in
// each case.
void MonoIniter::SetI18nPath(EnumI18nType type) {
  PathHelper::Init(PathHelper::IsLangExist(type) ? type : EnumI18nType::kDefault);
}

// Publishing comes first, so a listener called during a pause still finds the database open. It
// stays closed until the application resumes. The preferences are saved last, in both directions,
// so changes made by such listeners are included.
void MonoIniter::OnApplicationPause(bool paused) {
  CrossCtxEvtManager::PubEvt(CommonConst::APPLICATION_PAUSE, paused);
  if (paused) DataSqlite::Close();
  else OpenConfigDatabase();
  SavePrefs();
}

void MonoIniter::OnApplicationFocus(bool focused) {
  CrossCtxEvtManager::PubEvt(CommonConst::APPLICATION_FOCUS, focused);
}

// Keeps the order used for a pause: the event goes out before the database closes, and the
// preferences are saved at the end.
void MonoIniter::OnApplicationQuit() {
  PathHelper::PurgeCachedEntries();
  CrossCtxEvtManager::PubNoArgEvt(CommonConst::APPLICATION_QUIT);
  DataSqlite::Close();
  SavePrefs();
}

}  // namespace Kel
