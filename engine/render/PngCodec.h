#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

// PNG in and out through libpng. Images arrive through the content update, so a decode is
// sized by the file itself: the header's dimensions must fit the limits and be reachable
// from the compressed bytes there are, before any pixel memory is taken.
class PngCodec {
 public:
  static constexpr uint32_t kMaxSide = 16384;
  static constexpr uint64_t kMaxPixels = uint64_t(8192) * 8192;

  struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // 8-bit RGBA, rows top-down
  };

  static bool Decode(const uint8_t* data, size_t size, Image& out, std::string& error);
  // `channels` 1 (grey), 3 (RGB) or 4 (RGBA); rows top-down, tightly packed.
  static bool Encode(int width, int height, int channels, const uint8_t* rows, std::vector<uint8_t>& out,
                     std::string& error);
};

}  // namespace eng
