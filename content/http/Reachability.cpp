/*
 * Watches the network status: Init stores a starting status and the polling gap, and Update
 * samples again once enough frame time has built up, passing on any difference from the stored
 * status.
 */
#include "content/http/Reachability.h"

#include <string>

#include "core/log/Log.h"
#include "engine/time/Engine.h"
#include "engine/time/Time.h"

namespace Kel {

ENG_REGISTER(Reachability) {}

const char* Reachability::StatusName(NetworkStatus status) {
  switch (status) {
    case NetworkStatus::NotReachable: return "NotReachable";
    case NetworkStatus::ReachableViaCarrierDataNetwork: return "ReachableViaCarrierDataNetwork";
    case NetworkStatus::ReachableViaLocalAreaNetwork: return "ReachableViaLocalAreaNetwork";
  }
  return "NotReachable";
}

void Reachability::Init(float gap) {
  m_timeGap = gap;
  m_curNetStatus = CurNetStatus();
}

Reachability::NetworkStatus Reachability::CurNetStatus() const {
  return eng::Engine::Current().platform().internetReachability();
}

void Reachability::Update() {
  m_curTime += eng::Time::deltaTime();
  if (m_curTime < m_timeGap) return;
  const NetworkStatus now = CurNetStatus();
  if (now != m_curNetStatus) {
    const NetworkStatus old = m_curNetStatus;
    Log::QZ(std::string("NetStatusChange! From ") + StatusName(old) + " to " + StatusName(now) + ".");
    // Stored before the callback, so a listener that asks LastNetStatus already gets the new
    // status.
    m_curNetStatus = now;
    if (networkChangeCallback) networkChangeCallback(static_cast<int>(old), static_cast<int>(now));
  }
  m_curTime = 0;
}

// Forgetting the status on pause makes the next poll report a change from NotReachable if a
// network is there, even the same one as before.
void Reachability::OnApplicationPause(bool paused) {
  if (paused) m_curNetStatus = NetworkStatus::NotReachable;
}

}  // namespace Kel
