#pragma once
#include <cstdint>

#include "engine/math/Vector2.h"
#include "engine/object/TypeRegistry.h"
#include "engine/render/PixelBuffer.h"

namespace eng {

// Base of every image asset: size, sampling state and the pixels the renderer reads.
class Texture : public Object {
  ENG_TYPE(Texture, Object)

 public:
  Texture() = default;

  virtual int width() const { return pixels_.width(); }
  virtual int height() const { return pixels_.height(); }
  Vector2 texelSize() const;

  FilterMode filterMode() const { return filterMode_; }
  void SetFilterMode(FilterMode mode) { filterMode_ = mode; }
  TextureWrapMode wrapMode() const { return wrapModeU_; }
  void SetWrapMode(TextureWrapMode mode) { wrapModeU_ = wrapModeV_ = mode; }
  TextureWrapMode wrapModeU() const { return wrapModeU_; }
  TextureWrapMode wrapModeV() const { return wrapModeV_; }
  void SetWrapModeU(TextureWrapMode mode) { wrapModeU_ = mode; }
  void SetWrapModeV(TextureWrapMode mode) { wrapModeV_ = mode; }
  int anisoLevel() const { return anisoLevel_; }
  void SetAnisoLevel(int level) { anisoLevel_ = level; }

  // Bilinear or point sample with this texture's filter and wrap modes.
  Color Sample(const Vector2& uv) const {
    return pixels_.Sample(uv.x, uv.y, filterMode_, wrapModeU_, wrapModeV_);
  }

  // What the renderer samples. Render textures allocate on first use.
  virtual const PixelBuffer& pixels() const { return pixels_; }
  // Grows whenever the content changes, so readers can tell a stale copy.
  uint64_t contentVersion() const { return contentVersion_; }
  void MarkContentChanged() { ++contentVersion_; }

 protected:
  PixelBuffer pixels_;
  FilterMode filterMode_ = FilterMode::Bilinear;
  TextureWrapMode wrapModeU_ = TextureWrapMode::Repeat;
  TextureWrapMode wrapModeV_ = TextureWrapMode::Repeat;
  int anisoLevel_ = 1;
  uint64_t contentVersion_ = 0;
};

}  // namespace eng
