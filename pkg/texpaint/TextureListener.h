#pragma once
#include <span>

#include "pkg/texpaint/TexelChange.h"

namespace pkg::texpaint {

// Told what happens to a painted texture, so a counter can keep its figures without
// reading the whole image again.
class TextureListener {
 public:
  virtual ~TextureListener() = default;
  // A dab changed these texels.
  virtual void OnTexelsChanged(std::span<const TexelChange> changes) = 0;
  // The whole image changed at once (made, filled, cleared or reset).
  virtual void OnTextureRewritten() = 0;
};

}  // namespace pkg::texpaint
