/*
 * Calls ExitRavagePlayer once on begin; without a LevelMgr it logs an error and does nothing more.
 */
#include "steps/ravage/StepDisposeRavage.h"

#include "core/log/Log.h"
#include "world/level/LevelMgr.h"

namespace Kel {

ENG_REGISTER(StepDisposeRavage) {}

void StepDisposeRavage::OnBegin() {
  LevelMgr* level = LevelMgr::Instance();
  if (!level) {
    Log::Error("StepDisposeRavage: 场景里没有 LevelMgr");
    return;
  }
  level->ExitRavagePlayer();
}

}  // namespace Kel
