#pragma once
#include <any>
#include <string>

#include "core/events/BaseEvtManager.h"

namespace Kel {

// A bus of visual-effect events, keyed by the name of the event's value ("kSpawn").
class FXEventManager : public BaseEvtManager<FXEventManager> {
 public:
  enum class FXEvtEnum { kNone = 0, kSpawn = 1, kDestroy = 2 };

  static bool AddEvtListener(FXEvtEnum evtId, const ObjEvtCallback& callback) {
    return AddEventCallback(EventName(evtId), callback);
  }
  static bool RemoveEvtListener(FXEvtEnum evtId, const ObjEvtCallback& callback) {
    return RemoveEvent(EventName(evtId), callback);
  }
  static bool DispatchEvt(FXEvtEnum evtId, const std::any& payload) {
    return TriggerEvent(EventName(evtId), payload);
  }

  // A value outside the enumeration is named by its number.
  static std::string EventName(FXEvtEnum evtId);
};

}  // namespace Kel
