/*
 * Forwards game events to the two registries of the bus base, where the callback's type picks the
 * overload for adding and removing. Publishing is split by method name instead: DispatchEvt runs
 * the listeners without payload, PubEvt those taking a std::any, and neither reaches the other
 * kind.
 */
#pragma once
#include "core/events/BaseEvtManager.h"

namespace Kel {

// The game-context bus for game data and game flow.
class GameCtxEvtManager : public BaseEvtManager<GameCtxEvtManager> {
 public:
  static bool AddEvtListener(std::string_view evtId, const EvtCallback& callback) {
    return AddEventCallback(evtId, callback);
  }
  static bool RemoveEvtListener(std::string_view evtId, const EvtCallback& callback) {
    return RemoveEvent(evtId, callback);
  }
  static bool DispatchEvt(std::string_view evtId) { return TriggerEvent(evtId); }
  static bool AddEvtListener(std::string_view evtId, const ObjEvtCallback& callback) {
    return AddEventCallback(evtId, callback);
  }
  static bool RemoveEvtListener(std::string_view evtId, const ObjEvtCallback& callback) {
    return RemoveEvent(evtId, callback);
  }
  static bool PubEvt(std::string_view evtId, const std::any& ctx) { return TriggerEvent(evtId, ctx); }
};

}  // namespace Kel
