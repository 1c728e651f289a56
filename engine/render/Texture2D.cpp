/*
 * Implements a texture whose pixels live in CPU memory: block and single pixel access, raw bytes,
 * PNG output and image loading. Pixel setters and ReadPixels change the buffer only; the content
 * version rises in Apply, so readers that compare versions learn of the writes after that call.
 * Reinitialize, LoadRawTextureData and LoadImage raise it themselves. Half formats are held as
 * floats, and the conversion to or from 16 bits happens where raw bytes go out or come in. Failed
 * checks log an error and return before the pixels are changed.
 */
#include "engine/render/Texture2D.h"


#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <string>

#include "engine/console/Console.h"
#include "engine/render/PngCodec.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderTexture.h"

namespace eng {

ENG_REGISTER(Texture2D) {}

namespace {

// Halves the larger side until it reaches 1 and counts the levels: 256 x 64 gives 9, 5 x 3 gives 3
// (5, 2, 1).
int MipCount(int w, int h, bool mipChain) {
  if (!mipChain) return 1;
  int n = 1, size = std::max(w, h);
  while (size > 1) {
    size >>= 1;
    ++n;
  }
  return n;
}

// Converts by moving the exponent from bias 127 to bias 15 and rounding the mantissa from 23 bits
// to 10, halves away from zero. 1.0 becomes 0x3C00.
uint16_t FloatToHalf(float f) {
  const uint32_t x = std::bit_cast<uint32_t>(f);
  const uint32_t sign = (x >> 16) & 0x8000;
  int exp = int((x >> 23) & 0xFF) - 127 + 15;
  uint32_t mant = x & 0x7FFFFF;
  // Infinity keeps a zero mantissa; a NaN gets one mantissa bit set so that it stays a NaN.
  if (((x >> 23) & 0xFF) == 0xFF) return uint16_t(sign | 0x7C00 | (mant ? 0x200 : 0));
  if (exp >= 31) return uint16_t(sign | 0x7C00);
  if (exp <= 0) {
    // Below 2^-25 even the rounding bit is zero, so the result is a signed zero.
    if (exp < -10) return uint16_t(sign);
    // Subnormal halves have no implicit leading 1, so it is put in explicitly and shifted down.
    // For 2^-24 exp is -9, the shift is 23 and the result is 1.
    mant |= 0x800000;
    const int shift = 14 - exp;
    uint32_t half = mant >> shift;
    if ((mant >> (shift - 1)) & 1) ++half;
    return uint16_t(sign | half);
  }
  // 65520 gives 0x7BFF here, and the rounding step below carries it to 0x7C00, infinity.
  uint32_t half = sign | (uint32_t(exp) << 10) | (mant >> 13);
  if (mant & 0x1000) ++half;  // round half up; carries into the exponent correctly
  return uint16_t(half);
}

float HalfToFloat(uint16_t h) {
  const uint32_t sign = uint32_t(h & 0x8000) << 16;
  const int exp = (h >> 10) & 0x1F;
  const uint32_t mant = h & 0x3FF;
  if (exp == 0) {
    // A zero exponent means zero or a subnormal: the mantissa counts steps of 2^-24, and there is
    // no leading 1 to add.
    const float v = std::ldexp(float(mant), -24);
    return sign ? -v : v;
  }
  if (exp == 31) return std::bit_cast<float>(sign | 0x7F800000 | (mant << 13));
  return std::bit_cast<float>(sign | (uint32_t(exp - 15 + 127) << 23) | (mant << 13));
}

bool IsHalf(TextureFormat f) {
  return f == TextureFormat::RHalf || f == TextureFormat::RGHalf || f == TextureFormat::RGBAHalf;
}

Texture2D* SolidTexture(std::shared_ptr<Texture2D>& slot, const Color& color, const char* name) {
  // The slot owns the texture, so callers get a borrowed pointer; one that is no longer alive is
  // made again at the next request.
  if (!slot || !slot->alive()) {
    slot = std::make_shared<Texture2D>(4, 4, TextureFormat::RGBA32, false);
    slot->SetName(name);
    slot->mutablePixels().Fill(color);
  }
  return slot.get();
}

}  // namespace

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain, bool linear) : linear_(linear) {
  // Sizes below 1 are raised to 1 here, while Reinitialize refuses them.
  pixels_.Reset(std::max(1, width), std::max(1, height), format);
  mipmapCount_ = MipCount(pixels_.width(), pixels_.height(), mipChain);
}

