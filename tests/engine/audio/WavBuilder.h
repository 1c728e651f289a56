/*
 * Assembles a WAV file in memory from a few public fields, which tests may set to invalid values
 * because nothing here checks them. Pcm16 and Float32 append little-endian samples, and Build
 * writes the chunks in order without changing the builder, so it can be called again.
 */
#pragma once
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace audio_test {

// Builds RIFF/WAVE bytes for the decoder tests.
struct WavBuilder {
  uint16_t format = 1;  // 1 PCM, 3 float, 0xFFFE extensible
  uint16_t subFormat = 1;
  uint16_t channels = 1;
  uint32_t rate = 8000;
  uint16_t bits = 16;
  std::vector<uint8_t> samples;  // raw sample bytes
  bool extraChunkFirst = false;  // a "LIST" chunk of odd size before fmt

  static void Put16(std::vector<uint8_t>& b, uint16_t v) {
    b.push_back(v & 0xFF);
    b.push_back(v >> 8);
  }
  static void Put32(std::vector<uint8_t>& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back((v >> (8 * i)) & 0xFF);
  }
  static void PutTag(std::vector<uint8_t>& b, const char* tag) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(tag[i]));
  }

  std::vector<uint8_t> Build() const {
    std::vector<uint8_t> body;
    PutTag(body, "WAVE");
    if (extraChunkFirst) {
      PutTag(body, "LIST");
      // The size leaves out the padding byte, so a reader has to round 3 up to 4 to find the next
      // chunk.
      Put32(body, 3);
      body.insert(body.end(), {'a', 'b', 'c', 0});  // padded to even
    }
    const bool extensible = format == 0xFFFE;
    PutTag(body, "fmt ");
    Put32(body, extensible ? 40 : 16);
    Put16(body, format);
    Put16(body, channels);
    Put32(body, rate);
    // Multiplies before dividing, so 12-bit mono at 8000 Hz gives 12000 bytes per second.
    Put32(body, rate * channels * bits / 8);
    Put16(body, channels * bits / 8);
    Put16(body, bits);
    if (extensible) {
      // The extension is 2 + 4 + 16 = 22 bytes, and with its own length field it brings the chunk
      // from 16 to 40. The 16-byte format identifier begins with subFormat.
      Put16(body, 22);
      Put16(body, bits);
      Put32(body, 0);
      Put16(body, subFormat);
      for (int i = 0; i < 14; ++i) body.push_back(0);
    }
    PutTag(body, "data");
    Put32(body, static_cast<uint32_t>(samples.size()));
    body.insert(body.end(), samples.begin(), samples.end());
    std::vector<uint8_t> out;
    PutTag(out, "RIFF");
    // Counts what follows this field, "WAVE" included, so it is the file size less 8.
    Put32(out, static_cast<uint32_t>(body.size()));
    out.insert(out.end(), body.begin(), body.end());
    return out;
  }

  WavBuilder& Pcm16(std::initializer_list<int16_t> values) {
    for (int16_t v : values) Put16(samples, static_cast<uint16_t>(v));
    return *this;
  }
  WavBuilder& Float32(std::initializer_list<float> values) {
    for (float v : values) {
      uint32_t raw;
      // Copies the bit pattern; a cast would convert the value to an integer.
      std::memcpy(&raw, &v, 4);
      Put32(samples, raw);
    }
    return *this;
  }
};

}  // namespace audio_test
