/*
 * Computes the paint passes in C++, one run of texels in one row at a time. Bind copies the
 * material's properties into numbered constant slots, and the row kernels read them from there
 * together with the source picture. Each kernel works out a strength per texel and lays a colour
 * over the source with it; strokes also have an 8-bit kernel that copies untouched texels and
 * fills the solid middle with one value. Make puts the passes together in the order of the pass
 * numbers ColorDiffusion blits with, and the shader is registered during static initialisation.
 */
#include "paint/effects/ColorDiffusionShader.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "paint/effects/ColorDiffusion.h"
#include "pkg/texpaint/TexelBlend.h"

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

// All passes share this bind, so a slot means the same in every kernel; a new property needs a
// slot in the enums above and a line here.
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

// The source row under destination row y: the texels themselves when the source has the
// destination's size (the working copy), else samples.
class SourceRow {
 public:
  // Rows are sampled at texel centres: row 0 of 512 lies at v = 0.5 / 512. Direct reading needs
  // equal sizes and a neutral scale and offset, since only then does texel x of the source lie
  // under texel x of the destination.
  SourceRow(const ImageContext& c, int y) : c_(c), v_((float(y) + 0.5f) / float(c.height)) {
    const TextureSampler& s = c.sourceSampler;
    if (s.rgba8 && s.width == c.width && s.height == c.height && s.scaleOffset == Vector4(1, 1, 0, 0))
      row_ = s.rgba8 + size_t(y) * size_t(c.width);
  }
  // x serves the direct read and u the sampled one, so both must name the same texel. A source
  // that cannot be sampled counts as transparent.
  Color At(int x, float u) const {
    if (row_) return eng::UnpackRGBA8(row_[x]);
    return c_.sourceSampler.valid() ? c_.sourceSampler.Sample(u, v_) : Color::clear();
  }

 private:
  const ImageContext& c_;
  float v_;
  const uint32_t* row_ = nullptr;
};

// An unset mask limits nothing. Red 0.5 with alpha 0.5 lets a quarter of the strength through.
inline float MaskAt(const TextureSampler& mask, float u, float v) {
  if (!mask.valid()) return 1.0f;
  const Color m = mask.Sample(u, v);
  return m.r * m.a;
}

// `color` (opaque) laid over `under` with strength k.
inline Color Over(const Color& under, const Color& color, float k) {
  k = std::min(std::max(k, 0.0f), 1.0f);
  if (k >= 1.0f) return {color.r, color.g, color.b, 1.0f};
  if (under.a >= 1.0f)  // the usual case: an opaque picture stays opaque
    return {under.r + (color.r - under.r) * k, under.g + (color.g - under.g) * k, under.b + (color.b - under.b) * k,
            1.0f};
  // A see-through picture weighs in by what is left of its alpha: with under.a = 0.5 and k = 0.5,
  // keep is 0.25 and the new alpha 0.75, so the new colour counts two thirds and the old one
  // third.
  const float keep = under.a * (1.0f - k);
  const float a = k + keep;
  // Nothing laid over a fully transparent texel would divide by zero below.
  if (!(a > 0.0f)) return under;
  const float inv = 1.0f / a;
  return {(color.r * k + under.r * keep) * inv, (color.g * k + under.g * keep) * inv,
          (color.b * k + under.b * keep) * inv, a};
}

Color ColorOf(const Vector4& v) { return {v.x, v.y, v.z, v.w}; }

