#pragma once
#include <any>
#include <string>

#include "core/events/BaseEvtManager.h"

namespace Kel {

// A bus of the events a character's skill edits raise (effects, moves, screen shake, hit
// pauses), keyed by the name of the event's value ("kShakeScreen").
class RoleEditEventManager : public BaseEvtManager<RoleEditEventManager> {
 public:
  enum class RoleEditEvtEnum {
    kNone = 0,
    kSpawnFX = 1,
    kDestroyFX = 2,
    kStartTrans = 3,
    kEndTrans = 4,
    kShakeScreen = 5,
    kStopFrame = 6,
    kAtkTime = 7,
  };

  static bool AddEvtListener(RoleEditEvtEnum evtId, const ObjEvtCallback& callback) {
    return AddEventCallback(EventName(evtId), callback);
  }
  static bool RemoveEvtListener(RoleEditEvtEnum evtId, const ObjEvtCallback& callback) {
    return RemoveEvent(EventName(evtId), callback);
  }
  static bool DispatchEvt(RoleEditEvtEnum evtId, const std::any& payload) {
    return TriggerEvent(EventName(evtId), payload);
  }

  // A value outside the enumeration is named by its number.
  static std::string EventName(RoleEditEvtEnum evtId);
};

}  // namespace Kel
