/*
 * Converts between PNG files and raw 8-bit rows using libpng's simplified png_image interface.
 * Decode runs CheckHeader on the raw bytes first, and libpng sees the data only if that passes.
 * Encode measures the result, then writes it. On failure both return false with a reason in error
 * and leave out untouched.
 */
#include "engine/render/PngCodec.h"

#include <png.h>

#include <cstring>

namespace eng {
namespace {

// The casts come before the shifts because a byte of 0x80 or more shifted by 24 would not fit a
// signed int.
uint32_t BigEndian32(const uint8_t* p) {
  return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

// Samples per pixel by colour type; 0 for a type PNG does not have.
int ChannelsOf(uint8_t colourType) {
  switch (colourType) {
    case 0: return 1;  // grey
    case 2: return 3;  // RGB
    case 3: return 1;  // palette index
    case 4: return 2;  // grey + alpha
    case 6: return 4;  // RGBA
    default: return 0;
  }
}

// The header's claim against the file: the filtered rows must fit into what its bytes can
// inflate to (deflate grows data at most 1032 times).
bool CheckHeader(const uint8_t* data, size_t size, std::string& error) {
  static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  // 33 bytes are the 8-byte signature plus the whole IHDR chunk: length 4, type 4, data 13,
  // checksum 4. The fixed offsets read below all lie within them.
  if (size < 33 || std::memcmp(data, kSignature, 8) != 0 || std::memcmp(data + 12, "IHDR", 4) != 0) {
    error = "not a PNG image";
    return false;
  }
  const uint32_t width = BigEndian32(data + 16);
  const uint32_t height = BigEndian32(data + 20);
  const int bits = data[24];
  const int channels = ChannelsOf(data[25]);
  if (width == 0 || height == 0 || channels == 0 || (bits != 1 && bits != 2 && bits != 4 && bits != 8 && bits != 16)) {
    error = "a damaged PNG header";
    return false;
  }
  // Both limits matter: 16384 x 4096 just meets the pixel limit, while 16384 x 16384 passes the
  // side limit but not this one.
  if (width > PngCodec::kMaxSide || height > PngCodec::kMaxSide || uint64_t(width) * height > PngCodec::kMaxPixels) {
    error = "a PNG of " + std::to_string(width) + " x " + std::to_string(height) + " is larger than allowed";
    return false;
  }
  // Each row is one filter byte plus its samples rounded up to whole bytes: 10 pixels of 1-bit
  // grey take 1 + 17 / 8 = 3. An 8192 x 8192 RGBA image at 8 bits therefore needs a file of at
  // least 260120 bytes.
  const uint64_t rowBytes = 1 + (uint64_t(width) * channels * bits + 7) / 8;
  if (rowBytes * height > uint64_t(size) * 1032) {
    error = "a PNG of " + std::to_string(width) + " x " + std::to_string(height) + " cannot come from " +
            std::to_string(size) + " bytes";
    return false;
  }
  return true;
}

}  // namespace

bool PngCodec::Decode(const uint8_t* data, size_t size, Image& out, std::string& error) {
  if (!data || !CheckHeader(data, size, error)) return false;
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, data, size)) {
    error = image.message;
    return false;
  }
  image.format = PNG_FORMAT_RGBA;
  // PNG_IMAGE_SIZE depends on the format, so the format is set first; RGBA gives width * height *
  // 4 bytes whatever the file stores.
  std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
    error = image.message;
    png_image_free(&image);
    return false;
  }
  out.width = static_cast<int>(image.width);
  out.height = static_cast<int>(image.height);
  out.rgba = std::move(pixels);
  return true;
}

bool PngCodec::Encode(int width, int height, int channels, const uint8_t* rows, std::vector<uint8_t>& out,
                      std::string& error) {
  if (width <= 0 || height <= 0 || (channels != 1 && channels != 3 && channels != 4)) {
    error = "nothing to encode";
    return false;
  }
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = channels == 1 ? PNG_FORMAT_GRAY : channels == 3 ? PNG_FORMAT_RGB : PNG_FORMAT_RGBA;
  png_alloc_size_t bytes = 0;
  // With no output buffer libpng only reports the size needed. The row stride of 0 here and below
  // means tightly packed rows.
  if (!png_image_write_get_memory_size(image, bytes, 0, rows, 0, nullptr)) {
    error = image.message;
    return false;
  }
  std::vector<uint8_t> png(bytes);
  if (!png_image_write_to_memory(&image, png.data(), &bytes, 0, rows, 0, nullptr)) {
    error = image.message;
    return false;
  }
  png.resize(bytes);
  out = std::move(png);
  return true;
}

}  // namespace eng
