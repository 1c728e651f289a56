/*
 * Plays preset vibration patterns and spaces them out with a countdown. A trigger that gets
 * through sets the countdown to the interval, Update runs it down by the frame time, and unforced
 * triggers are dropped while it is above zero.
 */
#include "paint/haptics/GameShakeMgr.h"

#include <algorithm>

#include "engine/time/Time.h"
#include "pkg/haptics/Haptics.h"

namespace Kel {

ENG_REGISTER(GameShakeMgr) {}

using pkg::haptics::HapticPreset;
using pkg::haptics::Haptics;

void GameShakeMgr::TriggerHaptics(int kind, bool force) {
  if (!Haptics::enabled() || (_hapticTimer > 0 && !force)) return;
  // With an interval of 0.1 and frames of 0.04 s the timer goes 0.06, 0.02, -0.02, so unforced
  // calls pass again after the third frame.
  _hapticTimer = _hapticInterval;
  static constexpr HapticPreset kPresets[] = {HapticPreset::Success,     HapticPreset::Failure,
                                              HapticPreset::Selection,   HapticPreset::Warning,
                                              HapticPreset::LightImpact, HapticPreset::MediumImpact,
                                              HapticPreset::HeavyImpact};
  if (kind < 0 || kind >= static_cast<int>(std::size(kPresets))) {
    _hapticTimer = 0;
    return;
  }
  Haptics::Play(kPresets[kind]);
}

void GameShakeMgr::ToggleHaptics(bool isOn) { Haptics::SetEnabled(isOn); }

// The new interval counts from the next trigger; a wait already running keeps its length.
void GameShakeMgr::SetHapticInterval(float value) { _hapticInterval = std::max(value, 0.05f); }

void GameShakeMgr::Update() { _hapticTimer -= eng::Time::deltaTime(); }

}  // namespace Kel
