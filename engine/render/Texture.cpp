/*
 * Computes the size of one texel in texture coordinates, zero for an empty axis.
 */
#include "engine/render/Texture.h"

namespace eng {

ENG_REGISTER(Texture) {}

Vector2 Texture::texelSize() const {
  return {width() > 0 ? 1.0f / float(width()) : 0.0f, height() > 0 ? 1.0f / float(height()) : 0.0f};
}

}  // namespace eng
