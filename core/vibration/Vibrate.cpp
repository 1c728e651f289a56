/*
 * Forwards vibration requests to the platform of the current engine and keeps no state of its own.
 */
#include "core/vibration/Vibrate.h"

#include "engine/platform/Platform.h"
#include "engine/time/Engine.h"

namespace Kel {
namespace {
// Looked up anew on each call, so no pointer outlives a change of engine. Null without a current
// engine: requests then do nothing and HasVibrator gives false.
eng::Platform* Device() { return eng::Engine::HasCurrent() ? &eng::Engine::Current().platform() : nullptr; }
}  // namespace

bool Vibrate::HasVibrator() const {
  eng::Platform* device = Device();
  return device && device->hasVibrator();
}

void Vibrate::DoVibrate(int64_t milliseconds) {
  if (eng::Platform* device = Device()) device->VibrateFor(milliseconds);
}

void Vibrate::DoVibrate(const std::vector<int64_t>& pattern, int repeat) {
  if (eng::Platform* device = Device()) device->VibratePattern(pattern, repeat);
}

void Vibrate::DoVibrate() {
  if (eng::Platform* device = Device()) device->Vibrate();
}

void Vibrate::CancelVibrate() {
  if (eng::Platform* device = Device()) device->CancelVibrate();
}

}  // namespace Kel
