#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/render/TextureFormat.h"

namespace eng {

// The pixels of one image: rows from the bottom up (pixel (0, 0) is the bottom-left),
// tightly packed in the format's in-memory layout. 8-bit formats hold bytes, the half and
// float formats hold 32-bit floats.
class PixelBuffer {
 public:
  PixelBuffer() = default;
  PixelBuffer(int width, int height, TextureFormat format) { Reset(width, height, format); }

  // Reallocates, zero-filled. Negative sizes count as zero.
  void Reset(int width, int height, TextureFormat format);
  // Keeps the format; the content is cleared.
  void Resize(int width, int height) { Reset(width, height, format_); }

  int width() const { return width_; }
  int height() const { return height_; }
  TextureFormat format() const { return format_; }
  const PixelLayout& layout() const { return layout_; }
  bool empty() const { return width_ <= 0 || height_ <= 0; }
  // 8-bit RGBA in memory: the renderer's fast paths read and write these directly.
  bool isRGBA8() const { return layout_.storage == PixelStorage::U8 && layout_.channels == 4; }

  uint8_t* bytes() { return data_.data(); }
  const uint8_t* bytes() const { return data_.data(); }
  size_t byteSize() const { return data_.size(); }
  uint32_t* rgba8() { return reinterpret_cast<uint32_t*>(data_.data()); }
  const uint32_t* rgba8() const { return reinterpret_cast<const uint32_t*>(data_.data()); }
  float* floats() { return reinterpret_cast<float*>(data_.data()); }
  const float* floats() const { return reinterpret_cast<const float*>(data_.data()); }

  // Coordinates outside the image are clamped to its edge; an empty image answers clear.
  Color GetPixel(int x, int y) const;
  // Coordinates outside the image are ignored.
  void SetPixel(int x, int y, const Color& color);
  Color Read(size_t index) const;  // pixel index y * width + x, unchecked
  void Write(size_t index, const Color& color);
  void Fill(const Color& color);

  // Texel (x, y) after applying the wrap modes to out-of-range coordinates.
  Color GetPixelWrapped(int x, int y, TextureWrapMode wrapU, TextureWrapMode wrapV) const;
  // u, v in [0, 1] across the image; texel centres at (i + 0.5) / size.
  Color Sample(float u, float v, FilterMode filter, TextureWrapMode wrapU, TextureWrapMode wrapV) const;

  // Copies a rectangle of another image (any format) into this one at (dx, dy); parts
  // outside either image are skipped.
  void CopyFrom(const PixelBuffer& src, int sx, int sy, int width, int height, int dx, int dy);

  static int WrapCoord(int i, int size, TextureWrapMode mode);

 private:
  int width_ = 0;
  int height_ = 0;
  TextureFormat format_ = TextureFormat::RGBA32;
  PixelLayout layout_ = LayoutOf(TextureFormat::RGBA32);
  std::vector<uint8_t> data_;
};

inline uint8_t ToUnorm8(float v) {
  if (!(v > 0.0f)) return 0;
  if (v >= 1.0f) return 255;
  return static_cast<uint8_t>(v * 255.0f + 0.5f);
}

inline uint32_t PackRGBA8(const Color& c) {
  return uint32_t(ToUnorm8(c.r)) | (uint32_t(ToUnorm8(c.g)) << 8) | (uint32_t(ToUnorm8(c.b)) << 16) |
         (uint32_t(ToUnorm8(c.a)) << 24);
}

inline Color UnpackRGBA8(uint32_t p) {
  constexpr float k = 1.0f / 255.0f;
  return {float(p & 0xFF) * k, float((p >> 8) & 0xFF) * k, float((p >> 16) & 0xFF) * k, float(p >> 24) * k};
}

}  // namespace eng
