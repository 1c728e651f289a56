/*
 * Mixes the registered sources that are playing into an interleaved float buffer. Render clears
 * the buffer, calls Mix and clamps the sum; Mix alone adds to what is already there and does not
 * clamp. Each source carries its own mixTime_ from one call to the next, pulled back to time_ when
 * the two drift apart. The registry holds plain pointers, so a source must be unregistered before
 * it is destroyed.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"

namespace eng {

namespace {

std::vector<AudioSource*>& Registry() {
  static std::vector<AudioSource*> sources;
  return sources;
}

// Further apart than this, the mixer jumps to the source's position instead of running on.
constexpr double kResyncSeconds = 0.2;

}  // namespace

const std::vector<AudioSource*>& AudioMixer::sources() { return Registry(); }

void AudioMixer::Register(AudioSource* source) {
  auto& all = Registry();
  // A source listed twice would be mixed twice per call and its position would advance twice.
  if (std::find(all.begin(), all.end(), source) == all.end()) all.push_back(source);
}

void AudioMixer::Unregister(AudioSource* source) {
  auto& all = Registry();
  all.erase(std::remove(all.begin(), all.end(), source), all.end());
}

void AudioMixer::Render(std::span<float> out, int channels, int sampleRate) {
  std::fill(out.begin(), out.end(), 0.0f);
  Mix(out, channels, sampleRate);
  for (float& s : out) s = std::clamp(s, -1.0f, 1.0f);
}

void AudioMixer::Mix(std::span<float> out, int channels, int sampleRate) {
  if (channels < 1 || sampleRate <= 0) return;
  const size_t frames = out.size() / channels;
  for (AudioSource* source : Registry()) {
    if (!source->isPlaying()) {
      // Makes the next playback start from time_ instead of the old mix position.
      source->mixSynced_ = false;
      continue;
    }
    const AudioClip* clip = source->clip_.get();
    if (!clip || clip->samples() == 0) continue;

    const double length = clip->length();
    if (source->mixSynced_) {
      double drift = std::fabs(source->mixTime_ - source->time_);
      // Measures the short way round the loop: in a 10-second clip, 9.95 and 0.05 are 0.1 apart,
      // not 9.9.
      if (source->loop_) drift = std::min(drift, length - drift);
      if (drift > kResyncSeconds) source->mixSynced_ = false;
    }
    if (!source->mixSynced_) {
      source->mixTime_ = source->time_;
      source->mixSynced_ = true;
    }

    const double step = source->PlaybackPitch() / sampleRate;  // clip seconds per output frame
    const float gain = source->mute_ ? 0.0f : source->volume_;
    const int clipChannels = clip->channels();
    const int clipFrames = clip->samples();
    const double rate = clip->frequency();
    double t = source->mixTime_;

    for (size_t f = 0; f < frames; ++f) {
      if (t >= length) {
        if (!source->loop_) break;
        t = std::fmod(t, length);
      }
      const double position = t * rate;
      const int i0 = std::min(static_cast<int>(position), clipFrames - 1);
      // The neighbour to interpolate towards: position 10.25 mixes frames 10 and 11 with frac
      // 0.25. At the last frame a loop blends into frame 0, while a single play holds the last
      // value.
      const int i1 = i0 + 1 < clipFrames ? i0 + 1 : (source->loop_ ? 0 : i0);
      const float frac = static_cast<float>(position - i0);
      // Only the output is skipped when silent; t still advances, so an unmuted source is heard at
      // the right place.
      if (gain > 0.0f) {
        auto at = [&](int k) { return clip->Sample(i0, k) + (clip->Sample(i1, k) - clip->Sample(i0, k)) * frac; };
        if (channels == 1 && clipChannels > 1) {
          // Down to mono: the average of the clip's channels.
          float sum = 0;
          for (int k = 0; k < clipChannels; ++k) sum += at(k);
          out[f] += sum / clipChannels * gain;
        } else {
          // Mono feeds every channel; extra output channels repeat the clip's last one.
          for (int c = 0; c < channels; ++c) out[f * channels + c] += at(std::min(c, clipChannels - 1)) * gain;
        }
      }
      t += step;
    }
    // The last step may have passed the end. A loop wraps here, and a single play rests at length.
    if (source->loop_ && t >= length) t = std::fmod(t, length);
    source->mixTime_ = std::min(t, length);
  }
}

}  // namespace eng
