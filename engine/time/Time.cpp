/*
 * Answers time queries from the current engine's TimeState, narrowing its doubles to float only on
 * return. Real time and UTC come from the engine's clock instead, so they can move on within a
 * frame. An engine must be current before any call.
 */
#include "engine/time/Time.h"

#include "engine/time/Engine.h"

namespace eng {
namespace {
TimeState& T() { return Engine::Current().time(); }
}  // namespace

float Time::deltaTime() { return static_cast<float>(T().inFixedTimeStep ? T().fixedDeltaTime : T().deltaTime); }
float Time::unscaledDeltaTime() { return static_cast<float>(T().unscaledDeltaTime); }
float Time::smoothDeltaTime() { return static_cast<float>(T().smoothDeltaTime); }
float Time::timeScale() { return static_cast<float>(T().timeScale); }
// A negative scale is stored as 0, so time can be stopped but not reversed.
void Time::SetTimeScale(float scale) { T().timeScale = scale < 0 ? 0 : scale; }
float Time::time() { return static_cast<float>(T().inFixedTimeStep ? T().fixedTime : T().time); }
float Time::unscaledTime() { return static_cast<float>(T().unscaledTime); }
float Time::fixedDeltaTime() { return static_cast<float>(T().fixedDeltaTime); }
void Time::SetFixedDeltaTime(float step) {
  // A zero or negative step is ignored and the previous one stays.
  if (step > 0) T().fixedDeltaTime = step;
}
float Time::fixedTime() { return static_cast<float>(T().fixedTime); }
float Time::maximumDeltaTime() { return static_cast<float>(T().maximumDeltaTime); }
void Time::SetMaximumDeltaTime(float seconds) {
  if (seconds > 0) T().maximumDeltaTime = seconds;
}
int64_t Time::frameCount() { return T().frameCount; }
// Subtracted as doubles before narrowing, which keeps small differences exact after a long run.
float Time::timeSinceLevelLoad() { return static_cast<float>(T().time - T().levelLoadTime); }
float Time::realtimeSinceStartup() {
  return static_cast<float>(Engine::Current().clock().Seconds() - T().startupSeconds);
}
bool Time::inFixedTimeStep() { return T().inFixedTimeStep; }
std::chrono::system_clock::time_point Time::UtcNow() { return Engine::Current().clock().UtcNow(); }

}  // namespace eng
