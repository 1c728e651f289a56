#pragma once
#include <any>
#include <string_view>

#include "core/events/BusCallback.h"
#include "core/events/EvtRegistry.h"

namespace Kel {

// The base of the event buses. T is the bus itself, so each bus has its own two maps and
// a name on one bus never reaches another. Main thread only: workers reach the buses
// through the run loop.
//
// Listeners run in the order they were added; an exception thrown by one reaches the
// publisher and stops the rest of that publication.
template <class T>
class BaseEvtManager {
 public:
  static bool AddEventCallback(std::string_view eventID, const EvtCallback& callback) {
    return m_s_eventList().Add(eventID, callback);
  }
  static bool AddEventCallback(std::string_view eventID, const ObjEvtCallback& callback) {
    return m_s_objEventList().Add(eventID, callback);
  }
  // True when the name had listeners of that kind (also when this callback was not among
  // them); the last occurrence of the callback is taken out.
  static bool RemoveEvent(std::string_view eventID, const EvtCallback& callback) {
    return m_s_eventList().Remove(eventID, callback);
  }
  static bool RemoveEvent(std::string_view eventID, const ObjEvtCallback& callback) {
    return m_s_objEventList().Remove(eventID, callback);
  }
  // True when listeners were invoked.
  static bool TriggerEvent(std::string_view eventID) { return m_s_eventList().Trigger(eventID); }
  static bool TriggerEvent(std::string_view eventID, const std::any& payload) {
    return m_s_objEventList().Trigger(eventID, payload);
  }

  static size_t ListenerCount(std::string_view eventID) { return m_s_eventList().ListenerCount(eventID); }
  static size_t ObjListenerCount(std::string_view eventID) { return m_s_objEventList().ListenerCount(eventID); }
  static bool HasEntry(std::string_view eventID) {
    return m_s_eventList().Has(eventID) || m_s_objEventList().Has(eventID);
  }
  // Drops every listener of this bus.
  static void ResetForTests() {
    m_s_eventList().Clear();
    m_s_objEventList().Clear();
  }

 protected:
  BaseEvtManager() = default;

 private:
  static EvtRegistry<EvtCallback>& m_s_eventList() {
    static EvtRegistry<EvtCallback> registry;
    return registry;
  }
  static EvtRegistry<ObjEvtCallback>& m_s_objEventList() {
    static EvtRegistry<ObjEvtCallback> registry;
    return registry;
  }
};

}  // namespace Kel
