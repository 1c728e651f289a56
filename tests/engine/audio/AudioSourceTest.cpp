/*
 * Drives AudioSource along two paths: engine frames advance a source's playback clock, and
 * AudioMixer calls pull samples from the sources that are playing. MakeSource puts a source in the
 * scene loaded by SetUp, and a test then starts it and either runs frames or mixes a buffer. The
 * clips run at 100 Hz and hold flat or ramp values, so volumes, positions and wraps can be read
 * straight from the output.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/FieldSerializer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Engine.h"
#include "engine/time/Time.h"

namespace eng {
namespace {

class AudioSourceTest : public ::testing::Test {
 protected:
  // Runs before each test, so the objects that MakeSource creates have a loaded scene.
  void SetUp() override {
    SceneManager::Get().RegisterScene("main", [](Scene&) { return true; });
    SceneManager::Get().LoadScene("main");
  }

  AudioSource* MakeSource(std::shared_ptr<AudioClip> clip) {
    // Keeps a reference to the clip until the fixture is destroyed.
    clips.push_back(clip);
    auto* source = GameObject::Create("speaker")->AddComponent<AudioSource>();
    // The clip is set after the component has been added, so play-on-awake finds nothing to start
    // and tests call Play themselves.
    source->SetClip(clip);
    return source;
  }
  // A clip of frames samples, each equal to value, at 100 Hz.
  static std::shared_ptr<AudioClip> Flat(int frames, float value, int channels = 1) {
    return AudioClip::FromSamples("flat", std::vector<float>(frames * channels, value), channels, 100);
  }
  // 0, 1, 2, ... at 100 Hz, so a sample's value is its index.
  static std::shared_ptr<AudioClip> Ramp(int frames) {
    // Values go far beyond 1, so ramps are checked through Mix; Render would clamp them.
    std::vector<float> v(frames);
    for (int i = 0; i < frames; ++i) v[i] = static_cast<float>(i);
    return AudioClip::FromSamples("ramp", v, 1, 100);
  }

  // The unclamped mix of every playing source.
  static std::vector<float> Mixed(size_t frames, int sampleRate) {
    // Mix adds to what the buffer already holds, so it has to start at zero.
    std::vector<float> out(frames, 0.0f);
    AudioMixer::Mix(out, 1, sampleRate);
    return out;
  }
  static void ExpectNear(const std::vector<float>& actual, const std::vector<float>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-4) << "sample " << i;
  }

  Engine engine;
  std::vector<std::shared_ptr<AudioClip>> clips;
};

TEST_F(AudioSourceTest, PlaybackAdvancesWithUnscaledTimeAndEndsAtTheClipsEnd) {
  AudioSource* source = MakeSource(Flat(100, 0.5f));  // one second
  source->Play();
  Time::SetTimeScale(0.0f);  // a paused game still plays its sounds
  engine.RunFrames(4, 0.1);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 0.4f, 1e-5);
  // Four frames of 0.1 s at 100 Hz are 40 samples, even with the time scale at zero.
  EXPECT_EQ(source->timeSamples(), 40);
  engine.RunFrames(6, 0.1);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(source->time(), 0.0f);
}

TEST_F(AudioSourceTest, LoopPitchPauseAndStop) {
  AudioSource* source = MakeSource(Flat(50, 0.5f));  // half a second
  source->SetLoop(true);
  source->SetPitch(2.0f);
  source->Play();
  engine.RunFrames(3, 0.1);  // 0.6 s of clip: wrapped once
  EXPECT_TRUE(source->isPlaying());
  // Pitch 2 covers 3 * 0.1 * 2 = 0.6 s of a 0.5 s clip, which leaves 0.1 s after the wrap.
  EXPECT_NEAR(source->time(), 0.1f, 1e-5);

  source->Pause();
  engine.RunFrames(3, 0.1);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(source->isPaused());
  EXPECT_NEAR(source->time(), 0.1f, 1e-5);

  source->UnPause();
  engine.RunFrame(0.1);
  // One frame at pitch 2 adds 0.2 s to the held 0.1 s, so the paused frames are not caught up.
  EXPECT_NEAR(source->time(), 0.3f, 1e-5);

  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(source->time(), 0.0f);
}

TEST_F(AudioSourceTest, PlayRestartsAPlayingSourceAndANewClipStopsIt) {
  AudioSource* source = MakeSource(Flat(100, 0.5f));
  source->Play();
  engine.RunFrames(3, 0.1);
  source->Play();
  EXPECT_EQ(source->time(), 0.0f);
  engine.RunFrame(0.1);
  source->SetClip(Flat(10, 0.1f));
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWhenEnabledAndDisablingStops) {
  AudioSource* source = MakeSource(Flat(100, 0.5f));
  EXPECT_FALSE(source->isPlaying());  // the clip came after the component woke
  source->gameObject()->SetActive(false);
  source->gameObject()->SetActive(true);
  EXPECT_TRUE(source->isPlaying());
  source->SetEnabled(false);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(AudioMixer::sources().empty());
}

TEST_F(AudioSourceTest, MixerAppliesVolumeMuteAndChannelLayout) {
  AudioSource* mono = MakeSource(Flat(100, 0.5f));
  mono->SetVolume(0.5f);
  mono->Play();
  // Eight floats in two channels are four frames, each value being 0.5 * 0.5 = 0.25.
  std::vector<float> stereoOut(8);
  AudioMixer::Render(stereoOut, 2, 100);
  EXPECT_EQ(stereoOut, std::vector<float>(8, 0.25f));  // mono feeds both channels

  mono->SetMute(true);
  // Filled with 9 to show that Render overwrites its buffer even when the source is silent.
  std::vector<float> muted(4, 9.0f);
  AudioMixer::Render(muted, 1, 100);
  EXPECT_EQ(muted, std::vector<float>(4, 0.0f));
  mono->Stop();

  AudioSource* stereo = MakeSource(AudioClip::FromSamples("lr", {1.0f, 0.0f, 1.0f, 0.0f}, 2, 100));
  stereo->Play();
  std::vector<float> down(2);
  AudioMixer::Render(down, 1, 100);
  EXPECT_EQ(down, (std::vector<float>{0.5f, 0.5f}));  // averaged to mono
}

TEST_F(AudioSourceTest, SourcesAddUpAndTheRenderIsClamped) {
  MakeSource(Flat(100, 0.7f))->Play();
  MakeSource(Flat(100, 0.7f))->Play();
  std::vector<float> sum(3, 0.0f);
  AudioMixer::Mix(sum, 1, 100);
  EXPECT_FLOAT_EQ(sum[0], 1.4f);
  std::vector<float> clamped(3);
  AudioMixer::Render(clamped, 1, 100);
  EXPECT_FLOAT_EQ(clamped[0], 1.0f);
}

TEST_F(AudioSourceTest, MixerResamplesAndContinuesFromCallToCall) {
  AudioSource* source = MakeSource(Ramp(10));
  source->Play();
  // Twice the clip's rate: halves between samples.
  ExpectNear(Mixed(4, 200), {0.0f, 0.5f, 1.0f, 1.5f});
  // The first call used 4 / 200 s = 0.02 s, which is two clip samples, so this one begins at 2.0.
  ExpectNear(Mixed(4, 200), {2.0f, 2.5f, 3.0f, 3.5f});
}

TEST_F(AudioSourceTest, NonLoopingClipEndsInsideTheBufferAndLoopingWraps) {
  AudioSource* once = MakeSource(Ramp(3));
  once->Play();
  ExpectNear(Mixed(5, 100), {0.0f, 1.0f, 2.0f, 0.0f, 0.0f});
  once->Stop();

  AudioSource* looped = MakeSource(Ramp(3));
  looped->SetLoop(true);
  looped->Play();
  ExpectNear(Mixed(5, 100), {0.0f, 1.0f, 2.0f, 0.0f, 1.0f});
}

TEST_F(AudioSourceTest, MixerFollowsTheSourceWhenItJumps) {
  AudioSource* source = MakeSource(Ramp(100));
  source->Play();
  Mixed(1, 100);
  // The first mix left the mixer at sample 1; half a second at 100 Hz is sample 50, and the next
  // mix must start there.
  source->SetTime(0.5f);
  ExpectNear(Mixed(1, 100), {50.0f});
}

// Templates write the fields directly, past the setters' clamps; a pitch outside [0, 3]
// (or not a number) must neither run the mixer before the clip's start nor stall the clock.
TEST_F(AudioSourceTest, AFieldPitchOutsideItsRangeIsHeldInside) {
  struct Case {
    double pitch;
    float expectedTime;  // after 0.1 s of frames
  };
  // A negative pitch and NaN are held at 0, so time stands still. A pitch of 50 is held at 3, and
  // 0.1 s of frames then gives 0.3 s.
  for (const Case& c : {Case{-1.0, 0.0f}, Case{std::nan(""), 0.0f}, Case{50.0, 0.3f}}) {
    AudioSource* source = MakeSource(Ramp(100));
    std::string error;
    ASSERT_TRUE(FieldSerializer::ReadFields(nlohmann::json{{"pitch", c.pitch}, {"loop", true}}, *source,
                                            AudioSource::StaticType(), {}, error))
        << error;
    source->Play();
    // At pitch 3 the last of 50 frames reaches 3 * 49 = 147, past the 100 samples, so looping
    // keeps the source playing and the values below 100.
    std::vector<float> out = Mixed(50, 100);
    for (float sample : out) EXPECT_TRUE(sample >= 0.0f && sample < 100.0f) << "pitch " << c.pitch;
    engine.RunFrames(1, 0.1);
    // The mix before this did not move time(); just the engine frame counts towards it.
    EXPECT_NEAR(source->time(), c.expectedTime, 1e-4) << "pitch " << c.pitch;
    source->Stop();
  }
}

}  // namespace
}  // namespace eng
