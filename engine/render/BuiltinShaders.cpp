/*
 * Builds the engine's stock shaders from small vertex and pixel functions and registers them by
 * name. BindMainTexColor copies a material's values into fixed slots of DrawConstants; a vertex
 * function then writes a clip position and varyings, and its paired pixel function reads those
 * varyings by the same index and fills the span's r, g, b and a arrays. Nothing in the functions
 * checks the pairing: slot numbers, varying order and the count given to DrawPass have to agree.
 * The blit copy shader has no such pair and writes image rows through a kernel instead.
 */
#include "engine/render/BuiltinShaders.h"

#include <algorithm>

#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/SpanSimd.h"
#include "engine/render/Texture2D.h"

namespace eng {
namespace {

#pragma GCC diagnostic ignored "-Wpsabi"
using namespace simd;

// Any name other than black, grey or gray gives white, which leaves the tint unchanged when
// multiplied in.
Texture* DefaultTexture(const std::string& kind) {
  if (kind == "black") return Texture2D::blackTexture();
  if (kind == "grey" || kind == "gray") return Texture2D::grayTexture();
  return Texture2D::whiteTexture();
}

// textures[0] = _MainTex (with its scale and offset), colors[0] = _Color.
void BindMainTexColor(const Material& m, DrawConstants& c) {
  Texture* tex = m.GetTexture("_MainTex");
  // Without a texture on the material, the default declared by its shader decides; with no shader
  // or no such property it is white.
  if (!tex) {
    const ShaderProperty* p = m.shader() ? m.shader()->FindProperty("_MainTex") : nullptr;
    tex = DefaultTexture(p ? p->defaultTexture : "white");
  }
  c.textures[0] = TextureSampler::For(tex, m.GetTextureScaleOffset("_MainTex"));
  c.colors[0] = m.GetColor("_Color");
  c.floats[0] = m.GetFloat("_Cutoff");
}

// The w of 1 makes the matrix's translation apply to the point.
inline Vector4 ToClip(const DrawConstants& c, const Vector3& p) {
  return c.modelViewProjection * Vector4(p.x, p.y, p.z, 1.0f);
}

// Lit: uv (2) and the light reaching the vertex (3).
void LitVertex(const DrawConstants& c, const VertexInput& in, VertexOutput& out) {
  out.position = ToClip(c, in.position);
  out.varyings[0] = in.uv.x;
  out.varyings[1] = in.uv.y;
  // Normalized again because a scaled transform changes the normal's length, which would otherwise
  // scale the light.
  const Vector3 n = c.normalMatrix.MultiplyVector(in.normal).normalized();
  // Surfaces facing away give a negative dot product; clamping it to zero leaves them the ambient
  // light instead of subtracting from it. With ambient 0.2, light 1.0 and a dot product of 0.5, a
  // channel gets 0.7. The sum has no upper limit here.
  const float ndl = std::max(0.0f, Vector3::Dot(n, c.lightDirection));
  out.varyings[2] = c.ambient.r + c.lightColor.r * ndl;
  out.varyings[3] = c.ambient.g + c.lightColor.g * ndl;
  out.varyings[4] = c.ambient.b + c.lightColor.b * ndl;
}

// Pixel functions work in whole groups of eight over the span's padded arrays.
inline int Grouped(const PixelSpan& s) { return std::max(s.count, s.paddedCount); }

// Samples into the output arrays, then multiplies them in place by tint and interpolated light.
// Alpha takes only the tint, so lighting does not change opacity.
TOYS_SPAN_CLONES void LitPixel(const DrawConstants& c, PixelSpan& s) {
  const TextureSampler& tex = c.textures[0];
  const Color tint = c.colors[0];
  const int n = Grouped(s);
  const float *u = s.varyings[0], *v = s.varyings[1];
  const float *lr = s.varyings[2], *lg = s.varyings[3], *lb = s.varyings[4];
  tex.SampleSpan(u, v, n, s.r, s.g, s.b, s.a);
  int i = 0;
  for (; i + kLanes <= n; i += kLanes) {
    Store(s.r + i, Load<F8>(s.r + i) * (Splat(tint.r) * Load<F8>(lr + i)));
    Store(s.g + i, Load<F8>(s.g + i) * (Splat(tint.g) * Load<F8>(lg + i)));
    Store(s.b + i, Load<F8>(s.b + i) * (Splat(tint.b) * Load<F8>(lb + i)));
    Store(s.a + i, Load<F8>(s.a + i) * Splat(tint.a));
  }
  // Takes what is left when n is not a multiple of kLanes. With eight lanes, 13 pixels padded to
  // 16 are finished by two groups above; unpadded, one group leaves five for this loop. Both loops
  // must apply the same formula, or the end of a span would look different.
  for (; i < n; ++i) {
    s.r[i] *= tint.r * lr[i];
    s.g[i] *= tint.g * lg[i];
    s.b[i] *= tint.b * lb[i];
    s.a[i] *= tint.a;
  }
}

// Unlit texture: uv (2).
void UvVertex(const DrawConstants& c, const VertexInput& in, VertexOutput& out) {
  out.position = ToClip(c, in.position);
  out.varyings[0] = in.uv.x;
  out.varyings[1] = in.uv.y;
}

TOYS_SPAN_CLONES void TexturePixel(const DrawConstants& c, PixelSpan& s) {
  const TextureSampler& tex = c.textures[0];
  const Color tint = c.colors[0];
  const int n = Grouped(s);
  tex.SampleSpan(s.varyings[0], s.varyings[1], n, s.r, s.g, s.b, s.a);
  // Multiplying by white changes nothing, so the sampled values are already the result.
  if (tint == Color::white()) return;
  int i = 0;
  for (; i + kLanes <= n; i += kLanes) {
    Store(s.r + i, Load<F8>(s.r + i) * Splat(tint.r));
    Store(s.g + i, Load<F8>(s.g + i) * Splat(tint.g));
    Store(s.b + i, Load<F8>(s.b + i) * Splat(tint.b));
    Store(s.a + i, Load<F8>(s.a + i) * Splat(tint.a));
  }
  for (; i < n; ++i) {
    s.r[i] *= tint.r;
    s.g[i] *= tint.g;
    s.b[i] *= tint.b;
    s.a[i] *= tint.a;
  }
}

void CutoutPixel(const DrawConstants& c, PixelSpan& s) {
  TexturePixel(c, s);
  const float cutoff = c.floats[0];
  // Stops at count because padding holds no real pixels. It only clears keep flags, so pixels
  // dropped earlier stay dropped.
  for (int i = 0; i < s.count; ++i)
    if (s.a[i] < cutoff) s.keep[i] = 0;
}

void PositionVertex(const DrawConstants& c, const VertexInput& in, VertexOutput& out) {
  out.position = ToClip(c, in.position);
}

void ColorPixel(const DrawConstants& c, PixelSpan& s) {
  const Color tint = c.colors[0];
  const int n = Grouped(s);
  std::fill_n(s.r, n, tint.r);
  std::fill_n(s.g, n, tint.g);
  std::fill_n(s.b, n, tint.b);
  std::fill_n(s.a, n, tint.a);
}

// Reads neither constants nor varyings, so it works in a pass that has no bind function.
void MagentaPixel(const DrawConstants&, PixelSpan& s) {
  std::fill_n(s.r, s.count, 1.0f);
  std::fill_n(s.g, s.count, 0.0f);
  std::fill_n(s.b, s.count, 1.0f);
  std::fill_n(s.a, s.count, 1.0f);
}

// Sprites and UI: uv (2) and vertex colour (4).
void SpriteVertex(const DrawConstants& c, const VertexInput& in, VertexOutput& out) {
  out.position = ToClip(c, in.position);
  out.varyings[0] = in.uv.x;
  out.varyings[1] = in.uv.y;
  out.varyings[2] = in.color.r;
  out.varyings[3] = in.color.g;
  out.varyings[4] = in.color.b;
  out.varyings[5] = in.color.a;
}

// Unlike LitPixel, alpha is multiplied by a varying too, so vertex colours can fade a sprite:
// texture alpha 1, tint 0.5 and vertex 0.5 give 0.25.
TOYS_SPAN_CLONES void SpritePixel(const DrawConstants& c, PixelSpan& s) {
  const TextureSampler& tex = c.textures[0];
  const Color tint = c.colors[0];
  const int n = Grouped(s);
  const float *u = s.varyings[0], *v = s.varyings[1];
  const float *cr = s.varyings[2], *cg = s.varyings[3], *cb = s.varyings[4], *ca = s.varyings[5];
  tex.SampleSpan(u, v, n, s.r, s.g, s.b, s.a);
  int i = 0;
  for (; i + kLanes <= n; i += kLanes) {
    Store(s.r + i, Load<F8>(s.r + i) * (Splat(tint.r) * Load<F8>(cr + i)));
    Store(s.g + i, Load<F8>(s.g + i) * (Splat(tint.g) * Load<F8>(cg + i)));
    Store(s.b + i, Load<F8>(s.b + i) * (Splat(tint.b) * Load<F8>(cb + i)));
    Store(s.a + i, Load<F8>(s.a + i) * (Splat(tint.a) * Load<F8>(ca + i)));
  }
  for (; i < n; ++i) {
    s.r[i] *= tint.r * cr[i];
    s.g[i] *= tint.g * cg[i];
    s.b[i] *= tint.b * cb[i];
    s.a[i] *= tint.a * ca[i];
  }
}

// The varyings argument must equal the number of slots the vertex function writes: 5 for
// LitVertex, 2 for UvVertex, 6 for SpriteVertex and 0 for PositionVertex.
ShaderPass DrawPass(VertexFunction vertex, PixelFunction pixel, int varyings) {
  ShaderPass p;
  p.name = "FORWARD";
  p.vertex = vertex;
  p.pixel = pixel;
  p.bind = &BindMainTexColor;
  p.varyingCount = varyings;
  // Found by comparing function pointers, so another pixel function that clears keep flags has to
  // be added to this test.
  p.keepsAllPixels = pixel != &CutoutPixel;
  // These flags describe the functions themselves: the vertex functions here place vertices
  // through ToClip alone, and the pixel functions read no position. A function that breaks this
  // needs different flags.
  p.readsPosition = false;
  p.dependsOnlyOnInputs = true;
  p.placesByModelViewProjection = true;
  return p;
}

// Works on its own copy of the pass. Depth writes are off so that a see-through surface does not
// hide what is drawn behind it later.
ShaderPass Transparent(ShaderPass p, CullMode cull) {
  p.blend = BlendState::AlphaBlend();
  p.depthWrite = false;
  p.cull = cull;
  return p;
}

std::shared_ptr<Shader> Make(const char* name, ShaderPass pass, int queue) {
  auto s = std::make_shared<Shader>(name);
  s->AddPass(std::move(pass));
  s->SetRenderQueue(queue);
  s->TextureProperty("_MainTex").ColorProperty("_Color", Color::white());
  return s;
}

void RegisterAs(const std::shared_ptr<Shader>& shader, std::initializer_list<const char*> aliases) {
  Shader::Register(shader);
  for (const char* alias : aliases) {
    // Each alias is a separate Shader under its own name, copied at this moment; passes or
    // properties added to the original afterwards do not reach it.
    auto copy = std::make_shared<Shader>(alias);
    for (const ShaderPass& p : shader->passes()) copy->AddPass(p);
    for (const ShaderProperty& p : shader->properties()) copy->AddProperty(p);
    copy->SetRenderQueue(shader->renderQueue());
    Shader::Register(copy);
  }
}

}  // namespace

void RegisterBuiltinShaders() {
  RegisterAs(Make("Standard", DrawPass(&LitVertex, &LitPixel, 5), RenderQueue::Geometry),
             {"Diffuse", "Legacy Shaders/Diffuse", "Mobile/Diffuse"});
  RegisterAs(Make("Unlit/Texture", DrawPass(&UvVertex, &TexturePixel, 2), RenderQueue::Geometry),
             {"Mobile/Unlit (Supports Lightmap)"});
  Shader::Register(Make("Unlit/Color", DrawPass(&PositionVertex, &ColorPixel, 0), RenderQueue::Geometry));
  Shader::Register(Make("Unlit/Transparent", Transparent(DrawPass(&UvVertex, &TexturePixel, 2), CullMode::Back),
                        RenderQueue::Transparent));
  {
    // Keeps the blend and depth settings DrawPass leaves alone, since a pixel is either dropped or
    // drawn in full. BindMainTexColor passes _Cutoff on to CutoutPixel.
    auto cutout = Make("Unlit/Transparent Cutout", DrawPass(&UvVertex, &CutoutPixel, 2), RenderQueue::AlphaTest);
    cutout->Float("_Cutoff", 0.5f);
    Shader::Register(cutout);
  }
  // Culling is off so that sprites mirrored by a negative scale, which reverses their winding,
  // still show.
  RegisterAs(Make("Sprites/Default", Transparent(DrawPass(&SpriteVertex, &SpritePixel, 6), CullMode::Off),
                  RenderQueue::Transparent),
             {"UI/Default", "Legacy Shaders/Particles/Alpha Blended", "Particles/Standard Unlit"});
  {
    auto error = std::make_shared<Shader>(kErrorShaderName);
    ShaderPass p = DrawPass(&PositionVertex, &MagentaPixel, 0);
    // This shader declares no properties and its functions use no material values, so there is
    // nothing to bind.
    p.bind = nullptr;
    error->AddPass(std::move(p));
    Shader::Register(error);
  }
  {
    auto copy = std::make_shared<Shader>(kBlitCopyShaderName);
    ShaderPass p;
    p.name = "BlitCopy";
    p.depthTest = CompareFunction::Always;
    p.depthWrite = false;
    p.cull = CullMode::Off;
    // Fills row y from x0 up to but not including x1, in batches that fit the stack arrays: 140
    // pixels go as 64, 64 and 12.
    p.imageKernel = [](const ImageContext& c, int y, int x0, int x1, Color* out) {
      constexpr int kBatch = 64;
      float u[kBatch], v[kBatch], r[kBatch], g[kBatch], b[kBatch], a[kBatch];
      const float du = 1.0f / float(c.width), vy = (float(y) + 0.5f) / float(c.height);
      for (int x = x0; x < x1; x += kBatch) {
        const int n = std::min(kBatch, x1 - x);
        for (int i = 0; i < n; ++i) {
          // The half steps to the pixel's centre: at width 4, u runs 0.125, 0.375, 0.625, 0.875,
          // so a source of equal size is sampled at its texel centres.
          u[i] = (float(x + i) + 0.5f) * du;
          v[i] = vy;
        }
        c.sourceSampler.SampleSpan(u, v, n, r, g, b, a);
        // The output starts at x0, not at the start of the row, so x0 is taken off the index.
        for (int i = 0; i < n; ++i) out[x - x0 + i] = Color(r[i], g[i], b[i], a[i]);
      }
    };
    copy->AddPass(std::move(p));
    copy->TextureProperty("_MainTex");
    Shader::Register(copy);
  }
}

}  // namespace eng