bool Texture2D::CheckReadable(const char* operation) const {
  if (readable_) return true;
  Console::Error(std::string("Texture2D.") + operation + ": texture '" + name() + "' is not readable");
  return false;
}

Color Texture2D::GetPixel(int x, int y) const {
  if (!CheckReadable("GetPixel")) return Color::clear();
  return pixels_.GetPixelWrapped(x, y, wrapModeU_, wrapModeV_);
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
  if (!CheckReadable("GetPixelBilinear")) return Color::clear();
  return pixels_.Sample(u, v, FilterMode::Bilinear, wrapModeU_, wrapModeV_);
}

std::vector<Color> Texture2D::GetPixels() const { return GetPixels(0, 0, width(), height()); }

std::vector<Color> Texture2D::GetPixels(int x, int y, int blockWidth, int blockHeight) const {
  if (!CheckReadable("GetPixels")) return {};
  if (x < 0 || y < 0 || blockWidth < 0 || blockHeight < 0 || x + blockWidth > width() ||
      y + blockHeight > height()) {
    Console::Error("Texture2D.GetPixels: block reaches outside the texture '" + name() + "'");
    return {};
  }
  // Rows run from the bottom, in the order SetPixels takes, so a block read here can be written
  // back with the same arguments.
  std::vector<Color> out;
  out.reserve(size_t(blockWidth) * size_t(blockHeight));
  for (int row = 0; row < blockHeight; ++row)
    for (int col = 0; col < blockWidth; ++col)
      out.push_back(pixels_.Read(size_t(y + row) * size_t(width()) + size_t(x + col)));
  return out;
}

std::vector<Color32> Texture2D::GetPixels32() const {
  if (!CheckReadable("GetPixels32")) return {};
  std::vector<Color32> out(size_t(width()) * size_t(height()));
  if (pixels_.isRGBA8()) {
    // The copy relies on Color32 being four bytes in the buffer's own channel order.
    std::memcpy(out.data(), pixels_.bytes(), out.size() * 4);
  } else {
    for (size_t i = 0; i < out.size(); ++i) out[i] = Color32(pixels_.Read(i));
  }
  return out;
}

void Texture2D::SetPixel(int x, int y, const Color& color) {
  if (!CheckReadable("SetPixel")) return;
  pixels_.SetPixel(x, y, color);
}

void Texture2D::SetPixels(const std::vector<Color>& colors) { SetPixels(0, 0, width(), height(), colors); }

void Texture2D::SetPixels(int x, int y, int blockWidth, int blockHeight, const std::vector<Color>& colors) {
  if (!CheckReadable("SetPixels")) return;
  if (x < 0 || y < 0 || blockWidth < 0 || blockHeight < 0 || x + blockWidth > width() ||
      y + blockHeight > height()) {
    Console::Error("Texture2D.SetPixels: block reaches outside the texture '" + name() + "'");
    return;
  }
  // Checked before the first write, so a wrong count leaves the texture unchanged and colors[i++]
  // stays within the array.
  if (colors.size() != size_t(blockWidth) * size_t(blockHeight)) {
    Console::Error("Texture2D.SetPixels: " + std::to_string(colors.size()) + " colours for a block of " +
                   std::to_string(blockWidth) + " x " + std::to_string(blockHeight));
    return;
  }
  size_t i = 0;
  for (int row = 0; row < blockHeight; ++row)
    for (int col = 0; col < blockWidth; ++col)
      pixels_.Write(size_t(y + row) * size_t(width()) + size_t(x + col), colors[i++]);
}

void Texture2D::SetPixels32(const std::vector<Color32>& colors) {
  if (!CheckReadable("SetPixels32")) return;
  if (colors.size() != size_t(width()) * size_t(height())) {
    Console::Error("Texture2D.SetPixels32: " + std::to_string(colors.size()) + " colours for " +
                   std::to_string(width()) + " x " + std::to_string(height()));
    return;
  }
  if (pixels_.isRGBA8()) {
    std::memcpy(pixels_.bytes(), colors.data(), colors.size() * 4);
  } else {
    for (size_t i = 0; i < colors.size(); ++i) pixels_.Write(i, colors[i]);
  }
}

void Texture2D::Apply(bool /*updateMipmaps*/, bool makeNoLongerReadable) {
  // The version rises even if no pixel was written; the mipmap argument has no effect.
  MarkContentChanged();
  if (makeNoLongerReadable) readable_ = false;
}

