#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/object/TypeRegistry.h"

namespace eng {

// Decoded sound: interleaved float samples in [-1, 1] at a sample rate. Clips are assets,
// created with std::make_shared through the factories below and kept with Ref<AudioClip>.
class AudioClip final : public Object {
  ENG_TYPE(AudioClip, Object)

 public:
  AudioClip() = default;

  // A silent clip of lengthSamples frames.
  static std::shared_ptr<AudioClip> Create(std::string name, int lengthSamples, int channels, int frequency);
  // A clip holding the given interleaved samples (a trailing partial frame is dropped).
  static std::shared_ptr<AudioClip> FromSamples(std::string name, std::vector<float> interleaved, int channels,
                                                int frequency);
  // Decoders: null and a console error for anything they cannot read.
  static std::shared_ptr<AudioClip> LoadWav(std::span<const uint8_t> bytes, std::string name);
  static std::shared_ptr<AudioClip> LoadOgg(std::span<const uint8_t> bytes, std::string name);
  // WAV or OGG, told apart by the first bytes ("RIFF" / "OggS").
  static std::shared_ptr<AudioClip> Load(std::span<const uint8_t> bytes, std::string name);

  int channels() const { return channels_; }
  int frequency() const { return frequency_; }
  // Frames (samples per channel).
  int samples() const { return samples_; }
  // Seconds.
  float length() const { return frequency_ > 0 ? static_cast<float>(samples_) / frequency_ : 0.0f; }

  const std::vector<float>& data() const { return data_; }
  float Sample(int frame, int channel) const { return data_[static_cast<size_t>(frame) * channels_ + channel]; }

  // Copies interleaved samples from frame offsetSamples on; false when the range leaves the clip.
  bool GetData(std::span<float> out, int offsetSamples) const;
  bool SetData(std::span<const float> in, int offsetSamples);

 private:
  int channels_ = 1;
  int frequency_ = 44100;
  int samples_ = 0;
  std::vector<float> data_;
};

}  // namespace eng
