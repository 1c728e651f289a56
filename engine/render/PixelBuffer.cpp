/*
 * Sizes an image's storage and converts between Color and the stored format. Reset picks the
 * layout that Read and Write branch on. Both take an unchecked index, y * width + x, so the
 * coordinate methods bring x and y into range first: GetPixel clamps, SetPixel drops the write,
 * GetPixelWrapped wraps. Sample gets its texels through GetPixelWrapped, while Fill and CopyFrom
 * move raw bytes wherever the formats allow it.
 */
#include "engine/render/PixelBuffer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace eng {

// The layout must be set before the storage is sized, because bytesPerPixel comes from it.
// Pointers taken earlier from bytes(), rgba8() or floats() may dangle after this call.
void PixelBuffer::Reset(int width, int height, TextureFormat format) {
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  format_ = format;
  layout_ = LayoutOf(format);
  data_.assign(size_t(width_) * size_t(height_) * size_t(layout_.bytesPerPixel), 0);
}

// Channels the format lacks read as 0 for colour and 1 for alpha. Alpha8 instead reads as white
// carrying the stored alpha.
Color PixelBuffer::Read(size_t index) const {
  const int ch = layout_.channels;
  if (layout_.storage == PixelStorage::U8) {
    const uint8_t* p = data_.data() + index * size_t(layout_.bytesPerPixel);
    constexpr float k = 1.0f / 255.0f;
    switch (ch) {
      case 1:
        if (format_ == TextureFormat::Alpha8) return {1.0f, 1.0f, 1.0f, p[0] * k};
        return {p[0] * k, 0.0f, 0.0f, 1.0f};
      case 3: return {p[0] * k, p[1] * k, p[2] * k, 1.0f};
      default: return {p[0] * k, p[1] * k, p[2] * k, p[3] * k};
    }
  }
  const float* f = floats() + index * size_t(ch);
  switch (ch) {
    case 1: return {f[0], 0.0f, 0.0f, 1.0f};
    case 2: return {f[0], f[1], 0.0f, 1.0f};
    default: return {f[0], f[1], f[2], f[3]};
  }
}

// 8-bit formats clamp each channel to [0, 1] and round: 0.5 becomes 127.5 + 0.5 = 128. Float
// formats keep the value as given, out of range or not.
void PixelBuffer::Write(size_t index, const Color& c) {
  const int ch = layout_.channels;
  if (layout_.storage == PixelStorage::U8) {
    uint8_t* p = data_.data() + index * size_t(layout_.bytesPerPixel);
    switch (ch) {
      case 1: p[0] = ToUnorm8(format_ == TextureFormat::Alpha8 ? c.a : c.r); return;
      case 3: p[0] = ToUnorm8(c.r); p[1] = ToUnorm8(c.g); p[2] = ToUnorm8(c.b); return;
      default: {
        const uint32_t v = PackRGBA8(c);
        std::memcpy(p, &v, 4);
        return;
      }
    }
  }
  float* f = floats() + index * size_t(ch);
  f[0] = c.r;
  if (ch >= 2) f[1] = c.g;
  if (ch >= 4) {
    f[2] = c.b;
    f[3] = c.a;
  }
}

Color PixelBuffer::GetPixel(int x, int y) const {
  // Must precede the clamps: with a zero width the upper bound would be -1, below the lower one,
  // which std::clamp does not allow.
  if (empty()) return Color::clear();
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  return Read(size_t(y) * size_t(width_) + size_t(x));
}

void PixelBuffer::SetPixel(int x, int y, const Color& color) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  Write(size_t(y) * size_t(width_) + size_t(x), color);
}

void PixelBuffer::Fill(const Color& color) {
  if (empty()) return;
  if (isRGBA8()) {
    std::fill_n(rgba8(), size_t(width_) * size_t(height_), PackRGBA8(color));
    return;
  }
  // Converts the colour once into pixel 0, then copies those bytes to the rest.
  Write(0, color);
  const size_t bpp = size_t(layout_.bytesPerPixel);
  for (size_t i = 1, n = size_t(width_) * size_t(height_); i < n; ++i)
    std::memcpy(data_.data() + i * bpp, data_.data(), bpp);
}