bool Texture2D::Reinitialize(int width, int height) {
  // Keeps the format, and takes a mip count above 1 as a request for a full chain.
  return Reinitialize(width, height, format(), mipmapCount_ > 1);
}

bool Texture2D::Reinitialize(int width, int height, TextureFormat format, bool mipChain) {
  if (width < 1 || height < 1) {
    Console::Error("Texture2D.Reinitialize: bad size " + std::to_string(width) + " x " + std::to_string(height));
    return false;
  }
  pixels_.Reset(width, height, format);
  mipmapCount_ = MipCount(width, height, mipChain);
  MarkContentChanged();
  return true;
}

void Texture2D::ReadPixels(const Rect& source, int destX, int destY, bool /*recalculateMipMaps*/) {
  if (!CheckReadable("ReadPixels")) return;
  const PixelBuffer& src = RenderContext::Get().ReadTargetPixels();
  // floor keeps a negative start outside the source: -0.5 becomes -1, where a plain cast would
  // give 0. The size is cut to whole pixels.
  int sx = int(std::floor(source.x())), sy = int(std::floor(source.y()));
  int w = int(source.width()), h = int(source.height());
  // This only warns: the rectangle goes on to CopyFrom as it is.
  if (sx < 0 || sy < 0 || sx + w > src.width() || sy + h > src.height())
    Console::Warning("Texture2D.ReadPixels: rectangle reaches outside the source; clipped");
  pixels_.CopyFrom(src, sx, sy, w, h, destX, destY);
}

std::vector<uint8_t> Texture2D::GetRawTextureData() const {
  const TextureFormat f = format();
  const size_t n = size_t(width()) * size_t(height());
  std::vector<uint8_t> out;
  if (f == TextureFormat::ARGB32) {
    out.resize(n * 4);
    const uint8_t* p = pixels_.bytes();
    // Memory holds R, G, B, A and the raw form is A, R, G, B, so alpha moves from byte 3 to byte
    // 0.
    for (size_t i = 0; i < n; ++i) {
      out[i * 4 + 0] = p[i * 4 + 3];
      out[i * 4 + 1] = p[i * 4 + 0];
      out[i * 4 + 2] = p[i * 4 + 1];
      out[i * 4 + 3] = p[i * 4 + 2];
    }
  } else if (IsHalf(f)) {
    // One half per channel, not per pixel: a 4 x 4 RGBAHalf texture has 64 halves, 128 bytes.
    const size_t count = n * size_t(pixels_.layout().channels);
    out.resize(count * 2);
    const float* src = pixels_.floats();
    for (size_t i = 0; i < count; ++i) {
      const uint16_t h = FloatToHalf(src[i]);
      // memcpy avoids writing a uint16_t through a byte pointer; halves come out in the machine's
      // own byte order.
      std::memcpy(out.data() + i * 2, &h, 2);
    }
  } else {
    out.assign(pixels_.bytes(), pixels_.bytes() + pixels_.byteSize());
  }
  return out;
}

bool Texture2D::LoadRawTextureData(const std::vector<uint8_t>& data) {
  const TextureFormat f = format();
  const size_t n = size_t(width()) * size_t(height());
  // The size must match exactly, which bounds the copies below. Half formats count two bytes per
  // channel here, not the four they take in memory.
  if (data.size() != n * size_t(RawBytesPerPixel(f))) {
    Console::Error("Texture2D.LoadRawTextureData: " + std::to_string(data.size()) + " bytes, expected " +
                   std::to_string(n * size_t(RawBytesPerPixel(f))));
    return false;
  }
  if (f == TextureFormat::ARGB32) {
    uint8_t* p = pixels_.bytes();
    for (size_t i = 0; i < n; ++i) {
      p[i * 4 + 3] = data[i * 4 + 0];
      p[i * 4 + 0] = data[i * 4 + 1];
      p[i * 4 + 1] = data[i * 4 + 2];
      p[i * 4 + 2] = data[i * 4 + 3];
    }
  } else if (IsHalf(f)) {
    float* dst = pixels_.floats();
    for (size_t i = 0, count = data.size() / 2; i < count; ++i) {
      uint16_t h;
      std::memcpy(&h, data.data() + i * 2, 2);
      dst[i] = HalfToFloat(h);
    }
  } else {
    std::memcpy(pixels_.bytes(), data.data(), data.size());
  }
  MarkContentChanged();
  return true;
}

