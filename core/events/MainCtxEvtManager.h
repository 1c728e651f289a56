/*
 * Names only the payload-free half of the bus base. The payload overloads stay reachable through
 * public inheritance, but PubEvt here never runs listeners added through them.
 */
#pragma once
#include "core/events/BaseEvtManager.h"

namespace Kel {

// The main-context bus, for events without payload.
class MainCtxEvtManager : public BaseEvtManager<MainCtxEvtManager> {
 public:
  static bool AddEvtListener(std::string_view evtId, const EvtCallback& callback) {
    return AddEventCallback(evtId, callback);
  }
  static bool RemoveEvtListener(std::string_view evtId, const EvtCallback& callback) {
    return RemoveEvent(evtId, callback);
  }
  static bool PubEvt(std::string_view evtId) { return TriggerEvent(evtId); }
};

}  // namespace Kel
