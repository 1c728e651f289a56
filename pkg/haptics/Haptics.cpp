/*
 * Plays a preset by looking up its timing list and handing it to the current engine's platform,
 * provided the switch is on and there is a vibrator. The switch lives in an engine service, so
 * each engine has its own.
 */
#include "pkg/haptics/Haptics.h"

#include "engine/platform/Platform.h"
#include "engine/time/Engine.h"

namespace pkg::haptics {

namespace {
struct State {
  bool enabled = true;
};
State& Current() { return eng::Engine::Current().Service<State>(); }
}  // namespace

const std::vector<int64_t>& Haptics::Pattern(HapticPreset preset) {
  // Impacts are single taps of growing strength (length); the notifications are short
  // rhythms: two even taps for success, a long-short for warning, three for failure.
  static const std::vector<int64_t> success{0, 30, 60, 30};
  static const std::vector<int64_t> failure{0, 50, 50, 50, 50, 90};
  static const std::vector<int64_t> selection{0, 8};
  static const std::vector<int64_t> warning{0, 60, 70, 30};
  static const std::vector<int64_t> light{0, 15};
  static const std::vector<int64_t> medium{0, 30};
  static const std::vector<int64_t> heavy{0, 60};
  switch (preset) {
    case HapticPreset::Success: return success;
    case HapticPreset::Failure: return failure;
    case HapticPreset::Selection: return selection;
    case HapticPreset::Warning: return warning;
    case HapticPreset::LightImpact: return light;
    case HapticPreset::MediumImpact: return medium;
    case HapticPreset::HeavyImpact: return heavy;
  }
  // Reached only by a value outside the enumerators, such as a cast integer.
  return light;
}

bool Haptics::Play(HapticPreset preset) {
  if (!enabled()) return false;
  eng::Platform& platform = eng::Engine::Current().platform();
  if (!platform.hasVibrator()) return false;
  platform.VibratePattern(Pattern(preset), -1);
  return true;
}

bool Haptics::enabled() { return Current().enabled; }

void Haptics::SetEnabled(bool enabled) { Current().enabled = enabled; }

}  // namespace pkg::haptics
