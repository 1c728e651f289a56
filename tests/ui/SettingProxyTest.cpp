/*
 * Checks that the settings proxy keeps the music, shake and effect switches in the stored
 * preferences and passes them on to the sound manager. Each change of the music switch is also
 * published as a mute value on the event bus, where the fixture collects it. In these switches 0
 * means "play", which is also what an empty store yields.
 */
#include <gtest/gtest.h>

#include "core/events/CrossCtxEvtManager.h"
#include "core/sound/SoundMgr.h"
#include "engine/audio/AudioSource.h"
#include "engine/prefs/Prefs.h"
#include "tests/ui/UIFrameworkFixture.h"
#include "ui/facade/SettingProxy.h"

namespace uitest {
namespace {

class SettingProxyTest : public UIFrameworkTest {
 protected:
  void SetUp() override {
    UIFrameworkTest::SetUp();
    proxy = Kel::AppFacade::Instance()->RetrieveProxy<Kel::SettingProxy>(Kel::SettingProxy::NAME);
    // Keeps each published value in order, so tests can compare the whole history. The any_cast
    // throws if the payload is not exactly a bool.
    Kel::CrossCtxEvtManager::AddEvtListener(
        "SoundMuteValue", Kel::BusCallback<const std::any&>([this](const std::any& v) {
          published.push_back(std::any_cast<bool>(v));
        }));
  }
  std::shared_ptr<Kel::SettingProxy> proxy;
  std::vector<bool> published;
};

TEST_F(SettingProxyTest, InitDataWithNothingStoredPlaysEverything) {
  ASSERT_NE(proxy, nullptr);
  proxy->InitData();
  EXPECT_EQ(proxy->PlayBgMusic(), 0);
  EXPECT_EQ(proxy->PlayShake(), 0);
  EXPECT_EQ(proxy->PlaySoundEffect(), 0);
  EXPECT_EQ(published, std::vector<bool>{false});
  Kel::SoundMgr* sound = Kel::SoundMgr::Instance();
  ASSERT_NE(sound, nullptr);
  EXPECT_TRUE(sound->effectsOn());
  ASSERT_NE(sound->musicChannel(), nullptr);
  EXPECT_FALSE(sound->musicChannel()->mute());
}

TEST_F(SettingProxyTest, SettersStoreAndApplyTheSwitches) {
  proxy->SetPlayBgMusic(1);
  proxy->SetPlayShake(1);
  // A 2 turns the effects off here, while the same value given to the music switch further down
  // lets the music play: the two switches read their numbers differently.
  proxy->SetPlaySoundEffect(2);
  EXPECT_EQ(published, std::vector<bool>{true});
  eng::Prefs& prefs = engine.prefs();
  EXPECT_EQ(prefs.GetInt("PLAY_BG_MUSIC_KEY"), 1);
  EXPECT_EQ(prefs.GetInt("PLAY_SHAKE_KEY"), 1);
  EXPECT_EQ(prefs.GetInt("PLAY_SOUND_EFFECT_KEY"), 2);
  Kel::SoundMgr* sound = Kel::SoundMgr::Instance();
  EXPECT_FALSE(sound->effectsOn());
  ASSERT_NE(sound->musicChannel(), nullptr);
  EXPECT_TRUE(sound->musicChannel()->mute());

  // A value other than 1 lets the music play again.
  proxy->SetPlayBgMusic(2);
  EXPECT_EQ(published, (std::vector<bool>{true, false}));
  proxy->InitData();  // reads back what was stored
  EXPECT_EQ(proxy->PlayBgMusic(), 2);
  EXPECT_EQ(proxy->PlaySoundEffect(), 2);
}

}  // namespace
}  // namespace uitest
