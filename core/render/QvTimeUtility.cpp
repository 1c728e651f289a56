/*
 * Remembers the first fixed time step read and restores the default settings.
 */
#include "core/render/QvTimeUtility.h"

#include <optional>

#include "engine/time/Engine.h"
#include "engine/time/Time.h"

namespace Kel {

namespace {
std::optional<float>& Initial() {
  static std::optional<float> value;
  return value;
}
}  // namespace

float QvTimeUtility::InitialFixedTimeStep() {
  // The first call decides: a later engine or a changed step has no effect until ResetForTests.
  if (!Initial()) Initial() = eng::Engine::HasCurrent() ? eng::Time::fixedDeltaTime() : 0.02f;
  return *Initial();
}

void QvTimeUtility::ResetForTests() {
  ignoreTimeScale = false;
  m_MinTimeScale = 0.1f;
  m_MaxTimeScale = 1.0f;
  m_Paused = false;
  m_TimeScaleOnPause = 1.0f;
  Initial().reset();
}

}  // namespace Kel
