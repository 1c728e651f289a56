/*
 * Pairs each event name with its bus callback in listening_: Listen adds a pair, StopListening
 * takes them all off the bus. Both OnEnd and the destructor call StopListening; a repeated call
 * finds an empty list.
 */
#include "steps/ToyStep.h"

#include "core/events/CrossCtxEvtManager.h"
#include "core/log/Log.h"
#include "paint/level/LvMgr.h"
#include "world/config/ItemDefine.h"
#include "world/state/EMaterialsType.h"
#include "world/state/GameData.h"

namespace Kel {

ENG_REGISTER(ToyStep) {}

ToyStep::~ToyStep() { StopListening(); }

bool ToyStep::IsItemOwned(const ItemDefine& item) {
  // A count of 0 matters only for unlockType 3; an item with unlockType 1 is owned regardless.
  if (item.unlockType != 3) return true;
  return GameData::Instance().GetPlayerMaterials(EMaterialsType::KItemType, item.id) != 0;
}

void ToyStep::Listen(const std::string& event, Handler handler) {
  ObjEvtCallback callback(std::move(handler));
  CrossCtxEvtManager::AddEvtListener(event, callback);
  listening_.emplace_back(event, std::move(callback));
}

LvMgr* ToyStep::Level() {
  LvMgr* level = LvMgr::Instance();
  if (!level) Log::Error("ToyStep: the making scene has no level helper (LvMgr)");
  return level;
}

void ToyStep::StopListening() {
  // Moved out first, so listening_ is already empty while the bus is being called.
  std::vector<std::pair<std::string, ObjEvtCallback>> listening = std::move(listening_);
  listening_.clear();
  for (const auto& [event, callback] : listening) CrossCtxEvtManager::RemoveEvtListener(event, callback);
}

void ToyStep::OnEnd() {
  StopListening();
  OnStepEnd();
}

}  // namespace Kel
