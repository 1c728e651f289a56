/*
 * Builds clips of interleaved floats from raw samples, WAV bytes or Ogg Vorbis bytes. Load picks a
 * decoder by the first four bytes; each decoder checks the format, fills a float vector and ends
 * in FromSamples, which sets up the clip. Failures on the way go through Fail, which logs an error
 * and yields null. GetData and SetData later copy ranges in and out without changing the clip's
 * size.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cstring>

#include <vorbis/vorbisfile.h>

#include "engine/console/Console.h"

namespace eng {

ENG_REGISTER(AudioClip) {}

namespace {

constexpr int kMaxChannels = 16;
constexpr int kMaxRate = 192000;
// No sound the game plays is longer; a stream claiming more is refused before decoding.
constexpr int64_t kMaxSeconds = 600;

// vorbisfile reads the stream through these, straight from the caller's bytes.
struct MemoryStream {
  std::span<const uint8_t> bytes;
  // Stays within 0 and bytes.size(); the subtraction in ReadMemory depends on it.
  size_t position = 0;
};

// Keeps to fread's contract: it counts whole items and comes up short near the end. With size 1,
// count 4096 and 100 bytes left it returns 100, then 0.
size_t ReadMemory(void* out, size_t size, size_t count, void* source) {
  auto* stream = static_cast<MemoryStream*>(source);
  if (size == 0) return 0;
  const size_t items = std::min(count, (stream->bytes.size() - stream->position) / size);
  std::memcpy(out, stream->bytes.data() + stream->position, items * size);
  stream->position += items * size;
  return items;
}

// Returns 0 on success, or -1 with the position unchanged.
int SeekMemory(void* source, ogg_int64_t offset, int whence) {
  auto* stream = static_cast<MemoryStream*>(source);
  const int64_t size = static_cast<int64_t>(stream->bytes.size());
  int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<int64_t>(stream->position) : size;
  if (whence != SEEK_SET && whence != SEEK_CUR && whence != SEEK_END) return -1;
  // The offset is compared with the room on either side before it is added, so the sum cannot
  // overflow. In a 100-byte stream SEEK_END accepts -100 to 0; landing exactly on the end is
  // allowed.
  if (offset < -base || offset > size - base) return -1;
  stream->position = static_cast<size_t>(base + offset);
  return 0;
}

// Together with seeking to the end, this lets vorbisfile learn the stream's size, which it needs
// to work out the total length.
long TellMemory(void* source) { return static_cast<long>(static_cast<MemoryStream*>(source)->position); }

// Little-endian values are put together byte by byte, so neither the alignment of p nor the host's
// byte order matters.
uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t U32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
         (static_cast<uint32_t>(p[3]) << 24);
}

// Returns null so that a factory can log and leave in one statement.
std::shared_ptr<AudioClip> Fail(const std::string& name, const std::string& why) {
  Console::Error("AudioClip '" + name + "': " + why);
  return nullptr;
}

enum class WavFormat { Unknown, Pcm, Float };

// Scales by the size of the negative range, so the lowest value gives exactly -1 and the highest
// falls just short of 1. 8-bit samples are unsigned around 128: 0 gives -1 and 255 gives 0.992.
float DecodePcm(const uint8_t* p, int bits) {
  switch (bits) {
    case 8: return (static_cast<int>(p[0]) - 128) / 128.0f;
    case 16: return static_cast<int16_t>(U16(p)) / 32768.0f;
    case 24: {
      // The three bytes go into the top of the word so that the shift back down extends the sign:
      // FF FF FF becomes 0xFFFFFF00, then -1.
      int32_t v = static_cast<int32_t>((static_cast<uint32_t>(p[0]) << 8) | (static_cast<uint32_t>(p[1]) << 16) |
                                       (static_cast<uint32_t>(p[2]) << 24));
      return static_cast<float>(v >> 8) / 8388608.0f;
    }
    default: return static_cast<float>(static_cast<int32_t>(U32(p)) / 2147483648.0);
  }
}

float DecodeFloat(const uint8_t* p, int bits) {
  if (bits == 64) {
    uint64_t raw = U32(p) | (static_cast<uint64_t>(U32(p + 4)) << 32);
    double d;
    // Copying the bits avoids reading an integer through a pointer to another type, which the
    // language leaves undefined.
    std::memcpy(&d, &raw, sizeof d);
    return static_cast<float>(d);
  }
  uint32_t raw = U32(p);
  float f;
  std::memcpy(&f, &raw, sizeof f);
  return f;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int lengthSamples, int channels, int frequency) {
  // Checked before the multiplication below, where a negative length would turn into a huge size.
  // Zero frames are allowed.
  if (channels < 1 || channels > kMaxChannels || frequency <= 0 || lengthSamples < 0)
    return Fail(name, "invalid format");
  return FromSamples(std::move(name), std::vector<float>(static_cast<size_t>(lengthSamples) * channels), channels,
                     frequency);
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::vector<float> interleaved, int channels,
                                                  int frequency) {
  if (channels < 1 || channels > kMaxChannels || frequency <= 0) return Fail(name, "invalid format");
  auto clip = std::make_shared<AudioClip>();
  clip->SetName(std::move(name));
  clip->channels_ = channels;
  clip->frequency_ = frequency;
  // Seven samples in stereo make 3 frames, and the resize cuts the data to 6. The vector then
  // holds exactly samples_ * channels_ values, which Sample, GetData and the mixer's indexing rely
  // on.
  clip->samples_ = static_cast<int>(interleaved.size() / channels);
  interleaved.resize(static_cast<size_t>(clip->samples_) * channels);
  clip->data_ = std::move(interleaved);
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::Load(std::span<const uint8_t> bytes, std::string name) {
  if (bytes.size() >= 4 && std::memcmp(bytes.data(), "RIFF", 4) == 0) return LoadWav(bytes, std::move(name));
  if (bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0) return LoadOgg(bytes, std::move(name));
  return Fail(name, "neither WAV nor OGG");
}

std::shared_ptr<AudioClip> AudioClip::LoadWav(std::span<const uint8_t> bytes, std::string name) {
  const uint8_t* b = bytes.data();
  const size_t n = bytes.size();
  if (n < 12 || std::memcmp(b, "RIFF", 4) != 0 || std::memcmp(b + 8, "WAVE", 4) != 0)
    return Fail(name, "not a RIFF/WAVE file");

  WavFormat format = WavFormat::Unknown;
  int channels = 0, rate = 0, bits = 0, blockAlign = 0;
  bool haveFmt = false;
  const uint8_t* data = nullptr;
  size_t dataSize = 0;

  size_t pos = 12;
  // Walks the chunks, each with an 8-byte header of id and size, and steps over unknown ones. It
  // stops at the first data chunk, so fmt has to come before it.
  while (pos + 8 <= n) {
    const uint8_t* chunk = b + pos;
    size_t size = U32(chunk + 4);
    size_t body = pos + 8;
    size_t available = n - body;
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      // The fields read below reach 16 bytes into the body, so a shorter chunk is refused.
      if (size < 16 || size > available) return Fail(name, "truncated fmt chunk");
      uint16_t tag = U16(chunk + 8);
      channels = U16(chunk + 10);
      rate = static_cast<int>(U32(chunk + 12));
      blockAlign = U16(chunk + 20);
      bits = U16(chunk + 22);
      if (tag == 0xFFFE && size >= 40) tag = U16(chunk + 8 + 24);  // extensible: the sub-format's code
      format = tag == 1 ? WavFormat::Pcm : tag == 3 ? WavFormat::Float : WavFormat::Unknown;
      haveFmt = true;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      // Streamed files often leave the size unset; take what is there.
      data = b + body;
      dataSize = std::min(size, available);
      break;
    }
    if (size > available) break;
    // Chunks are padded to an even length: a size of 5 moves on by 6. The size was checked against
    // the remaining bytes first, so pos ends at most one past n and the loop condition handles
    // that.
    pos = body + size + (size & 1);
  }

  if (!haveFmt) return Fail(name, "no fmt chunk");
  if (!data) return Fail(name, "no data chunk");
  if (format == WavFormat::Unknown) return Fail(name, "unsupported sample format");
  if (channels < 1 || channels > kMaxChannels || rate <= 0) return Fail(name, "invalid channel count or rate");
  bool bitsOk = format == WavFormat::Pcm ? (bits == 8 || bits == 16 || bits == 24 || bits == 32)
                                          : (bits == 32 || bits == 64);
  if (!bitsOk) return Fail(name, "unsupported sample size " + std::to_string(bits));
  const int bytesPerSample = bits / 8;
  // The loop below reads samples tightly packed, so the frame size follows from sample size and
  // channels, whatever the header gives. It cannot be zero here, as both were checked.
  if (blockAlign != bytesPerSample * channels) blockAlign = bytesPerSample * channels;

  // Rounds down, dropping a partial last frame: 10 bytes of 16-bit stereo hold 2 frames.
  const size_t frames = dataSize / blockAlign;
  std::vector<float> samples(frames * channels);
  for (size_t i = 0; i < samples.size(); ++i) {
    const uint8_t* p = data + i * bytesPerSample;
    samples[i] = format == WavFormat::Pcm ? DecodePcm(p, bits) : DecodeFloat(p, bits);
  }
  return FromSamples(std::move(name), std::move(samples), channels, rate);
}

std::shared_ptr<AudioClip> AudioClip::LoadOgg(std::span<const uint8_t> bytes, std::string name) {
  MemoryStream stream{bytes};
  // There is no close callback, because the bytes belong to the caller.
  const ov_callbacks callbacks{ReadMemory, SeekMemory, nullptr, TellMemory};
  OggVorbis_File file;
  const int opened = ov_open_callbacks(&stream, &file, nullptr, 0, callbacks);
  if (opened != 0) return Fail(name, "not a readable Ogg Vorbis stream (error " + std::to_string(opened) + ")");
  // Set up only after a successful open, so that every return from here on releases the decoder's
  // state.
  struct Closer {
    OggVorbis_File* file;
    ~Closer() { ov_clear(file); }
  } closer{&file};

  // One logical stream: chained streams may change format midway, which a clip cannot.
  if (ov_streams(&file) != 1) return Fail(name, "chained Ogg streams are not supported");
  const vorbis_info* info = ov_info(&file, 0);
  if (!info) return Fail(name, "no stream information");
  const int channels = info->channels;
  const long rate = info->rate;
  if (channels < 1 || channels > kMaxChannels || rate <= 0 || rate > kMaxRate)
    return Fail(name, "invalid channel count or rate");
  // The stream's own length (from its last page) bounds what the decode may take.
  const ogg_int64_t claimed = ov_pcm_total(&file, 0);
  if (claimed < 0) return Fail(name, "the stream's length cannot be read");
  // At 44100 Hz the limit is 26,460,000 frames.
  if (claimed > static_cast<ogg_int64_t>(rate) * kMaxSeconds) return Fail(name, "stream too long");
  const size_t total = static_cast<size_t>(claimed);

  std::vector<float> samples;
  // Reserves for at most 1,048,576 frames, so a large claimed length alone does not take the
  // memory; longer streams grow the vector as real data arrives.
  samples.reserve(std::min<size_t>(total, size_t(1) << 20) * static_cast<size_t>(channels));
  size_t frames = 0;
  for (;;) {
    float** pcm = nullptr;
    int section = 0;
    // Returns the number of frames decoded, with one array per channel. The arrays belong to
    // vorbisfile and are reused by later calls, so they are interleaved into samples straight
    // away.
    const long got = ov_read_float(&file, &pcm, 4096, &section);
    if (got == OV_HOLE) continue;  // a gap in the data: what follows still plays
    if (got < 0) return Fail(name, "damaged Ogg Vorbis data (error " + std::to_string(got) + ")");
    if (got == 0) break;
    if (section != 0) return Fail(name, "chained Ogg streams are not supported");
    // Tested before the samples are added, so the vector never exceeds the claimed length. A
    // stream that ends early is accepted with the frames it had.
    if (frames + static_cast<size_t>(got) > total) return Fail(name, "the stream is longer than it claims");
    for (long i = 0; i < got; ++i)
      for (int c = 0; c < channels; ++c) samples.push_back(pcm[c][i]);
    frames += static_cast<size_t>(got);
  }
  return FromSamples(std::move(name), std::move(samples), channels, static_cast<int>(rate));
}

bool AudioClip::GetData(std::span<float> out, int offsetSamples) const {
  if (offsetSamples < 0) return false;
  // The offset counts frames while out.size() counts single floats: in stereo, offset 10 starts at
  // element 20.
  size_t start = static_cast<size_t>(offsetSamples) * channels_;
  if (start + out.size() > data_.size()) return false;
  std::copy_n(data_.begin() + static_cast<std::ptrdiff_t>(start), out.size(), out.begin());
  return true;
}

// All or nothing: when the range does not fit, the clip is left untouched.
bool AudioClip::SetData(std::span<const float> in, int offsetSamples) {
  if (offsetSamples < 0) return false;
  size_t start = static_cast<size_t>(offsetSamples) * channels_;
  if (start + in.size() > data_.size()) return false;
  std::copy(in.begin(), in.end(), data_.begin() + static_cast<std::ptrdiff_t>(start));
  return true;
}

}  // namespace eng
