/*
 * Puts payload-first names on the event bus base: the plain methods work with listeners taking a
 * std::any, the NoArg ones with listeners taking nothing. The two kinds live in separate
 * registries, so PubEvt never runs a listener added with AddNoArgEvtListener, even under the same
 * name.
 */
#pragma once
#include "core/events/BaseEvtManager.h"

namespace Kel {

// The cross-context bus between steps, screens and services.
class CrossCtxEvtManager : public BaseEvtManager<CrossCtxEvtManager> {
 public:
  static bool AddEvtListener(std::string_view evtId, const ObjEvtCallback& callback) {
    return AddEventCallback(evtId, callback);
  }
  static bool RemoveEvtListener(std::string_view evtId, const ObjEvtCallback& callback) {
    return RemoveEvent(evtId, callback);
  }
  static bool PubEvt(std::string_view evtId, const std::any& ctx) { return TriggerEvent(evtId, ctx); }
  static bool AddNoArgEvtListener(std::string_view evtId, const EvtCallback& callback) {
    return AddEventCallback(evtId, callback);
  }
  static bool RemoveNoArgEvtListener(std::string_view evtId, const EvtCallback& callback) {
    return RemoveEvent(evtId, callback);
  }
  static bool PubNoArgEvt(std::string_view evtId) { return TriggerEvent(evtId); }
};

}  // namespace Kel
