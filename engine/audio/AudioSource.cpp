/*
 * Keeps the playback state and position of a sound source. Play, Pause and Stop only set flags and
 * the position; Update moves the position on through Advance, which wraps or stops at the clip's
 * end. AudioMixer is told of the source in OnEnable and loses it in OnDisable or the destructor.
 * Play, Stop, UnPause and SetTime clear mixSynced_, marking the mixer's own read position as out
 * of step with time_.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioMixer.h"
#include "engine/time/Time.h"

namespace eng {

ENG_REGISTER(AudioSource) { AudioSource::DescribeFields(b); }

void AudioSource::DescribeFields(TypeBuilder<AudioSource>& b) {
  b.Field("clip", &AudioSource::clip_)
      .Field("loop", &AudioSource::loop_)
      .Field("volume", &AudioSource::volume_)
      .Field("mute", &AudioSource::mute_)
      .Field("pitch", &AudioSource::pitch_)
      .Field("playOnAwake", &AudioSource::playOnAwake_);
}

AudioSource::~AudioSource() { AudioMixer::Unregister(this); }

void AudioSource::SetClip(Ref<AudioClip> clip) {
  if (clip_ == clip && clip_.raw() == clip.raw()) return;
  Stop();
  clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) { volume_ = std::clamp(volume, 0.0f, 1.0f); }

void AudioSource::SetPitch(float pitch) { pitch_ = std::clamp(pitch, 0.0f, 3.0f); }

void AudioSource::SetTime(float seconds) {
  float length = clip_ ? clip_->length() : 0.0f;
  time_ = std::clamp(static_cast<double>(seconds), 0.0, static_cast<double>(length));
  mixSynced_ = false;
}

int AudioSource::timeSamples() const {
  return clip_ ? static_cast<int>(std::floor(time_ * clip_->frequency())) : 0;
}

// A paused source resumes where it stood, since isPlaying() is false for it; only a running one
// goes back to 0.
void AudioSource::Play() {
  if (isPlaying()) time_ = 0;
  playing_ = true;
  paused_ = false;
  mixSynced_ = false;
}

void AudioSource::Stop() {
  playing_ = false;
  paused_ = false;
  time_ = 0;
  mixSynced_ = false;
}

void AudioSource::Pause() {
  if (playing_) paused_ = true;
}

void AudioSource::UnPause() {
  paused_ = false;
  mixSynced_ = false;
}

void AudioSource::OnEnable() {
  AudioMixer::Register(this);
  if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() {
  Stop();
  AudioMixer::Unregister(this);
}

void AudioSource::Update() { Advance(Time::unscaledDeltaTime()); }

void AudioSource::Advance(double seconds) {
  if (!isPlaying()) return;
  AudioClip* clip = clip_.get();
  if (!clip || clip->samples() == 0) {
    Stop();
    return;
  }
  const double length = clip->length();
  // With a 2 s clip at pitch 2, 0.2 s from position 1.9 gives 2.3, which a loop wraps to 0.3.
  time_ += seconds * PlaybackPitch();
  if (time_ < length) return;
  if (loop_)
    time_ = std::fmod(time_, length);
  else
    Stop();
}

}  // namespace eng
