/*
 * Waits for the making room, sends one saved toy into the squeeze scene and notes when the room is
 * back. AfterFrame is polled after each frame and moves the stage forward only: from waiting to
 * squeezing to done, or straight to done with an error. While the room is not ready it returns
 * without a change and tries again next frame.
 */
#include "app/RavageShortcut.h"

#include <string>

#include "engine/console/Console.h"
#include "engine/scene/GameObject.h"
#include "screens/loading/LoadingMediator.h"
#include "ui/page/UIManager.h"
#include "world/level/LevelMgr.h"
#include "world/players/Player.h"
#include "world/players/PlayerAttributes.h"
#include "world/players/PlayerMgr.h"

void RavageShortcut::AfterFrame(int frame) {
  if (stage_ == Stage::Done) return;
  Kel::LevelMgr* level = Kel::LevelMgr::Instance();
  Kel::PlayerMgr* players = Kel::PlayerMgr::Instance();
  if (!level || !players || !players->IsBegan()) return;
  const std::string toy = std::to_string(playerId_);
  // Tested before the waiting part because both look for the same KReadyDiy state; here it means
  // the squeeze has ended.
  if (stage_ == Stage::Squeezing) {
    if (level->CurSceneState() == Kel::EGameSceneState::KReadyDiy) {
      eng::Console::Info("toys: the squeeze of toy " + toy + " is over, back in the making room at frame " +
                         std::to_string(frame + 1));
      stage_ = Stage::Done;
    }
    return;
  }
  if (level->CurSceneState() != Kel::EGameSceneState::KReadyDiy) return;
  // The room as the player first sees it: the loading screen gone.
  if (auto loading = Kel::UIManager::Instance().GetUI(Kel::LoadingMediator::s_view());
      loading && loading->uiObj && loading->uiObj->activeInHierarchy())
    return;
  std::shared_ptr<Kel::PlayerData> record;
  for (const auto& r : players->GetAllPlayerDatas())
    if (r->playerId == playerId_) record = r;
  Kel::Player* figure = record ? players->PlayerObject(record) : nullptr;
  // Null when no record has this id or the registry gives no figure. The toy is not looked for
  // again.
  if (!figure) {
    eng::Console::Error("toys: --ravage: there is no saved toy " + toy);
    stage_ = Stage::Done;
    return;
  }
  // The board's figure: the record's look, not a worker of the idle world, out of sight.
  figure->attributes()->playerData = record;
  figure->SetEnabled(false);
  figure->gameObject()->SetActive(false);
  level->EnterRavagePlayer(figure);
  // The state must have changed by the time the call returns; a later change would count as a
  // failure.
  if (level->CurSceneState() != Kel::EGameSceneState::KRavage) {
    eng::Console::Error("toys: --ravage: the squeeze scene did not open");
    stage_ = Stage::Done;
    return;
  }
  eng::Console::Info("toys: squeezing the saved toy " + toy + " from frame " + std::to_string(frame + 1));
  stage_ = Stage::Squeezing;
}
