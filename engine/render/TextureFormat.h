#pragma once
#include <cstdint>
#include <string_view>

namespace eng {

// Pixel layouts of CPU images. RGBA32 and ARGB32 are both kept as R, G, B, A bytes in
// memory (the names differ only in the raw byte order they read and write).
enum class TextureFormat {
  Alpha8,
  R8,
  RGB24,
  RGBA32,
  ARGB32,
  RHalf,
  RGHalf,
  RGBAHalf,
  RFloat,
  RGFloat,
  RGBAFloat,
};

// Formats a render texture can be made in; each maps onto a TextureFormat.
enum class RenderTextureFormat {
  ARGB32,
  Default,  // ARGB32
  R8,
  RHalf,
  RGHalf,
  ARGBHalf,
  RFloat,
  RGFloat,
  ARGBFloat,
  DefaultHDR,  // ARGBHalf
};

enum class FilterMode { Point, Bilinear, Trilinear };
enum class TextureWrapMode { Repeat, Clamp, Mirror, MirrorOnce };

// How an image is laid out in memory.
enum class PixelStorage { U8, F32 };

struct PixelLayout {
  PixelStorage storage = PixelStorage::U8;
  int channels = 4;        // channels held per pixel
  int bytesPerPixel = 4;   // of the in-memory layout
};

PixelLayout LayoutOf(TextureFormat format);
TextureFormat ToTextureFormat(RenderTextureFormat format);
std::string_view FormatName(TextureFormat format);
std::string_view FormatName(RenderTextureFormat format);
// Bytes per pixel of GetRawTextureData (halves take two bytes per channel).
int RawBytesPerPixel(TextureFormat format);

}  // namespace eng
