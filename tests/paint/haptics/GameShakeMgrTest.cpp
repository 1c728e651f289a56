/*
 * Counts the vibrations that reach the fake platform while time is moved on by hand. A call passes
 * if its kind is known, haptics are switched on, and either it is forced or the interval since the
 * last vibration has run out. Refused calls leave the timer as it was, and several tests rely on
 * this.
 */
#include <gtest/gtest.h>

#include "core/app/ResetCoreServicesForTests.h"
#include "engine/platform/Platform.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Engine.h"
#include "paint/haptics/GameShakeMgr.h"
#include "pkg/haptics/Haptics.h"

namespace Kel {
namespace {

class GameShakeMgrTest : public ::testing::Test {
 protected:
  // The services are reset first so that Instance() gives a manager without settings or a timer
  // from an earlier test.
  GameShakeMgrTest() {
    ResetCoreServicesForTests();
    eng::SceneManager::Get().RegisterScene("main", [](eng::Scene&) { return true; });
    eng::SceneManager::Get().LoadScene("main");
    shake = GameShakeMgr::Instance();
  }
  ~GameShakeMgrTest() override { ResetCoreServicesForTests(); }
  size_t vibrations() { return engine.platform().vibrations().size(); }
  // Passes the whole time in a single frame.
  void Wait(double seconds) { engine.RunFrame(seconds); }

  eng::Engine engine;
  GameShakeMgr* shake = nullptr;
};

TEST_F(GameShakeMgrTest, CallsCloserThanTheIntervalVibrateOnceUnlessForced) {
  ASSERT_NE(shake, nullptr);
  shake->Shake(4);
  Wait(0.05);
  shake->Shake(4);
  EXPECT_EQ(vibrations(), 1u);
  shake->Shake(4, true);
  EXPECT_EQ(vibrations(), 2u) << "forced";
  Wait(0.11);
  // A different kind from the calls before, so that the pattern checked below can only come from
  // this one.
  shake->Shake(6);
  ASSERT_EQ(vibrations(), 3u);
  EXPECT_EQ(engine.platform().vibrations().back().pattern,
            pkg::haptics::Haptics::Pattern(pkg::haptics::HapticPreset::HeavyImpact));
}

TEST_F(GameShakeMgrTest, KindsPlayTheirPresets) {
  using pkg::haptics::HapticPreset;
  // The index in this array is the kind number, from 0 to 6.
  const HapticPreset presets[] = {HapticPreset::Success,     HapticPreset::Failure,     HapticPreset::Selection,
                                  HapticPreset::Warning,     HapticPreset::LightImpact, HapticPreset::MediumImpact,
                                  HapticPreset::HeavyImpact};
  for (int kind = 0; kind < 7; ++kind) {
    // Forced, because no time passes between the seven calls.
    shake->TriggerHaptics(kind, true);
    EXPECT_EQ(engine.platform().vibrations().back().pattern, pkg::haptics::Haptics::Pattern(presets[kind])) << kind;
  }
}

TEST_F(GameShakeMgrTest, UnknownKindsNeitherVibrateNorHoldBack) {
  shake->Shake(7);
  shake->Shake(8);
  shake->Shake(-1);
  EXPECT_EQ(vibrations(), 0u);
  EXPECT_EQ(shake->hapticTimer(), 0);
  shake->Shake(2);
  EXPECT_EQ(vibrations(), 1u);
}

TEST_F(GameShakeMgrTest, TheIntervalHasAFloor) {
  shake->SetHapticInterval(0.01f);
  EXPECT_FLOAT_EQ(shake->HapticInterval(), 0.05f);
  shake->SetHapticInterval(0.3f);
  shake->Shake(0);
  Wait(0.2);
  shake->Shake(0);
  EXPECT_EQ(vibrations(), 1u);
  // 0.2 + 0.11 = 0.31 seconds since the first call is past 0.3. Had the refused call started the
  // interval anew, only 0.11 would have passed.
  Wait(0.11);
  shake->Shake(0);
  EXPECT_EQ(vibrations(), 2u);
}

TEST_F(GameShakeMgrTest, SwitchedOffNothingVibratesAndTheTimerStays) {
  shake->ToggleHaptics(false);
  // Even a forced call does not get past the switch.
  shake->Shake(5, true);
  shake->Shake(5);
  EXPECT_EQ(vibrations(), 0u);
  EXPECT_EQ(shake->hapticTimer(), 0) << "not reset by refused calls";
  shake->ToggleHaptics(true);
  shake->Shake(5);
  EXPECT_EQ(vibrations(), 1u);
}

}  // namespace
}  // namespace Kel
