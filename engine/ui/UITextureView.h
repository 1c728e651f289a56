#pragma once
#include <cstdint>

namespace eng {

// Pixels a graphic samples when it is drawn: RGBA8 (4 channels) or coverage (1 channel),
// rows from the bottom. Valid while the owner of the pixels is unchanged.
struct UITextureView {
  const uint8_t* data = nullptr;
  int width = 0;
  int height = 0;
  int channels = 4;
  bool bilinear = true;

  explicit operator bool() const { return data && width > 0 && height > 0; }
};

}  // namespace eng
