#pragma once
#include <memory>

namespace eng {
class RenderTexture;
class Texture;
class Texture2D;
}  // namespace eng

namespace Kel {

// Copies of textures into new readable 2D textures; the caller owns the copy.
class RTHelper {
 public:
  // ARGB32, the render texture's size, clamped. Leaves that render texture active.
  static std::shared_ptr<eng::Texture2D> RenderTexture2Texture2D(eng::RenderTexture* rt);
  // RGBA32, the source's size, through a temporary render texture; the active render
  // target is restored afterwards.
  static std::shared_ptr<eng::Texture2D> Texture2Texture2D(eng::Texture* texture);
};

}  // namespace Kel
