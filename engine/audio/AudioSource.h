#pragma once
#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Behaviour.h"

namespace eng {

// Plays one clip. The playback position advances with the engine's unscaled frame time
// (times the pitch), whether or not a sound device listens; AudioMixer reads the playing
// sources into a sample buffer for the device.
class AudioSource final : public Behaviour {
  ENG_TYPE(AudioSource, Behaviour)

 public:
  AudioSource() = default;
  ~AudioSource() override;

  const Ref<AudioClip>& clip() const { return clip_; }
  // A new clip stops what was playing.
  void SetClip(Ref<AudioClip> clip);
  bool loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  float volume() const { return volume_; }
  void SetVolume(float volume);  // clamped to [0, 1]
  bool mute() const { return mute_; }
  void SetMute(bool mute) { mute_ = mute; }
  float pitch() const { return pitch_; }
  void SetPitch(float pitch);  // clamped to [0, 3]
  bool playOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool play) { playOnAwake_ = play; }

  // Playing and not paused.
  bool isPlaying() const { return playing_ && !paused_; }
  bool isPaused() const { return playing_ && paused_; }
  // Position in the clip, seconds.
  float time() const { return static_cast<float>(time_); }
  void SetTime(float seconds);  // clamped into the clip
  int timeSamples() const;

  // From the current position; a source that is already playing restarts from the start.
  void Play();
  // Back to the start; not playing.
  void Stop();
  void Pause();
  void UnPause();

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // The describer registers private fields.
  static void DescribeFields(TypeBuilder<AudioSource>& b);

 private:
  friend class AudioMixer;
  void Advance(double seconds);
  // The pitch held in [0, 3]: templates write the field past SetPitch, and a pitch below 0
  // or not a number would read before the clip's start.
  double PlaybackPitch() const { return pitch_ > 0.0f ? std::min(pitch_, 3.0f) : 0.0f; }

  Ref<AudioClip> clip_;
  bool loop_ = false;
  float volume_ = 1.0f;
  bool mute_ = false;
  float pitch_ = 1.0f;
  bool playOnAwake_ = true;

  bool playing_ = false;
  bool paused_ = false;
  double time_ = 0;
  // The mixer's own read position, kept close to time_ so the output stays continuous.
  double mixTime_ = 0;
  bool mixSynced_ = false;
};

}  // namespace eng
