/*
 * Reacts to preference and level notices and carries out scene changes. Each change goes through
 * an empty scene first: LoadScene stores the target and loads the empty scene, and OnSceneLoaded
 * then loads the target from the level bundle. m_waiting records which of the two arrivals is due,
 * so scene loads that this object did not ask for are ignored while it is Nothing.
 */
#include "screens/flow/GameManager.h"

#include <memory>

#include "content/bundles/AssetBundleManager.h"
#include "core/data/LocalPreferenceData.h"
#include "core/events/GameCtxEvtManager.h"
#include "core/log/Log.h"
#include "core/sound/SoundMgr.h"
#include "core/vibration/ShakeMgr.h"
#include "engine/scene/SceneManager.h"
#include "paint/haptics/GameShakeMgr.h"
#include "ui/page/UIManager.h"
#include "world/config/LevelConfig.h"
#include "world/config/LevelDefine.h"
#include "world/state/GameData.h"

namespace Kel {

namespace {

// The listeners are found by these texts, so a sender has to use exactly the same spelling.
constexpr const char* kTryNext = "TryNext";
constexpr const char* kTryAgain = "TryAgain";
constexpr const char* kTryBack = "TryBack";

}  // namespace

void GameManager::OnRegister() {
  GameMediator::OnRegister();
  GameCtxEvtManager::AddEvtListener(BaseGameData::LOCAL_PREFERENCE_NOTIFY,
                                    ObjEvtCallback(this, &GameManager::UpdateLocalPreference));
  GameCtxEvtManager::AddEvtListener(kTryNext, ObjEvtCallback(this, &GameManager::TryNext));
  GameCtxEvtManager::AddEvtListener(kTryAgain, ObjEvtCallback(this, &GameManager::TryAgain));
  GameCtxEvtManager::AddEvtListener(kTryBack, ObjEvtCallback(this, &GameManager::TryBack));
}

void GameManager::OnRemove() {
  GameCtxEvtManager::RemoveEvtListener(BaseGameData::LOCAL_PREFERENCE_NOTIFY,
                                       ObjEvtCallback(this, &GameManager::UpdateLocalPreference));
  GameCtxEvtManager::RemoveEvtListener(kTryNext, ObjEvtCallback(this, &GameManager::TryNext));
  GameCtxEvtManager::RemoveEvtListener(kTryAgain, ObjEvtCallback(this, &GameManager::TryAgain));
  GameCtxEvtManager::RemoveEvtListener(kTryBack, ObjEvtCallback(this, &GameManager::TryBack));
  // The scene listener is not removed here, so clearing the state makes a load that arrives later
  // do nothing.
  m_waiting = Waiting::Nothing;
  GameMediator::OnRemove();
}

void GameManager::UpdateLocalPreference(const std::any& data) {
  // The pointer form of any_cast gives null on a wrong type instead of throwing. The notice must
  // hold exactly this shared_ptr type, and the pointer inside may still be null.
  const auto* record = std::any_cast<std::shared_ptr<LocalPreferenceData>>(&data);
  if (!record || !*record) {
    Log::Error("GameManager: the preference notice carries no preference record");
    return;
  }
  const LocalPreferenceData& preference = **record;
  if (SoundMgr* sound = SoundMgr::Instance()) {
    // The two volumes act as switches here: 0 turns the channel off and anything above turns it
    // on.
    sound->SetBackgroundEffect(preference.bgSound > 0);
    sound->SetSoundEffect(preference.fxSound > 0);
  }
  if (ShakeMgr* shake = ShakeMgr::Instance()) shake->isShake = preference.viberate;
  // The game's own vibrations are presets: the player's switch must reach them too.
  if (GameShakeMgr* presets = GameShakeMgr::Instance()) presets->ToggleHaptics(preference.viberate);
}

// Moves only the current id forward; no scene is loaded from here.
void GameManager::TryNext(const std::any&) {
  GameData& data = GameData::Instance();
  data.SetCurId(data.GetCurId() + 1);
}

void GameManager::TryAgain(const std::any&) {
  const int id = GameData::Instance().GetConfigId(false);
  // An id without a level definition leaves the current scene running.
  if (std::shared_ptr<LevelDefine> level = LevelConfig::GetLevelByID(id)) LoadScene(level->level);
}

void GameManager::TryBack(const std::any&) { LoadScene("login"); }

void GameManager::LoadScene(const std::string& name) {
  // Kept in a member because the name is needed again only after the empty scene has arrived.
  m_scene = name;
  eng::SceneManager& scenes = eng::SceneManager::Get();
  if (!m_listening) {
    m_listening = true;
    // A weak pointer keeps the listener from extending this object's life. shared_from_this
    // requires that a shared_ptr already owns the object.
    std::weak_ptr<GameManager> weak = std::static_pointer_cast<GameManager>(shared_from_this());
    scenes.AddLoadedListener([weak](eng::Scene* scene, eng::LoadSceneMode) {
      if (auto self = weak.lock(); self && scene) self->OnSceneLoaded(scene->name());
    });
  }
  // Registered on first need with a builder that adds nothing and reports success.
  if (!scenes.CanLoad(EMPTY_SCENE)) scenes.RegisterScene(EMPTY_SCENE, [](eng::Scene&) { return true; });
  // Set before the load, since the loaded notice can arrive while LoadScene is still running.
  m_waiting = Waiting::EmptyScene;
  scenes.LoadScene(EMPTY_SCENE, eng::LoadSceneMode::Single);
}

void GameManager::OnSceneLoaded(const std::string& sceneName) {
  switch (m_waiting) {
    case Waiting::Nothing:
      return;
    case Waiting::EmptyScene: {
      if (sceneName != EMPTY_SCENE) return;
      // Has to change before the bundle load: that load calls back into this method, which must
      // find Level there and reset it to Nothing. If Level is still set afterwards, no scene
      // arrived.
      m_waiting = Waiting::Level;
      AssetBundleManager* bundles = AssetBundleManager::Instance();
      if (!bundles) {
        m_waiting = Waiting::Nothing;
        Log::Error("GameManager: no asset bundle manager to load", m_scene);
        return;
      }
      bundles->LoadScene(LEVEL_BUNDLE, m_scene, false);
      if (m_waiting == Waiting::Level) {  // the load is synchronous: it failed
        m_waiting = Waiting::Nothing;
        Log::Error("GameManager: the scene could not be loaded:", m_scene);
      }
      return;
    }
    case Waiting::Level:
      // The first scene to arrive in this state ends the wait; its name is not compared with
      // m_scene.
      m_waiting = Waiting::Nothing;
      Log::Info("GameManager.OnSceneLoaded");
      // Open pages are closed only on the way to login. TryBack gets here in two arrivals: the
      // empty scene, then "login".
      if (sceneName == "login") UIManager::Instance().CloseAll();
      return;
  }
}

}  // namespace Kel
