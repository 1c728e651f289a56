/*
 * Checks how AudioClip decodes WAV and Ogg data and guards its sample access, by comparing results
 * with values worked out by hand. The WAV tests assemble bytes with WavBuilder, and some then
 * spoil chosen offsets. The Ogg tests start from encoded fixture files: OggPages finds the page
 * boundaries, a test edits bytes inside a page, and ResealPage stores a checksum that matches the
 * edit, so the change gets as far as the decoder. A refused load gives a null clip and a console
 * message, which a ConsoleCapture created before the load picks up.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/console/Console.h"
#include "tests/engine/audio/WavBuilder.h"

namespace eng {
namespace {

using audio_test::WavBuilder;

// A file that can't be opened gives an empty vector rather than an error, so a missing fixture
// shows up later as a failed assertion in the calling test.
std::vector<uint8_t> ReadFixture(const std::string& name) {
  std::ifstream in(std::string(TOYS_SOURCE_DIR) + "/tests/engine/audio/fixtures/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct DecodeCase {
  const char* name;
  WavBuilder wav;
  std::vector<float> expected;
};

// Nothing checks bytes against bits, so the caller must supply whole little-endian samples, or
// deliberately odd ones as the refusal cases do. The subFormat value reaches the file only when
// format is 0xFFFE.
WavBuilder Raw(uint16_t format, uint16_t bits, std::vector<uint8_t> bytes, uint16_t subFormat = 1) {
  WavBuilder w;
  w.format = format;
  w.bits = bits;
  w.subFormat = subFormat;
  w.samples = std::move(bytes);
  return w;
}

TEST(AudioClipWav, DecodesEverySampleFormatToUnitFloats) {
  WavBuilder withList = Raw(1, 16, {0x00, 0x40});
  withList.extraChunkFirst = true;
  // Expected values follow from the sample width. 8-bit samples are unsigned around 128, so 255
  // gives (255 - 128) / 128 = 127/128. Wider integers are signed and divided by 2^(bits - 1):
  // bytes 00 40 are 0x4000 = 16384, and 16384 / 32768 = 0.5, while FF FF FF is -1 in 24 bits.
  std::vector<DecodeCase> cases = {
      {"pcm8", Raw(1, 8, {0, 128, 255}), {-1.0f, 0.0f, 127.0f / 128}},
      {"pcm16", Raw(1, 16, {0x00, 0x80, 0x00, 0x00, 0x00, 0x40}), {-1.0f, 0.0f, 0.5f}},
      {"pcm24", Raw(1, 24, {0x00, 0x00, 0x80, 0x00, 0x00, 0x40, 0xFF, 0xFF, 0xFF}), {-1.0f, 0.5f, -1.0f / 8388608}},
      {"pcm32", Raw(1, 32, {0x00, 0x00, 0x00, 0x40, 0x00, 0x00, 0x00, 0xC0}), {0.5f, -0.5f}},
      {"float32", Raw(3, 32, {}).Float32({0.25f, -0.75f}), {0.25f, -0.75f}},
      {"extensible pcm16", Raw(0xFFFE, 16, {0x00, 0xC0}, 1), {-0.5f}},
      {"chunk before fmt", withList, {0.5f}},
  };
  for (const DecodeCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto bytes = c.wav.Build();
    auto clip = AudioClip::LoadWav(bytes, c.name);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_EQ(clip->frequency(), 8000);
    ASSERT_EQ(clip->data().size(), c.expected.size());
    for (size_t i = 0; i < c.expected.size(); ++i) EXPECT_FLOAT_EQ(clip->data()[i], c.expected[i]) << i;
  }
}

TEST(AudioClipWav, StereoFramesAndLength) {
  WavBuilder w;
  w.channels = 2;
  // A rate of 4 keeps the arithmetic exact: six values in two channels are three frames, and 3 / 4
  // = 0.75 s. Frame 2, channel 1 is the interleaved value at 2 * 2 + 1 = 5, which is -3000.
  w.rate = 4;
  w.Pcm16({1000, -1000, 2000, -2000, 3000, -3000});
  auto clip = AudioClip::LoadWav(w.Build(), "stereo");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->samples(), 3);
  EXPECT_FLOAT_EQ(clip->length(), 0.75f);
  EXPECT_FLOAT_EQ(clip->Sample(2, 1), -3000.0f / 32768);
}

TEST(AudioClipWav, DataSizeBeyondTheFileTakesWhatIsThere) {
  WavBuilder w;
  w.Pcm16({100, 200, 300});
  auto bytes = w.Build();
  // With a 16-byte fmt chunk the size field sits at 12 + 24 + 4 = 40. Setting its two low bytes
  // turns the size from 6 into 65535. Dropping the last byte leaves 5 bytes of data, which is two
  // whole samples and one stray byte.
  bytes[40] = 0xFF;  // the data chunk's size: far more than the file holds
  bytes[41] = 0xFF;
  bytes.pop_back();  // and a half sample at the end
  auto clip = AudioClip::LoadWav(bytes, "streamed");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->samples(), 2);
}

// The chunk tag at offset renamed to one nobody reads.
std::vector<uint8_t> Retagged(std::vector<uint8_t> bytes, size_t offset) {
  // Stops at the end of bytes, so an offset close to the end renames just the part of the tag that
  // exists.
  for (size_t i = 0; i < 4 && offset + i < bytes.size(); ++i) bytes[offset + i] = "junk"[i];
  return bytes;
}

TEST(AudioClipWav, MalformedFilesAreRefusedWithAConsoleError) {
  auto valid = WavBuilder{}.Pcm16({1, 2}).Build();
  // Both offsets rely on the plain layout from Build: "fmt " follows the 12-byte RIFF header, and
  // "data" follows the 24 bytes of the fmt chunk. Adding the LIST chunk or the extensible format
  // would shift them.
  auto noData = Retagged(valid, 36);
  auto noFmt = Retagged(valid, 12);
  // The fmt body runs from byte 20 to byte 36, so a cut at 30 leaves 10 of its 16 bytes.
  auto truncatedFmt = std::vector<uint8_t>(valid.begin(), valid.begin() + 30);
  WavBuilder zeroChannels;
  zeroChannels.channels = 0;
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"empty", {}},
      {"not riff", {'O', 'g', 'g', 'S', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}},
      {"no data chunk", noData},
      {"no fmt chunk", noFmt},
      {"truncated fmt", truncatedFmt},
      {"adpcm", Raw(2, 4, {0, 0}).Build()},
      {"12-bit pcm", Raw(1, 12, {0, 0}).Build()},
      {"64-bit int", Raw(1, 64, {0, 0, 0, 0, 0, 0, 0, 0}).Build()},
      {"zero channels", zeroChannels.Pcm16({0}).Build()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Declared inside the loop so that the count of one error belongs to a single case.
    ConsoleCapture capture;
    EXPECT_EQ(AudioClip::LoadWav(c.bytes, c.name), nullptr);
    EXPECT_EQ(capture.Count(LogType::Error), 1);
  }
}

// Sign changes per second, a rough frequency measure.
double CrossingsPerSecond(const AudioClip& clip, int channel) {
  // A tone changes sign twice per cycle, so half the count over the length in seconds gives hertz:
  // 440 changes in 0.5 s are 440 / 2 / 0.5 = 440. Zero counts as positive, so a sample that lands
  // exactly on it adds no extra change.
  int crossings = 0;
  for (int i = 1; i < clip.samples(); ++i)
    if ((clip.Sample(i - 1, channel) < 0) != (clip.Sample(i, channel) < 0)) ++crossings;
  return crossings / 2.0 / clip.length();
}

// The clip must have at least one frame, since the sum is divided by samples().
double Rms(const AudioClip& clip, int channel) {
  double sum = 0;
  for (int i = 0; i < clip.samples(); ++i) sum += clip.Sample(i, channel) * clip.Sample(i, channel);
  return std::sqrt(sum / clip.samples());
}

TEST(AudioClipOgg, DecodesAMonoTone) {
  auto clip = AudioClip::Load(ReadFixture("tone440_mono.ogg"), "tone");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->name(), "tone");
  EXPECT_EQ(clip->channels(), 1);
  EXPECT_EQ(clip->frequency(), 22050);
  EXPECT_EQ(clip->samples(), 11025);  // half a second, as encoded
  EXPECT_NEAR(CrossingsPerSecond(*clip, 0), 440, 5);
  // A sine's RMS is its amplitude over the square root of two: 16000 / 32768 is about 0.488, which
  // gives about 0.345. The tolerance leaves room for lossy encoding.
  EXPECT_NEAR(Rms(*clip, 0), 16000.0 / 32768 / std::sqrt(2.0), 0.03);
}

TEST(AudioClipOgg, KeepsStereoChannelsApart) {
  auto clip = AudioClip::LoadOgg(ReadFixture("tone_stereo.ogg"), "stereo");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->channels(), 2);
  EXPECT_EQ(clip->frequency(), 44100);
  EXPECT_NEAR(clip->length(), 0.25f, 1e-4);
  EXPECT_NEAR(CrossingsPerSecond(*clip, 0), 440, 8);
  EXPECT_NEAR(CrossingsPerSecond(*clip, 1), 880, 8);
  EXPECT_NEAR(Rms(*clip, 0) / Rms(*clip, 1), 2.0, 0.2);
}

TEST(AudioClipOgg, DamagedStreamsAreRefused) {
  auto bytes = ReadFixture("tone440_mono.ogg");
  ASSERT_GT(bytes.size(), 200u);
  auto headerOnly = std::vector<uint8_t>(bytes.begin(), bytes.begin() + 60);
  auto scrambled = bytes;
  // Starting at 28 keeps the first page's 27-byte fixed header and its first segment length
  // intact. XOR with a nonzero value changes each byte it touches, and the checksums are left as
  // they were.
  for (size_t i = 28; i < 200; ++i) scrambled[i] ^= 0x5A;
  for (const auto& damaged : {headerOnly, scrambled, std::vector<uint8_t>{'O', 'g', 'g', 'S'}}) {
    ConsoleCapture capture;
    EXPECT_EQ(AudioClip::Load(damaged, "bad"), nullptr);
    EXPECT_TRUE(capture.Contains("AudioClip 'bad'"));
  }
}

// Ogg pages carry a CRC; damage that should reach the decoder must come with a fresh one.
uint32_t OggCrc(const uint8_t* data, size_t size) {
  // This is the Ogg form of CRC-32: it starts at zero, takes the high bit first and applies no
  // final inversion, so a common zlib-style CRC-32 can't replace it.
  uint32_t crc = 0;
  for (size_t i = 0; i < size; ++i) {
    crc ^= uint32_t(data[i]) << 24;
    for (int b = 0; b < 8; ++b) crc = crc & 0x80000000u ? (crc << 1) ^ 0x04c11db7u : crc << 1;
  }
  return crc;
}

// Holds offsets, not pointers, so a page found in one vector can also be used on a copy of it or
// after the vector has grown.
struct OggPage {
  size_t start;
  size_t size;
};

std::vector<OggPage> OggPages(const std::vector<uint8_t>& bytes) {
  std::vector<OggPage> pages;
  // A page is a 27-byte header whose last byte counts the segments, then one length byte per
  // segment, then the data. Two segments of 255 and 45 bytes make 27 + 2 + 300 = 329. The bytes
  // must start on a page boundary and hold whole pages.
  for (size_t at = 0; at + 27 <= bytes.size();) {
    const size_t segments = bytes[at + 26];
    size_t size = 27 + segments;
    for (size_t i = 0; i < segments; ++i) size += bytes[at + 27 + i];
    pages.push_back({at, size});
    at += size;
  }
  return pages;
}

void ResealPage(std::vector<uint8_t>& bytes, const OggPage& page) {
  // The checksum is defined over the page with its own four bytes at zero, so they are cleared
  // before it is computed and then stored low byte first. Call this after the last edit to the
  // page.
  for (int i = 0; i < 4; ++i) bytes[page.start + 22 + i] = 0;
  const uint32_t crc = OggCrc(bytes.data() + page.start, page.size);
  for (int i = 0; i < 4; ++i) bytes[page.start + 22 + i] = uint8_t(crc >> (8 * i));
}

TEST(AudioClipOgg, AStreamClaimingHoursIsRefusedBeforeDecoding) {
  auto bytes = ReadFixture("tone440_mono.ogg");
  const std::vector<OggPage> pages = OggPages(bytes);
  ASSERT_EQ(pages.size(), 3u);  // two header pages, one audio page
  // A second copy of the audio page ends the stream five hours in.
  const OggPage audio = pages.back();
  // Copied before the flag is cleared below, so the copy still carries the end-of-stream mark.
  std::vector<uint8_t> copy(bytes.begin() + audio.start, bytes.begin() + audio.start + audio.size);
  bytes[audio.start + 5] &= ~0x04;  // the first copy no longer ends the stream
  ResealPage(bytes, audio);
  // The granule position counts samples, so five hours are 22050 * 18000 = 396,900,000. It is
  // stored as eight bytes, low byte first, at offset 6 of the page.
  const uint64_t granule = uint64_t(22050) * 3600 * 5;
  for (int i = 0; i < 8; ++i) copy[6 + i] = uint8_t(granule >> (8 * i));
  copy[18] += 1;  // the page sequence number
  // Must be taken before the insert, while bytes.size() is still the offset at which the copy will
  // begin.
  const OggPage second{bytes.size(), copy.size()};
  bytes.insert(bytes.end(), copy.begin(), copy.end());
  ResealPage(bytes, second);
  ConsoleCapture capture;
  EXPECT_EQ(AudioClip::Load(bytes, "long"), nullptr);
  EXPECT_TRUE(capture.Contains("too long"));
}

// Damage inside the headers, sealed so that it reaches the decoder: each is refused or
// decodes to no more than the stream claims; none may crash.
TEST(AudioClipOgg, DamagedHeadersThatPassThePageChecksAreHandled) {
  const auto original = ReadFixture("tone440_mono.ogg");
  const std::vector<OggPage> pages = OggPages(original);
  ASSERT_GE(pages.size(), 2u);
  ConsoleCapture capture;
  int refused = 0;
  for (size_t p = 0; p < 2; ++p) {
    const OggPage& page = pages[p];
    // Skips the fixed header and the segment table, so the damage lands in the packet data and the
    // page boundaries found in the original still hold.
    const size_t body = 27 + original[page.start + 26];
    for (size_t offset = body; offset < page.size; offset += 11) {
      for (uint8_t value : {uint8_t(0x00), uint8_t(0xFF)}) {
        auto bytes = original;
        bytes[page.start + offset] = value;
        ResealPage(bytes, page);
        auto clip = AudioClip::Load(bytes, "bad");
        if (!clip) ++refused;
        else EXPECT_LE(clip->samples(), 11025 * 2);
      }
    }
  }
  // Without this the test would also pass if no change had ever disturbed the decoder.
  EXPECT_GT(refused, 0);
}

TEST(AudioClip, DataAccessStaysInsideTheClip) {
  auto clip = AudioClip::Create("blank", 4, 2, 100);
  ASSERT_NE(clip, nullptr);
  std::vector<float> two = {0.1f, 0.2f, 0.3f, 0.4f};
  // The clip has four frames of two channels, so four floats are two frames. Written at offset 2
  // they fill frames 2 and 3; at offset 3 they would need a frame 4.
  EXPECT_TRUE(clip->SetData(two, 2));
  EXPECT_FALSE(clip->SetData(two, 3));  // would pass the last frame
  std::vector<float> out(4);
  EXPECT_TRUE(clip->GetData(out, 2));
  EXPECT_EQ(out, two);
  EXPECT_FALSE(clip->GetData(out, -1));
  EXPECT_EQ(AudioClip::Create("bad", 4, 0, 100), nullptr);
}

}  // namespace
}  // namespace eng
