#include "engine/render/TextureSampler.h"

#include "engine/render/Texture.h"

namespace eng {

TextureSampler TextureSampler::For(const Texture* texture, const Vector4& scaleOffset) {
  TextureSampler s;
  s.scaleOffset = scaleOffset;
  if (!texture || !texture->alive()) return s;
  const PixelBuffer& p = texture->pixels();
  if (p.empty()) return s;
  s.pixels = &p;
  s.width = p.width();
  s.height = p.height();
  s.rgba8 = p.isRGBA8() ? p.rgba8() : nullptr;
  s.filter = texture->filterMode();
  s.wrapU = texture->wrapModeU();
  s.wrapV = texture->wrapModeV();
  return s;
}

}  // namespace eng
