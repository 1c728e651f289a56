/*
 * Takes the game from the start scene to the level screen, with Update polling as the gate. Start
 * fills the switches and then raises startEnterGame; Update keeps the loading screen requested and
 * calls EnterGame once analytics progress reaches 1. EnterGame starts the scene load and the ad
 * pacing request, which finish on their own through static callbacks. OnGameSceneLoaded opens the
 * level page and sets up analysis from that page's callback.
 */
#include "screens/start/GameStart.h"

#include "content/bundles/AssetBundleManager.h"
#include "content/http/HttpDefaultRequest.h"
#include "core/app/MonoIniter.h"
#include "core/config/ConfigPool.h"
#include "core/data/AdMsg.h"
#include "core/data/AnalysisMgr.h"
#include "core/data/TimeData.h"
#include "core/events/CrossCtxEvtManager.h"
#include "core/log/Log.h"
#include "core/sound/SoundMgr.h"
#include "core/utils/GameUtil.h"
#include "engine/scene/GameObject.h"
#include "paint/level/CrossConst.h"
#include "screens/ads/AdManager.h"
#include "screens/ads/GameSdkCenter.h"
#include "screens/analytics/AnalysisManager.h"
#include "screens/flow/GameManager.h"
#include "screens/flow/GlobalBehaviourManger.h"
#include "screens/level/BaseLevelMediator.h"
#include "screens/loading/LoadingMediator.h"
#include "ui/constants/URLConst.h"
#include "ui/page/UIManager.h"
#include "world/config/FuncSwitchConfig.h"
#include "world/config/LevelConfig.h"
#include "world/state/GameData.h"
#include "world/state/SwitchManager.h"
#include "world/state/SwitchState.h"

namespace Kel {

ENG_REGISTER(GameStart) {
  b.Field("hasInitComplete", &GameStart::hasInitComplete).Field("startEnterGame", &GameStart::startEnterGame);
}

namespace {

const char* OnOff(int state) { return state == 1 ? "开启" : "关闭"; }

float AnalyticsProgress() {
  GameSdkCenter* sdk = GameSdkCenter::Instance();
  AnalysisManager* analysis = sdk ? sdk->analysisMgr.get() : nullptr;
  return analysis ? analysis->InitProgress() : 1.0f;  // no adapters: nothing to wait for
}

}  // namespace

void GameStart::Start() {
  GlobalBehaviourManger::Instance().AddGlobalMeditor<GameManager>(false);
  // Without the table the switches stay as they are, and the start still goes on.
  if (std::shared_ptr<FuncSwitchConfig> switches = ConfigPool::Get<FuncSwitchConfig>())
    for (const auto& row : switches->datas)
      if (row) SwitchManager::Instance().SetSwitch(row->enumType, row->state);
  // Raised last, so Update does nothing until the table's switches are in place.
  startEnterGame = true;
}

void GameStart::Update() {
  if (!startEnterGame) return;
  LoadingMediator::OpenLoading();
  // The flag is set before EnterGame runs, so later frames cannot enter the game a second time.
  if (!hasInitComplete && AnalyticsProgress() >= 1.0f) {
    hasInitComplete = true;
    EnterGame();
  }
}

void GameStart::EnterGame() {
  SwitchManager& switches = SwitchManager::Instance();
  // The stored setting is inverted: 1 turns the ADS switch off, any other value turns it on. This
  // runs after Start, so it overrides a table row for ADS.
  switches.SetSwitch(SwitchState::ADS, GameData::Instance().GetAdSwitch() != 1 ? 1 : 0);
  if (eng::GameObject* app = eng::GameObject::Find("GameApp"))
    if (auto* console = dynamic_cast<eng::Behaviour*>(app->GetComponent(LOG_CONSOLE_TYPE)))
      console->SetEnabled(switches.GetSwitch(SwitchState::LOG) == 1);
  Log::PLM("开关管理 打印日志状态 : ", OnOff(switches.GetSwitch(SwitchState::LOG)));
  Log::PLM("开关管理 跳过广告状态 : ", OnOff(switches.GetSwitch(SwitchState::ADS)));
  Log::PLM("开关管理 评价显示状态 : ", OnOff(switches.GetSwitch(SwitchState::FEEDBACK)));
  Log::PLM("开关管理 进入游戏权限状态 : ", OnOff(switches.GetSwitch(SwitchState::VALID)));
  // Guards the music and the scene load alone; the ad pacing request further down runs whatever
  // this switch says.
  if (switches.GetSwitch(SwitchState::VALID) == 1) {
    const int id = GameData::Instance().GetConfigId(false);
    Log::QZ("lvid:", id);
    LevelConfig::GetLevelByID(id);  // a missing row changes nothing here
    // The game data woke above and announced the player's preferences, so the music starts
    // muted when the player switched it off. Coming back here later does not restart it.
    if (SoundMgr* sound = SoundMgr::Instance()) sound->PlayBackgroundMusic(true, BACKGROUND_MUSIC);
    if (AssetBundleManager* bundles = AssetBundleManager::Instance())
      bundles->LoadSceneAsync(GAME_BUNDLE, GAME_SCENE, false, &GameStart::OnGameSceneLoaded);
    else
      Log::Error("GameStart: no AssetBundleManager to load the game scene");
  }
  if (GameSdkCenter* sdk = GameSdkCenter::Instance(); sdk && sdk->HaveAdStatus()) RequestAdPacing();
}

void GameStart::RequestAdPacing() {
  // The path constant ends in "gamekey=", so the key has to come last.
  const std::string url = Game::URLConst::BaseAddress() + AD_PACING_PATH + MonoIniter::GAMEKEY;
  HttpDefaultRequest().StartGet(url, [](const std::optional<std::string>& data, const std::shared_ptr<Error>& error) {
    if (error || !data) return;
    ApplyAdPacing(*data);
  });
}

void GameStart::ApplyAdPacing(const std::string& reply) {
  std::optional<AdMsg> message = AdMsg::FromJson(reply);
  // The manager is touched after the reply has parsed, its code matches and it carries data, so a
  // refused reply leaves all three pacing values alone.
  if (!message || std::to_string(message->code) != "200" || !message->data) return;
  GameSdkCenter* sdk = GameSdkCenter::Instance();
  AdManager* ads = sdk ? sdk->adMgr.get() : nullptr;
  if (!ads) return;
  ads->startLv = message->data->ad_start_lv;
  ads->interstitialNum = message->data->ad_min_lv_gap;
  ads->interstitialTime = static_cast<float>(message->data->ad_min_sec_gap);
}

void GameStart::OnGameSceneLoaded() {
  UIManager::Instance().ShowUI(BaseLevelMediator::s_view(), [](eng::GameObject*) {
    // The recorder is told to add its listeners before the endpoint is published, since an event
    // sent first could pass before anyone listens. Both wait for the level page's callback.
    if (AnalysisMgr* recorder = AnalysisMgr::Instance()) recorder->AddEvtListenerEvent();
    CrossCtxEvtManager::PubEvt(CrossConst::SET_ANALYSIS_HTTP,
                               std::any(Game::URLConst::BaseAddress() + ANALYSIS_PATH));
    if (GameUtil::IsMobile()) TimeData::Instance().RecordOverTime();
  });
}

}  // namespace Kel
