/*
 * Maps each event value to the string key under which listeners are added, removed and called.
 */
#include "toolkit/fx/FXEventManager.h"

namespace Kel {

std::string FXEventManager::EventName(FXEvtEnum evtId) {
  switch (evtId) {
    case FXEvtEnum::kNone: return "kNone";
    case FXEvtEnum::kSpawn: return "kSpawn";
    case FXEvtEnum::kDestroy: return "kDestroy";
  }
  return std::to_string(static_cast<int>(evtId));
}

}  // namespace Kel
