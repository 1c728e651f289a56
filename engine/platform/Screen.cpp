/*
 * Changes the screen size and carries the safe area over to it.
 */
#include "engine/platform/Screen.h"

#include <string>

#include "engine/console/Console.h"

namespace eng {

bool Screen::SetResolution(int width, int height, bool fullScreen) {
  if (width < 1 || height < 1) {
    Console::Error("Screen: refused resolution " + std::to_string(width) + " x " + std::to_string(height));
    return false;
  }
  // Must run before width_ and height_ are overwritten. Going from 750 to 1500 wide gives sx = 2,
  // doubling the area's x and width.
  const float sx = static_cast<float>(width) / static_cast<float>(width_);
  const float sy = static_cast<float>(height) / static_cast<float>(height_);
  safeArea_ = {safeArea_.x * sx, safeArea_.y * sy, safeArea_.width * sx, safeArea_.height * sy};
  width_ = width;
  height_ = height;
  fullScreen_ = fullScreen;
  return true;
}

}  // namespace eng
