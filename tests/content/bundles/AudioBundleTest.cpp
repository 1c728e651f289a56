// The bundle "Audio" of the built package holds a clip for every name the game plays, each
// of a length and level that suits how it is played: taps short, held sounds seamless
// loops, the music well below the effects so that the mix does not clip.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/bundles/SoundAssetsFromBundles.h"
#include "core/events/MainCtxEvtManager.h"
#include "core/paths/PathHelper.h"
#include "core/singleton/SingletonGameObject.h"
#include "core/sound/SoundMgr.h"
#include "core/timer/QvTimer.h"
#include "engine/audio/AudioClip.h"
#include "engine/platform/Platform.h"
#include "screens/start/GameStart.h"
#include "tests/content/bundles/BundleFixture.h"

namespace bundles_test {
namespace {

// How a clip is played: a one-shot effect, a loop held while a finger is down, the victory
// jingle, or the background music.
enum class Use { Effect, Loop, Jingle, Music };

struct Wanted {
  std::string name;
  Use use;
};

// Every clip name the screens, the steps and the world ask the sound manager for.
std::vector<Wanted> WantedClips() {
  std::vector<Wanted> clips = {
      // The screens and the idle world.
      {"button", Use::Effect}, {"Buttonset", Use::Effect}, {"next", Use::Effect}, {"diy", Use::Effect},
      {"click3", Use::Effect}, {"colorselete", Use::Effect}, {"menuselete", Use::Effect}, {"close", Use::Effect},
      {"victory", Use::Jingle}, {"get", Use::Effect},
      // The toy-making steps.
      {"water", Use::Loop}, {"break", Use::Loop}, {"stirringcolor", Use::Loop}, {"hairdryer", Use::Loop},
      {"ultraviolet_rays", Use::Loop}, {"pen", Use::Loop}, {"pen2", Use::Loop}, {"smooth", Use::Loop},
      {"tear", Use::Loop}, {"power", Use::Loop}, {"roll", Use::Loop}, {"pencolor", Use::Loop},
      {"cut", Use::Effect},
      // Squeezing: the landing, the hand's hits and grip, taps, dents and the toy's voices.
      {"damage", Use::Effect}, {"damage7", Use::Loop}, {"momo", Use::Effect}, {"pig", Use::Effect},
      {"randomdamage", Use::Effect},
      {Kel::GameStart::BACKGROUND_MUSIC, Use::Music},
  };
  for (int hit : {1, 2, 3, 4, 5, 6, 8}) clips.push_back({"damage" + std::to_string(hit), Use::Effect});
  for (int tap = 1; tap <= 5; ++tap) clips.push_back({"qqq_" + std::to_string(tap), Use::Effect});
  return clips;
}

float Peak(const eng::AudioClip& clip) {
  float peak = 0;
  for (float s : clip.data()) peak = std::max(peak, std::fabs(s));
  return peak;
}

float Decibels(float level) { return 20 * std::log10(std::max(level, 1e-9f)); }

// The loudness of a stretch of frames, in dBFS.
float RmsDecibels(const eng::AudioClip& clip, int from, int frames) {
  double sum = 0;
  for (int f = from; f < from + frames; ++f)
    for (int c = 0; c < clip.channels(); ++c) sum += double(clip.Sample(f, c)) * clip.Sample(f, c);
  return Decibels(static_cast<float>(std::sqrt(sum / (double(frames) * clip.channels()))));
}

class AudioBundleTest : public BundleTest {
 protected:
  AudioBundleTest() {
    engine->platform().SetPackagePath(TOYS_PACKAGE_PATH);
    Kel::PathHelper::SetExtPath("/BundleEditing/Ext/");
  }
  ~AudioBundleTest() override {
    Kel::SoundMgr::ResetForTests();
    Kel::SoundMgr::ResetProviders();
    Kel::QvTimer::ResetForTests();
    Kel::SingletonGameObject::ResetForTests();
    Kel::MainCtxEvtManager::ResetForTests();
  }
  // The sound manager as the start-up wires it to the bundles.
  Kel::SoundMgr* Sound() {
    if (!Init(Kel::EnumI18nType::kDefault)) return nullptr;
    Kel::SoundMgr::SetAssets(Kel::SoundAssetsFromBundles());
    return Kel::SoundMgr::Instance();
  }
};

TEST_F(AudioBundleTest, EveryClipTheGameAsksForIsThereUnderItsExactName) {
  Kel::SoundMgr* sound = Sound();
  ASSERT_NE(sound, nullptr);
  for (const Wanted& wanted : WantedClips()) {
    SCOPED_TRACE(wanted.name);
    eng::AudioClip* clip = sound->GetClip(wanted.name);
    ASSERT_NE(clip, nullptr) << "the game would log 声音文件 " << wanted.name << " 未找到";
    // The music channel tells a clip already playing by its name.
    EXPECT_EQ(clip->name(), wanted.name);
    EXPECT_GT(clip->samples(), 0);
  }
  EXPECT_FALSE(console.Contains("could not load res"));
}

TEST_F(AudioBundleTest, TapsAreShortLoopsRepeatWithoutASeamAndTheMixHasHeadroom) {
  Kel::SoundMgr* sound = Sound();
  ASSERT_NE(sound, nullptr);
  float loudestEffect = 0, loudestLoop = 0, music = 0;
  for (const Wanted& wanted : WantedClips()) {
    SCOPED_TRACE(wanted.name);
    eng::AudioClip* clip = sound->GetClip(wanted.name);
    ASSERT_NE(clip, nullptr);
    const float peak = Peak(*clip);
    EXPECT_LT(Decibels(peak), -1.0f) << "no clip reaches full scale";
    switch (wanted.use) {
      case Use::Effect:
        EXPECT_LT(clip->length(), 1.0f) << "a tap's sound is over within a second";
        [[fallthrough]];
      case Use::Jingle:
        EXPECT_LT(clip->length(), 3.0f);
        EXPECT_GT(Decibels(peak), -6.0f) << "an effect is clearly heard";
        loudestEffect = std::max(loudestEffect, peak);
        break;
      case Use::Loop:
      case Use::Music: {
        EXPECT_GE(clip->length(), wanted.use == Use::Music ? 10.0f : 1.0f);
        EXPECT_LT(clip->length(), wanted.use == Use::Music ? 60.0f : 3.0f);
        // The end runs into the start: as loud there, with no step between the two.
        const int window = clip->samples() / 10;
        EXPECT_NEAR(RmsDecibels(*clip, 0, window), RmsDecibels(*clip, clip->samples() - window, window), 9.0f);
        float steepest = 0;
        for (int f = 1; f < clip->samples(); ++f)
          steepest = std::max(steepest, std::fabs(clip->Sample(f, 0) - clip->Sample(f - 1, 0)));
        EXPECT_LE(std::fabs(clip->Sample(0, 0) - clip->Sample(clip->samples() - 1, 0)), steepest);
        if (wanted.use == Use::Loop) loudestLoop = std::max(loudestLoop, peak);
        else music = peak;
        break;
      }
    }
  }
  // The music plays all the time: with a tap or a held sound over it, the sum stays below
  // full scale.
  EXPECT_GT(music, 0.0f);
  EXPECT_LT(music + loudestEffect, 1.0f);
  EXPECT_LT(music + loudestLoop, 1.0f);
}

}  // namespace
}  // namespace bundles_test
