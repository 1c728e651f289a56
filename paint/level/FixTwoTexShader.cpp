// The compositing shader of the level helper's texture merge: "_OverlayTex" laid over
// "_MainTex" by its alpha (the usual "over" operator), at the destination's size.
#include <algorithm>

#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/ShaderPass.h"
#include "engine/render/TextureSampler.h"

namespace Kel {
namespace {

constexpr const char* kShaderName = "Toys/FixTwoTex";

// Fills one row for pixels x0 up to but not including x1; out[0] is pixel x0. Colours are not
// premultiplied: half-transparent red over opaque blue gives alpha 0.5 + 1 * 0.5 = 1 and colour
// (0.5, 0, 0.5).
void OverlayRow(const eng::ImageContext& c, int y, int x0, int x1, eng::Color* out) {
  const eng::Texture* overlayTexture = c.material ? c.material->GetTexture("_OverlayTex") : nullptr;
  const eng::TextureSampler overlay = eng::TextureSampler::For(
      overlayTexture, c.material ? c.material->GetTextureScaleOffset("_OverlayTex") : eng::Vector4(1, 1, 0, 0));
  // Samples at pixel centres: in a width of 4, x = 0 gives u = 0.125. Since u and v are fractions,
  // an overlay of another size is stretched to fit.
  const float v = (float(y) + 0.5f) / float(c.height);
  for (int x = x0; x < x1; ++x) {
    const float u = (float(x) + 0.5f) / float(c.width);
    float base[4];
    c.sourceSampler.Sample(u, v, base);
    if (!c.source) base[0] = base[1] = base[2] = base[3] = 0;
    if (!overlayTexture || !overlay.valid()) {
      out[x - x0] = eng::Color(base[0], base[1], base[2], base[3]);
      continue;
    }
    float top[4];
    overlay.Sample(u, v, top);
    const float a = top[3] + base[3] * (1 - top[3]);
    eng::Color result(0, 0, 0, a);
    // Dividing by a undoes the alpha weighting. Where both layers are fully transparent a is 0,
    // and the pixel stays transparent black instead of dividing by zero.
    if (a > 0) {
      for (int i = 0; i < 3; ++i) result[i] = (top[i] * top[3] + base[i] * base[3] * (1 - top[3])) / a;
    }
    out[x - x0] = result;
  }
}

bool RegisterShader() {
  auto shader = std::make_shared<eng::Shader>(kShaderName);
  eng::ShaderPass pass;
  pass.name = "FixTwoTex";
  pass.depthTest = eng::CompareFunction::Always;
  pass.depthWrite = false;
  pass.cull = eng::CullMode::Off;
  pass.imageKernel = &OverlayRow;
  shader->AddPass(std::move(pass));
  shader->TextureProperty("_MainTex").TextureProperty("_OverlayTex");
  eng::Shader::Register(shader);
  return true;
}

// Initialising this constant is what registers the shader; its value is never read.
[[maybe_unused]] const bool registered = RegisterShader();

}  // namespace
}  // namespace Kel