// A stroke's shape for one row: where it can reach and its weight at a texel.
struct StrokeRow {
  StrokeRow(const ImageContext& c, int y) {
    const DrawConstants& k = c.constants;
    const Vector4 scale = k.vectors[kScale];
    // The end points are scaled like the texels, but the radius is not: with an x scale of 2, a
    // radius of 0.1 covers only 0.05 of the texture's width to each side.
    sx = k.vectors[kStart].x * scale.x, sy = k.vectors[kStart].y * scale.y;
    const float ex = k.vectors[kEnd].x * scale.x, ey = k.vectors[kEnd].y * scale.y;
    radius = std::max(k.floats[kRadius], 0.0f);
    const float hardness = std::min(std::max(k.floats[kHardness], 0.0f), 1.0f);
    // The edge eases over at least one texel, so a hard stroke is not jagged.
    const float texel = std::max(std::fabs(scale.x) / float(c.width), std::fabs(scale.y) / float(c.height));
    // With radius 0.1, scale 1 and 512 texels, hardness 0.8 gives inner 0.08 and soft 0.02.
    // Hardness 1 gives inner 0.1 and soft 1/512, so the reach goes one texel past the radius.
    inner = radius * hardness;
    soft = std::max(radius - inner, texel);
    const float reach = inner + soft;
    reach2 = reach * reach;
    du = 1.0f / float(c.width);
    v = (float(y) + 0.5f) / float(c.height);
    scaleX = scale.x;
    qy = (v - 0.5f) * scale.y;
    dx = ex - sx, dy = ey - sy, len2 = dx * dx + dy * dy;
    // Texels outside the stroke's box keep the picture.
    from = to = 0;
    // A zero x scale cannot be divided by and leaves the range empty, so the row keeps its
    // picture.
    if (qy >= std::min(sy, ey) - reach && qy <= std::max(sy, ey) + reach && scale.x != 0.0f) {
      float ua = (std::min(sx, ex) - reach) / scale.x + 0.5f, ub = (std::max(sx, ex) + reach) / scale.x + 0.5f;
      // A negative scale mirrors the row and swaps the two ends.
      if (ua > ub) std::swap(ua, ub);
      from = std::clamp(int(std::floor(ua * float(c.width))), 0, c.width);
      // The end is exclusive and rounded generously: a reach of 0.1 around the centre of 512
      // texels gives 204 to 309. Texels taken in too many get weight 0.
      to = std::clamp(int(std::ceil(ub * float(c.width))) + 1, 0, c.width);
    }
    // Texels surely at full weight (within `inner` of the segment): the row cuts the
    // capsule in one run, the hull of where it cuts the two end discs and the band between.
    solidFrom = solidTo = 0;
    // lo above hi means an empty run; each disc or band the row meets widens it.
    float lo = 1e30f, hi = -1e30f;
    auto disc = [&](float cx, float cy) {
      // Half the chord by Pythagoras: with inner 0.1 and a row 0.06 off the disc's centre, h is
      // 0.08.
      const float h2 = inner * inner - (qy - cy) * (qy - cy);
      if (h2 <= 0.0f) return;
      const float h = std::sqrt(h2);
      lo = std::min(lo, cx - h), hi = std::max(hi, cx + h);
    };
    disc(sx, sy);
    disc(ex, ey);
    // A segment as good as level needs no band: the row meets both discs or neither, their hull is
    // already the run, and a division by dy would break down.
    if (len2 > 0.0f && dy * dy > 1e-12f * len2) {
      // The band: 0 <= t <= 1 along the segment and within `inner` across it, each a run of x.
      const float len = std::sqrt(len2);
      float bandLo = -1e30f, bandHi = 1e30f;
      auto within = [&](float a, float b, float min, float max) {  // min <= a x + b <= max
        float x0 = (min - b) / a, x1 = (max - b) / a;
        if (x0 > x1) std::swap(x0, x1);
        bandLo = std::max(bandLo, x0), bandHi = std::min(bandHi, x1);
      };
      // Along a vertical segment t is the same for the whole row, so the row is either all within
      // the ends or the band is emptied.
      if (std::fabs(dx) > 1e-12f) within(dx / len2, ((-sx) * dx + (qy - sy) * dy) / len2, 0.0f, 1.0f);
      else if ((qy - sy) * dy / len2 < 0.0f || (qy - sy) * dy / len2 > 1.0f) bandHi = -1e30f;
      within(-dy / len, ((-sx) * -dy + (qy - sy) * dx) / len, -inner, inner);
      if (bandLo <= bandHi) lo = std::min(lo, bandLo), hi = std::max(hi, bandHi);
    }
    // With a mirrored x scale the solid run stays empty, and those texels are weighed one by one
    // instead.
    if (lo < hi && scale.x > 0.0f) {
      // Whole texels only: their centres at least half a texel inside the run.
      const float w = float(c.width);
      // Texel centres lie at x + 0.5, hence the 0.5 taken off: a run from u = 0.4 to 0.6 over 512
      // texels gives 205 to 307, end exclusive, with the outermost centres at 205.5 and 306.5.
      solidFrom = std::clamp(int(std::ceil((lo / scale.x + 0.5f) * w - 0.5f)), 0, c.width);
      solidTo = std::clamp(int(std::floor((hi / scale.x + 0.5f) * w - 0.5f)) + 1, solidFrom, c.width);
    }
  }
  float u(int x) const { return (float(x) + 0.5f) * du; }
  // Measures the distance to the nearest point of the segment. A segment without length keeps t at
  // 0, which makes the stroke a disc around its start.
  template <bool Gradient>
  float Weight(int x) const {
    const float qx = (u(x) - 0.5f) * scaleX;
    float t = len2 > 0.0f ? ((qx - sx) * dx + (qy - sy) * dy) / len2 : 0.0f;
    t = std::min(std::max(t, 0.0f), 1.0f);
    const float px = qx - (sx + dx * t), py = qy - (sy + dy * t);
    const float d2 = px * px + py * py;
    float weight = 0.0f;
    if (d2 <= inner * inner) {
      weight = 1.0f;
    } else if (d2 < reach2) {
      const float s = 1.0f - (std::sqrt(d2) - inner) / soft;
      // Smoothstep from the rim inwards, level at both ends: s = 0.25 gives about 0.16 and s = 0.5
      // gives 0.5.
      weight = s * s * (3.0f - 2.0f * s);
    }
    // The gradient falls in a straight line to 0 at the radius, so the extra texel of reach beyond
    // it stays unpainted. A radius of 0 paints nothing.
    if (Gradient) weight *= radius > 0.0f ? std::max(0.0f, 1.0f - std::sqrt(d2) / radius) : 0.0f;
    return weight;
  }

