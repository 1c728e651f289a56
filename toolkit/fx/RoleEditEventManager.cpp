/*
 * Maps each skill edit event to its bus key, so that adding, removing and dispatching meet under
 * one string.
 */
#include "toolkit/fx/RoleEditEventManager.h"

namespace Kel {

std::string RoleEditEventManager::EventName(RoleEditEvtEnum evtId) {
  switch (evtId) {
    case RoleEditEvtEnum::kNone: return "kNone";
    case RoleEditEvtEnum::kSpawnFX: return "kSpawnFX";
    case RoleEditEvtEnum::kDestroyFX: return "kDestroyFX";
    case RoleEditEvtEnum::kStartTrans: return "kStartTrans";
    case RoleEditEvtEnum::kEndTrans: return "kEndTrans";
    case RoleEditEvtEnum::kShakeScreen: return "kShakeScreen";
    case RoleEditEvtEnum::kStopFrame: return "kStopFrame";
    case RoleEditEvtEnum::kAtkTime: return "kAtkTime";
  }
  // Reached by values cast from outside the enumeration: 9 becomes the key "9".
  return std::to_string(static_cast<int>(evtId));
}

}  // namespace Kel
