/*
 * Plays haptic presets through the static Haptics calls and reads back the vibration requests that
 * the engine's platform recorded. The calls take no engine argument, so an engine must exist
 * before they are made.
 */
#include <gtest/gtest.h>

#include "engine/platform/Platform.h"
#include "engine/time/Engine.h"
#include "pkg/haptics/Haptics.h"

namespace pkg::haptics {
namespace {

TEST(HapticsTest, PresetsPlayTheirPatternsOnTheVibrator) {
  eng::Engine engine;
  // A reference, not a copy, so it shows the requests recorded by the plays below.
  const auto& vibrations = engine.platform().vibrations();
  const HapticPreset presets[] = {HapticPreset::Success,     HapticPreset::Failure,      HapticPreset::Selection,
                                  HapticPreset::Warning,     HapticPreset::LightImpact,  HapticPreset::MediumImpact,
                                  HapticPreset::HeavyImpact};
  for (HapticPreset preset : presets) EXPECT_TRUE(Haptics::Play(preset));
  ASSERT_EQ(vibrations.size(), 7u);
  // Requests are recorded in play order, so index i pairs each one with its preset.
  for (size_t i = 0; i < 7; ++i) {
    EXPECT_EQ(vibrations[i].kind, eng::VibrationRequest::Kind::Pattern);
    EXPECT_EQ(vibrations[i].pattern, Haptics::Pattern(presets[i]));
    EXPECT_EQ(vibrations[i].repeat, -1) << "a preset plays once";
  }
  // Impacts grow in strength.
  EXPECT_LT(Haptics::Pattern(HapticPreset::LightImpact)[1], Haptics::Pattern(HapticPreset::MediumImpact)[1]);
  EXPECT_LT(Haptics::Pattern(HapticPreset::MediumImpact)[1], Haptics::Pattern(HapticPreset::HeavyImpact)[1]);
}

TEST(HapticsTest, TheSwitchAndAMissingVibratorSilenceIt) {
  eng::Engine engine;
  EXPECT_TRUE(Haptics::enabled());
  Haptics::SetEnabled(false);
  EXPECT_FALSE(Haptics::Play(HapticPreset::HeavyImpact));
  // Switched on again so that the missing vibrator alone explains the next refusal. Neither
  // refused play may leave a request behind.
  Haptics::SetEnabled(true);
  engine.platform().SetHasVibrator(false);
  EXPECT_FALSE(Haptics::Play(HapticPreset::HeavyImpact));
  EXPECT_TRUE(engine.platform().vibrations().empty());
  eng::Engine next;  // the switch belongs to its engine
  EXPECT_TRUE(Haptics::enabled());
}

}  // namespace
}  // namespace pkg::haptics
