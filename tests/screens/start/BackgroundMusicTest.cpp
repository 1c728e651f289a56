// The background music on the real start-up road and the built package: the game starts it
// when it is entered, on the sound manager's music channel, as the player's preference
// allows.
#include <gtest/gtest.h>

#include <string>

#include "core/data/BaseGameData.h"
#include "core/sound/SoundMgr.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "screens/start/GameStart.h"
#include "tests/core/app/StartUpFixture.h"
#include "tests/screens/ScreensFixture.h"

namespace Kel {
namespace {

class BackgroundMusicTest : public startup_test::StartUpTest {
 protected:
  void TearDown() override {
    startup_test::StartUpTest::TearDown();
    screens_test::ResetScreenServices();
  }

  // From the first scene into the game scene; the music channel once there.
  eng::AudioSource* EnterTheGame() {
    OpenFirstScene();
    EXPECT_TRUE(RunUntilScene("idle", 900)) << "stuck in " << ActiveScene();
    SoundMgr* sound = SoundMgr::Instance();
    return sound ? sound->musicChannel() : nullptr;
  }
};

TEST_F(BackgroundMusicTest, EnteringTheGameStartsTheLoopingTuneOfTheAudioBundle) {
  eng::AudioSource* music = EnterTheGame();
  ASSERT_NE(music, nullptr);
  ASSERT_NE(music->clip(), nullptr) << "no clip \"" << GameStart::BACKGROUND_MUSIC << "\" in the bundle Audio";
  EXPECT_EQ(music->clip()->name(), GameStart::BACKGROUND_MUSIC);
  EXPECT_TRUE(music->isPlaying());
  EXPECT_TRUE(music->loop());
  EXPECT_FALSE(music->mute()) << "a fresh player hears the music";
  EXPECT_FALSE(console.Contains("未找到"));

  // It plays on through the game scene's frames and past the end of the clip.
  const float length = music->clip()->length();
  for (int i = 0; i < static_cast<int>(length * 60) + 30; ++i) Frame();
  EXPECT_TRUE(music->isPlaying());
  EXPECT_EQ(music->clip()->name(), GameStart::BACKGROUND_MUSIC);
}

TEST_F(BackgroundMusicTest, APlayerWhoSwitchedTheMusicOffEntersTheGameWithItMuted) {
  // Stored as the settings screen stores it, under the version the build runs, so that the
  // version check keeps it.
  engine->prefs().SetString("PLAYER_PREFS_VERSION", "1.0.0");
  engine->prefs().SetString(BaseGameData::kLocalPreferenceKey, R"({"viberate":true,"bgSound":0.0,"fxSound":1.0})");
  eng::AudioSource* music = EnterTheGame();
  ASSERT_NE(music, nullptr);
  ASSERT_NE(music->clip(), nullptr);
  EXPECT_TRUE(music->isPlaying()) << "it runs muted, ready for the switch";
  EXPECT_TRUE(music->mute());
}

}  // namespace
}  // namespace Kel
