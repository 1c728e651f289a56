#include "paint/effects/ColorDiffusionShader.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "paint/effects/ColorDiffusion.h"

namespace Kel {
namespace {

using eng::Color;
using eng::DrawConstants;
using eng::ImageContext;
using eng::TextureSampler;
using eng::Vector4;

// Constant slots the bind fills.
enum { kDrawColor = 0, kStart = 1, kEnd = 2, kScale = 3 };
enum { kRadius = 0, kHardness = 1 };
enum { kMask = 0, kBlendTex = 1 };

void Bind(const eng::Material& m, DrawConstants& c) {
  c.vectors[kDrawColor] = m.GetVector("_DrawColor");
  c.vectors[kStart] = m.GetVector("_StartPoint");
  c.vectors[kEnd] = m.GetVector("_EndPoint");
  c.vectors[kScale] = m.GetVector("_DrawScale");
  c.floats[kRadius] = m.GetFloat("_DrawRadius");
  c.floats[kHardness] = m.GetFloat("_DrawHardness");
  c.textures[kMask] = TextureSampler::For(m.GetTexture("_MaskTex"), m.GetTextureScaleOffset("_MaskTex"));
  c.textures[kBlendTex] = TextureSampler::For(m.GetTexture("_BlendTex"), m.GetTextureScaleOffset("_BlendTex"));
}

// What the source shows at texel (x, y) of the destination: the texel itself when the
// sizes match (the working copy), else a sample.
Color Source(const ImageContext& c, int x, int y, float u, float v) {
  const TextureSampler& s = c.sourceSampler;
  if (s.rgba8 && s.width == c.width && s.height == c.height && s.scaleOffset == Vector4(1, 1, 0, 0))
    return eng::UnpackRGBA8(s.rgba8[size_t(y) * size_t(c.width) + size_t(x)]);
  if (!s.valid()) return Color::clear();
  return s.Sample(u, v);
}

float MaskAt(const TextureSampler& mask, float u, float v) {
  if (!mask.valid()) return 1.0f;
  const Color m = mask.Sample(u, v);
  return m.r * m.a;
}

// `color` laid over `under` with strength k (0..1).
Color Over(const Color& under, const Color& color, float k) {
  k = std::min(std::max(k, 0.0f), 1.0f);
  const float keep = under.a * (1.0f - k);
  const float a = k + keep;
  if (!(a > 0.0f)) return under;
  const float inv = 1.0f / a;
  return {(color.r * k + under.r * keep) * inv, (color.g * k + under.g * keep) * inv,
          (color.b * k + under.b * keep) * inv, a};
}

Color ColorOf(const Vector4& v) { return {v.x, v.y, v.z, v.w}; }

template <bool Gradient>
void Stroke(const ImageContext& c, int y, int x0, int x1, Color* out) {
  const DrawConstants& k = c.constants;
  const Vector4 scale = k.vectors[kScale];
  const float sx = k.vectors[kStart].x * scale.x, sy = k.vectors[kStart].y * scale.y;
  const float ex = k.vectors[kEnd].x * scale.x, ey = k.vectors[kEnd].y * scale.y;
  const float radius = std::max(k.floats[kRadius], 0.0f);
  const float hardness = std::min(std::max(k.floats[kHardness], 0.0f), 1.0f);
  // The edge eases over at least one texel, so a hard stroke is not jagged.
  const float texel = std::max(std::fabs(scale.x) / float(c.width), std::fabs(scale.y) / float(c.height));
  const float inner = radius * hardness;
  const float soft = std::max(radius - inner, texel);
  const float reach = inner + soft;
  const Color draw = ColorOf(k.vectors[kDrawColor]);
  const float du = 1.0f / float(c.width), v = (float(y) + 0.5f) / float(c.height);
  const float qy = (v - 0.5f) * scale.y;
  const float dx = ex - sx, dy = ey - sy, len2 = dx * dx + dy * dy;
  // Outside the stroke's box the row is the source unchanged.
  const bool rowInside = qy >= std::min(sy, ey) - reach && qy <= std::max(sy, ey) + reach;
  for (int x = x0; x < x1; ++x) {
    const float u = (float(x) + 0.5f) * du;
    const Color under = Source(c, x, y, u, v);
    const float qx = (u - 0.5f) * scale.x;
    if (!rowInside || qx < std::min(sx, ex) - reach || qx > std::max(sx, ex) + reach) {
      out[x - x0] = under;
      continue;
    }
    float t = len2 > 0.0f ? ((qx - sx) * dx + (qy - sy) * dy) / len2 : 0.0f;
    t = std::min(std::max(t, 0.0f), 1.0f);
    const float px = qx - (sx + dx * t), py = qy - (sy + dy * t);
    const float d = std::sqrt(px * px + py * py);
    float weight = 0.0f;
    if (d <= inner) {
      weight = 1.0f;
    } else if (d < reach) {
      const float s = 1.0f - (d - inner) / soft;
      weight = s * s * (3.0f - 2.0f * s);
    }
    if (Gradient) weight *= radius > 0.0f ? std::max(0.0f, 1.0f - d / radius) : 0.0f;
    if (weight <= 0.0f) {
      out[x - x0] = under;
      continue;
    }
    out[x - x0] = Over(under, draw, weight * draw.a * MaskAt(k.textures[kMask], u, v));
  }
}

template <bool Inverse>
void FillPass(const ImageContext& c, int y, int x0, int x1, Color* out) {
  const DrawConstants& k = c.constants;
  const Color draw = ColorOf(k.vectors[kDrawColor]);
  const TextureSampler& blend = k.textures[kBlendTex];
  const float du = 1.0f / float(c.width), v = (float(y) + 0.5f) / float(c.height);
  for (int x = x0; x < x1; ++x) {
    const float u = (float(x) + 0.5f) * du;
    const Color under = Source(c, x, y, u, v);
    const Color b = blend.valid() ? blend.Sample(u, v) : Color::white();
    const float mask = MaskAt(k.textures[kMask], u, v);
    const Color color(draw.r * b.r, draw.g * b.g, draw.b * b.b, 1.0f);
    out[x - x0] = Over(under, color, draw.a * b.a * (Inverse ? 1.0f - mask : mask));
  }
}

void BlendPass(const ImageContext& c, int y, int x0, int x1, Color* out) {
  const DrawConstants& k = c.constants;
  const TextureSampler& blend = k.textures[kBlendTex];
  const float du = 1.0f / float(c.width), v = (float(y) + 0.5f) / float(c.height);
  for (int x = x0; x < x1; ++x) {
    const float u = (float(x) + 0.5f) * du;
    const Color under = Source(c, x, y, u, v);
    if (!blend.valid()) {
      out[x - x0] = under;
      continue;
    }
    const Color b = blend.Sample(u, v);
    out[x - x0] = Over(under, b, b.a * MaskAt(k.textures[kMask], u, v));
  }
}

eng::ShaderPass ImagePass(const char* name, eng::ImageRowKernel kernel) {
  eng::ShaderPass p;
  p.name = name;
  p.imageKernel = std::move(kernel);
  p.bind = &Bind;
  p.depthTest = eng::CompareFunction::Always;
  p.depthWrite = false;
  p.cull = eng::CullMode::Off;
  return p;
}

std::shared_ptr<eng::Shader> Make() {
  auto s = std::make_shared<eng::Shader>(std::string(ColorDiffusion::kShaderName));
  s->AddPass(ImagePass("Stroke", &Stroke<false>));
  s->AddPass(ImagePass("Fill", &FillPass<false>));
  s->AddPass(ImagePass("Blend", &BlendPass));
  s->AddPass(ImagePass("GradientStroke", &Stroke<true>));
  s->AddPass(ImagePass("InverseFill", &FillPass<true>));
  s->TextureProperty("_MainTex")
      .TextureProperty("_MaskTex")
      .TextureProperty("_BlendTex")
      .VectorProperty("_DrawColor", Vector4(1, 1, 1, 1))
      .VectorProperty("_StartPoint", Vector4(0, 0, 0, 0))
      .VectorProperty("_EndPoint", Vector4(0, 0, 0, 0))
      .VectorProperty("_DrawScale", Vector4(1, 1, 0, 0))
      .Float("_DrawRadius", 0.1f)
      .Float("_DrawHardness", 1.0f);
  return s;
}

// Registered as the code loads, before any scene names it.
const bool registered = [] {
  eng::Shader::Register(Make());
  return true;
}();

}  // namespace

eng::Shader* ColorDiffusionShader::Get() {
  (void)registered;
  return eng::Shader::Find(ColorDiffusion::kShaderName);
}

}  // namespace Kel