std::vector<uint8_t> Texture2D::EncodeToPNG() const {
  if (!CheckReadable("EncodeToPNG")) return {};
  const int w = width(), h = height();
  // Two-channel formats are written with four channels, as the output is grey, RGB or RGBA.
  const int channels = format() == TextureFormat::RGB24 ? 3 : pixels_.layout().channels == 1 ? 1 : 4;
  std::vector<uint8_t> rows(size_t(w) * size_t(h) * size_t(channels));
  for (int y = 0; y < h; ++y) {
    // PNG rows go top-down; ours bottom-up.
    uint8_t* dst = rows.data() + size_t(h - 1 - y) * size_t(w) * size_t(channels);
    for (int x = 0; x < w; ++x) {
      const Color c = pixels_.Read(size_t(y) * size_t(w) + size_t(x));
      if (channels == 1) {
        // Alpha8 keeps its data in alpha, so that is what becomes the grey value.
        dst[x] = ToUnorm8(format() == TextureFormat::Alpha8 ? c.a : c.r);
      } else {
        dst[x * channels + 0] = ToUnorm8(c.r);
        dst[x * channels + 1] = ToUnorm8(c.g);
        dst[x * channels + 2] = ToUnorm8(c.b);
        if (channels == 4) dst[x * channels + 3] = ToUnorm8(c.a);
      }
    }
  }
  std::vector<uint8_t> png;
  std::string error;
  if (!PngCodec::Encode(w, h, channels, rows.data(), png, error)) {
    Console::Error("Texture2D.EncodeToPNG: encoding failed for '" + name() + "': " + error);
    return {};
  }
  return png;
}

bool Texture2D::LoadImage(const std::vector<uint8_t>& data, bool markNonReadable) {
  return LoadImage(data.data(), data.size(), markNonReadable);
}

bool Texture2D::LoadImage(const uint8_t* data, size_t size, bool markNonReadable) {
  if (!data || size == 0) {
    Console::Error("Texture2D.LoadImage: no image data for '" + name() + "'");
    return false;
  }
  PngCodec::Image image;
  std::string error;
  // Decoding goes into a separate image first, so bad data leaves the pixels, size and flags as
  // they were.
  if (!PngCodec::Decode(data, size, image, error)) {
    Console::Error("Texture2D.LoadImage: cannot decode image for '" + name() + "': " + error);
    return false;
  }
  const int w = image.width, h = image.height;
  const uint8_t* decoded = image.rgba.data();
  // Any format but RGB24 becomes RGBA32, half and float ones included.
  const TextureFormat target = format() == TextureFormat::RGB24 ? TextureFormat::RGB24 : TextureFormat::RGBA32;
  pixels_.Reset(w, h, target);
  for (int y = 0; y < h; ++y) {
    // Decoded rows run top-down, so row 0 here comes from the last one, h - 1.
    const uint8_t* src = decoded + size_t(h - 1 - y) * size_t(w) * 4;
    if (target == TextureFormat::RGBA32) {
      std::memcpy(pixels_.bytes() + size_t(y) * size_t(w) * 4, src, size_t(w) * 4);
    } else {
      uint8_t* dst = pixels_.bytes() + size_t(y) * size_t(w) * 3;
      for (int x = 0; x < w; ++x) {
        dst[x * 3 + 0] = src[x * 4 + 0];
        dst[x * 3 + 1] = src[x * 4 + 1];
        dst[x * 3 + 2] = src[x * 4 + 2];
      }
    }
  }
  mipmapCount_ = MipCount(w, h, mipmapCount_ > 1);
  // Loading also makes an unreadable texture readable again unless markNonReadable is set.
  readable_ = !markNonReadable;
  MarkContentChanged();
  return true;
}

Texture2D* Texture2D::whiteTexture() {
  static std::shared_ptr<Texture2D> slot;
  return SolidTexture(slot, Color::white(), "white");
}

Texture2D* Texture2D::blackTexture() {
  static std::shared_ptr<Texture2D> slot;
  return SolidTexture(slot, Color::black(), "black");
}

Texture2D* Texture2D::grayTexture() {
  static std::shared_ptr<Texture2D> slot;
  // Alpha is 0.5 too, so this one is not opaque.
  return SolidTexture(slot, Color(0.5f, 0.5f, 0.5f, 0.5f), "grey");
}

}  // namespace eng