int PixelBuffer::WrapCoord(int i, int size, TextureWrapMode mode) {
  // Also keeps a zero size away from the modulo below.
  if (size <= 1) return 0;
  switch (mode) {
    case TextureWrapMode::Repeat: {
      // The remainder takes the sign of i, so with size 4, i = -1 gives -1 and is moved up to 3.
      int r = i % size;
      return r < 0 ? r + size : r;
    }
    case TextureWrapMode::Clamp: return std::clamp(i, 0, size - 1);
    case TextureWrapMode::Mirror: {
      // One period is the image followed by its reflection, with the edge texel repeated: for size
      // 4, i = 4 gives 3, i = 5 gives 2, and i = -1 becomes 7, then 0.
      const int period = size * 2;
      int r = i % period;
      if (r < 0) r += period;
      return r < size ? r : period - 1 - r;
    }
    case TextureWrapMode::MirrorOnce: {
      // Reflects about the left edge only, so -1 gives 0 and -2 gives 1; beyond size - 1 on either
      // side the last texel holds.
      const int m = i < 0 ? -i - 1 : i;
      return std::min(m, size - 1);
    }
  }
  return 0;
}

Color PixelBuffer::GetPixelWrapped(int x, int y, TextureWrapMode wrapU, TextureWrapMode wrapV) const {
  if (empty()) return Color::clear();
  return Read(size_t(WrapCoord(y, height_, wrapV)) * size_t(width_) + size_t(WrapCoord(x, width_, wrapU)));
}

Color PixelBuffer::Sample(float u, float v, FilterMode filter, TextureWrapMode wrapU, TextureWrapMode wrapV) const {
  if (empty()) return Color::clear();
  // Casting NaN or infinity to int is undefined, so such coordinates become 0.
  if (!std::isfinite(u)) u = 0.0f;
  if (!std::isfinite(v)) v = 0.0f;
  const float fx = u * float(width_);
  const float fy = v * float(height_);
  if (filter == FilterMode::Point) return GetPixelWrapped(int(std::floor(fx)), int(std::floor(fy)), wrapU, wrapV);
  // Texel centres sit at half units, so the shift makes the fraction the weight of the next texel.
  // With width 4 and u = 0.5, sx is 1.5: texels 1 and 2 count half each.
  const float sx = fx - 0.5f, sy = fy - 0.5f;
  const float x0f = std::floor(sx), y0f = std::floor(sy);
  const float tx = sx - x0f, ty = sy - y0f;
  const int x0 = int(x0f), y0 = int(y0f);
  const Color c00 = GetPixelWrapped(x0, y0, wrapU, wrapV);
  const Color c10 = GetPixelWrapped(x0 + 1, y0, wrapU, wrapV);
  const Color c01 = GetPixelWrapped(x0, y0 + 1, wrapU, wrapV);
  const Color c11 = GetPixelWrapped(x0 + 1, y0 + 1, wrapU, wrapV);
  return Color::LerpUnclamped(Color::LerpUnclamped(c00, c10, tx), Color::LerpUnclamped(c01, c11, tx), ty);
}

void PixelBuffer::CopyFrom(const PixelBuffer& src, int sx, int sy, int width, int height, int dx, int dy) {
  // Trim the rectangle to both images.
  if (sx < 0) { dx -= sx; width += sx; sx = 0; }
  // Moving one origin up to 0 shifts the other by the same amount and shortens the copy: sy = -2,
  // dy = 0, height = 10 becomes sy = 0, dy = 2, height = 8.
  if (sy < 0) { dy -= sy; height += sy; sy = 0; }
  if (dx < 0) { sx -= dx; width += dx; dx = 0; }
  if (dy < 0) { sy -= dy; height += dy; dy = 0; }
  width = std::min({width, src.width_ - sx, width_ - dx});
  height = std::min({height, src.height_ - sy, height_ - dy});
  if (width <= 0 || height <= 0) return;
  // Bytes can be copied as they are when the formats match or both are 8-bit RGBA in memory; other
  // pairs convert pixel by pixel through Color.
  const bool same = src.format_ == format_ ||
                    (src.isRGBA8() && isRGBA8());
  for (int row = 0; row < height; ++row) {
    const size_t si = size_t(sy + row) * size_t(src.width_) + size_t(sx);
    const size_t di = size_t(dy + row) * size_t(width_) + size_t(dx);
    if (same) {
      const size_t bpp = size_t(layout_.bytesPerPixel);
      std::memmove(data_.data() + di * bpp, src.data_.data() + si * bpp, size_t(width) * bpp);
    } else {
      for (int i = 0; i < width; ++i) Write(di + size_t(i), src.Read(si + size_t(i)));
    }
  }
}

}  // namespace eng
