#pragma once

namespace eng {
class Shader;
}

namespace Kel {

// The paint shader of the colour diffusion, registered under ColorDiffusion::kShaderName
// when the game's code loads, so scene materials name it. Its passes work in centred
// texture coordinates (uv - 0.5) scaled by "_DrawScale", blend by alpha over what the
// source shows, and are limited by "_MaskTex" (red × alpha; white when unset):
// 0 a stroke: the segment "_StartPoint" to "_EndPoint" widened by "_DrawRadius", full
//   strength inside "_DrawHardness" of the radius and easing out to the rim (at least one
//   texel), in "_DrawColor";
// 1 a fill with "_DrawColor" times "_BlendTex";
// 2 "_BlendTex" laid over the picture;
// 3 a stroke like 0 that also fades from its centre line to its rim;
// 4 a fill like 1 where the mask is not.
class ColorDiffusionShader {
 public:
  static eng::Shader* Get();
};

}  // namespace Kel
