/*
 * Forwards device queries to the current engine's platform and keeps no copy, so each call asks
 * again.
 */
#include "core/render/DeviceInfo.h"

#include "engine/platform/Platform.h"
#include "engine/time/Engine.h"

namespace Kel {

namespace {
// Needs a current engine; HasCurrent is not consulted, so callers must not query before one
// exists.
eng::Platform& P() { return eng::Engine::Current().platform(); }
}  // namespace

bool DeviceInfo::NetAvailable() { return P().internetReachability() != eng::NetworkReachability::NotReachable; }
bool DeviceInfo::IsWifi() {
  return P().internetReachability() == eng::NetworkReachability::ReachableViaLocalAreaNetwork;
}
std::string DeviceInfo::GetSystemLanguage() { return std::string(eng::SystemLanguageName(P().systemLanguage())); }
std::string DeviceInfo::UUID() { return P().deviceUniqueIdentifier(); }
std::string DeviceInfo::DeviceModel() { return P().deviceModel(); }
std::string DeviceInfo::SystemVersion() { return P().operatingSystem(); }

}  // namespace Kel
