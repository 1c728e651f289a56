#pragma once

namespace pkg::texpaint {

// How a brush's colour combines with a texel, at the brush's strength there.
enum class BlendMode {
  AlphaBlend,   // laid over what is there ("over"); paints opaque on a transparent texel too
  Replace,      // moves every channel, alpha included, toward the colour
  Additive,     // adds the colour
  Subtractive,  // takes the colour away; (0, 0, 0, 1) erases alpha only
  Multiply,     // tints by the colour
};

}  // namespace pkg::texpaint