  // The lengths and points are in scaled, centred coordinates; du and v are plain texture
  // coordinates, used for sampling.
  float sx, sy, dx, dy, len2, radius, inner, soft, reach2, du, v, scaleX, qy;
  int from, to;            // texels the stroke may reach
  int solidFrom, solidTo;  // texels at full weight
};

template <bool Gradient>
void Stroke(const ImageContext& c, int y, int x0, int x1, Color* out) {
  const DrawConstants& k = c.constants;
  const Color draw = ColorOf(k.vectors[kDrawColor]);
  const TextureSampler& mask = k.textures[kMask];
  const StrokeRow row(c, y);
  const SourceRow source(c, y);
  for (int x = x0; x < x1; ++x) {
    const float u = row.u(x);
    const Color under = source.At(x, u);
    const float weight = x >= row.from && x < row.to ? row.Weight<Gradient>(x) : 0.0f;
    // out starts at texel x0, not at the start of the row. A texel of weight 0 passes the source
    // through unchanged.
    out[x - x0] = weight > 0.0f ? Over(under, draw, weight * draw.a * MaskAt(mask, u, row.v)) : under;
  }
}

// The same on 8-bit pictures: what the stroke leaves alone is copied as it is.
template <bool Gradient>
void Stroke8(const ImageContext& c, int y, int x0, int x1, uint32_t* out) {
  const TextureSampler& s = c.sourceSampler;
  // Without a source row that can be read directly, the float kernel does the work in pieces of up
  // to 64 texels: a run of 150 goes as 64, 64 and 22.
  if (!(s.rgba8 && s.width == c.width && s.height == c.height && s.scaleOffset == Vector4(1, 1, 0, 0))) {
    Color colors[64];
    for (int x = x0; x < x1; x += 64) {
      const int n = std::min(64, x1 - x);
      Stroke<Gradient>(c, y, x, x + n, colors);
      for (int i = 0; i < n; ++i) out[x - x0 + i] = eng::PackRGBA8(colors[i]);
    }
    return;
  }
  const DrawConstants& k = c.constants;
  const TextureSampler& mask = k.textures[kMask];
  pkg::texpaint::Brush brush;
  // The colour's alpha goes in with the brush, so the strength passed to it below is weight times
  // mask only.
  brush.color = ColorOf(k.vectors[kDrawColor]);
  const pkg::texpaint::blend::Over over(brush);
  const StrokeRow row(c, y);
  const uint32_t* src = s.rgba8 + size_t(y) * size_t(c.width);
  // Clamping to the requested run, with `to` not below `from`, makes the two copies and the middle
  // cover each texel once, even when the stroke misses the run. The source row must not overlap
  // out, as memcpy is used.
  const int from = std::clamp(row.from, x0, x1), to = std::clamp(row.to, from, x1);
  std::memcpy(out, src + x0, size_t(from - x0) * sizeof(uint32_t));
  std::memcpy(out + (to - x0), src + to, size_t(x1 - to) * sizeof(uint32_t));
  // Where the stroke lays its colour at full strength, it is one value.
  int solidFrom = to, solidTo = to;
  // A gradient or a mask varies the strength from texel to texel, and a translucent colour lets
  // the picture through; in these cases the solid run stays empty at `to` and the first blendRun
  // covers the whole middle.
  if (!Gradient && !mask.valid() && brush.color.a >= 1.0f) {
    solidFrom = std::clamp(row.solidFrom, from, to);
    solidTo = std::clamp(row.solidTo, solidFrom, to);
    // At full strength the picture below has no influence, so 0 will do for it.
    std::fill(out + (solidFrom - x0), out + (solidTo - x0), over(0, 1.0f));
  }
  auto blendRun = [&](int a, int b) {
    for (int x = a; x < b; ++x) {
      const float weight = row.Weight<Gradient>(x);
      out[x - x0] = weight > 0.0f ? over(src[x], weight * MaskAt(mask, row.u(x), row.v)) : src[x];
    }
  };
  blendRun(from, solidFrom);
  blendRun(solidTo, to);
}

