#pragma once
#include <span>
#include <vector>

namespace eng {

class AudioSource;

// Mixes every enabled, playing AudioSource into an interleaved float buffer. The runner calls
// Mix after each frame with the frame's share of device samples and queues the result on the
// device; without a device nothing calls it and the sources keep time on their own.
// Main thread only.
class AudioMixer {
 public:
  // Adds (not overwrites) the playing sources into out: frames = out.size() / channels,
  // at sampleRate. Each source's read position moves on by the frames mixed.
  static void Mix(std::span<float> out, int channels, int sampleRate);
  // As Mix, but clears out first and clamps the result to [-1, 1].
  static void Render(std::span<float> out, int channels, int sampleRate);

  // Enabled sources, in the order they were enabled.
  static const std::vector<AudioSource*>& sources();

 private:
  friend class AudioSource;
  static void Register(AudioSource* source);
  static void Unregister(AudioSource* source);
};

}  // namespace eng