// The blend texture's colour tints the fill while its alpha goes into the strength. With alpha
// 0.5, mask 0.25 and an opaque draw colour the fill has strength 0.125 and the inverse 0.375. An
// unset mask counts as 1, so the inverse fill then changes nothing.
template <bool Inverse>
void FillPass(const ImageContext& c, int y, int x0, int x1, Color* out) {
  const DrawConstants& k = c.constants;
  const Color draw = ColorOf(k.vectors[kDrawColor]);
  const TextureSampler& blend = k.textures[kBlendTex];
  const float du = 1.0f / float(c.width), v = (float(y) + 0.5f) / float(c.height);
  const SourceRow source(c, y);
  for (int x = x0; x < x1; ++x) {
    const float u = (float(x) + 0.5f) * du;
    const Color b = blend.valid() ? blend.Sample(u, v) : Color::white();
    const float mask = MaskAt(k.textures[kMask], u, v);
    const Color color(draw.r * b.r, draw.g * b.g, draw.b * b.b, 1.0f);
    out[x - x0] = Over(source.At(x, u), color, draw.a * b.a * (Inverse ? 1.0f - mask : mask));
  }
}

// "_DrawColor" plays no part here. Without a blend texture the source goes through as it is, which
// still has to be written to out.
void BlendPass(const ImageContext& c, int y, int x0, int x1, Color* out) {
  const DrawConstants& k = c.constants;
  const TextureSampler& blend = k.textures[kBlendTex];
  const float du = 1.0f / float(c.width), v = (float(y) + 0.5f) / float(c.height);
  const SourceRow source(c, y);
  for (int x = x0; x < x1; ++x) {
    const float u = (float(x) + 0.5f) * du;
    const Color under = source.At(x, u);
    if (!blend.valid()) {
      out[x - x0] = under;
      continue;
    }
    const Color b = blend.Sample(u, v);
    out[x - x0] = Over(under, b, b.a * MaskAt(k.textures[kMask], u, v));
  }
}

// Depth testing and culling are off, as these passes cover a whole picture. A pass given no 8-bit
// kernel has only the float one.
eng::ShaderPass ImagePass(const char* name, eng::ImageRowKernel kernel, eng::ImageRowKernel8 kernel8 = nullptr) {
  eng::ShaderPass p;
  p.name = name;
  p.imageKernel = std::move(kernel);
  p.imageKernel8 = std::move(kernel8);
  p.bind = &Bind;
  p.depthTest = eng::CompareFunction::Always;
  p.depthWrite = false;
  p.cull = eng::CullMode::Off;
  return p;
}

std::shared_ptr<eng::Shader> Make() {
  auto s = std::make_shared<eng::Shader>(std::string(ColorDiffusion::kShaderName));
  // The order of these calls sets the pass numbers; ColorDiffusion blits with 0 to 4, so a new
  // pass belongs at the end.
  s->AddPass(ImagePass("Stroke", &Stroke<false>, &Stroke8<false>));
  s->AddPass(ImagePass("Fill", &FillPass<false>));
  s->AddPass(ImagePass("Blend", &BlendPass));
  s->AddPass(ImagePass("GradientStroke", &Stroke<true>, &Stroke8<true>));
  s->AddPass(ImagePass("InverseFill", &FillPass<true>));
  // Bind does not read "_MainTex": the kernels take the picture from the context's source sampler.
  // The numeric defaults hold until ColorDiffusion sets a value.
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
  // The name is a compile-time constant, so it is ready here whatever the order of static
  // initialisation.
  eng::Shader::Register(Make());
  return true;
}();

}  // namespace

// Looks the shader up by name on each call instead of keeping a pointer to it.
eng::Shader* ColorDiffusionShader::Get() {
  (void)registered;
  return eng::Shader::Find(ColorDiffusion::kShaderName);
}

}  // namespace Kel
