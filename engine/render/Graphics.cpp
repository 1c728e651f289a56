/*
 * Copies, filters and draws into a render target's colour buffer on the CPU. A blit goes one of
 * three ways: FastCopy copies bytes, RunImagePass lets a kernel fill rows in parallel on the
 * raster workers, and RunDrawPass sends a full-target quad through the rasterizer. The render
 * context holds what they share: the screen, the active target and the rasterizer. A blit that
 * runs to its end marks its target as changed and makes it active, and calls without a
 * destination, such as ClearRenderTarget, then work on that target.
 */
#include "engine/render/Graphics.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/console/Console.h"
#include "engine/render/BuiltinShaders.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/RasterWorkers.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/time/FrameProfiler.h"

namespace eng {
namespace {

// Rows in one worker task. Tasks cover separate rows, so they write to the output without locks.
constexpr int kRowsPerTask = 16;

// Gives the weight of one channel, where `src` and `dst` are that channel's own values. For alpha
// the caller passes the alphas there too, so SrcColor then equals SrcAlpha.
inline float Factor(BlendFactor f, float src, float srcA, float dst, float dstA) {
  switch (f) {
    case BlendFactor::Zero: return 0.0f;
    case BlendFactor::One: return 1.0f;
    case BlendFactor::SrcColor: return src;
    case BlendFactor::OneMinusSrcColor: return 1.0f - src;
    case BlendFactor::SrcAlpha: return srcA;
    case BlendFactor::OneMinusSrcAlpha: return 1.0f - srcA;
    case BlendFactor::DstColor: return dst;
    case BlendFactor::OneMinusDstColor: return 1.0f - dst;
    case BlendFactor::DstAlpha: return dstA;
    case BlendFactor::OneMinusDstAlpha: return 1.0f - dstA;
  }
  return 1.0f;
}

// Adds weighted source and destination per channel, with separate factors for alpha. With SrcAlpha
// and OneMinusSrcAlpha, a red of 1 at alpha 0.25 over a red of 0.5 gives 0.25 + 0.375 = 0.625. The
// sum is not clamped here: One and One can go above 1.
Color BlendPixel(const BlendState& b, const Color& s, const Color& d) {
  return {s.r * Factor(b.src, s.r, s.a, d.r, d.a) + d.r * Factor(b.dst, s.r, s.a, d.r, d.a),
          s.g * Factor(b.src, s.g, s.a, d.g, d.a) + d.g * Factor(b.dst, s.g, s.a, d.g, d.a),
          s.b * Factor(b.src, s.b, s.a, d.b, d.a) + d.b * Factor(b.dst, s.b, s.a, d.b, d.a),
          s.a * Factor(b.srcAlpha, s.a, s.a, d.a, d.a) + d.a * Factor(b.dstAlpha, s.a, s.a, d.a, d.a)};
}

static_assert(sizeof(Color) == 4 * sizeof(float), "colours load as four packed floats");

// Converts a row of float colours to packed bytes. With SSE2 the first loop handles the whole row,
// and the last loop finds nothing left to do.
void PackRow(const Color* in, uint32_t* out, int n) {
  int i = 0;
#if defined(__SSE2__)
  const __m128 zero = _mm_setzero_ps(), one = _mm_set1_ps(1.0f), scale = _mm_set1_ps(255.0f), half = _mm_set1_ps(0.5f);
  for (; i < n; ++i) {
    // The operand order matters: the max returns its second operand, zero, when a channel is NaN,
    // so NaN packs as 0.
    const __m128 c = _mm_min_ps(_mm_max_ps(_mm_loadu_ps(&in[i].r), zero), one);
    // Adding a half before truncating rounds to nearest: 0.5 becomes 127.5 + 0.5 = 128, and 1.0
    // becomes 255.5, cut to 255.
    const __m128i v = _mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(c, scale), half));
    const __m128i w = _mm_packs_epi32(v, v);
    out[i] = uint32_t(_mm_cvtsi128_si32(_mm_packus_epi16(w, w)));
  }
#endif
  for (; i < n; ++i) out[i] = PackRGBA8(in[i]);
}

RenderTexture& Destination(RenderTexture* destination) {
  return destination ? *destination : RenderContext::Get().screen();
}

// Runs a pass's image kernel over the whole target. The material may be null: the source is then
// sampled with scale 1 and offset 0, and no bind takes place.
void RunImagePass(const ShaderPass& pass, const Material* material, Texture* source, RenderTexture& dst) {
  PixelBuffer& out = dst.colorBuffer();
  if (out.empty()) return;
  ImageContext c;
  c.material = material;
  c.source = source;
  c.sourceSampler = TextureSampler::For(source, material ? material->GetTextureScaleOffset("_MainTex")
                                                         : Vector4(1, 1, 0, 0));
  // Rows are written in parallel while the kernel samples anywhere in the source: a pass
  // onto its own source reads a copy, as the image was before the pass.
  PixelBuffer before;
  if (c.sourceSampler.pixels == &out) {
    before = out;
    c.sourceSampler.pixels = &before;
    // The byte pointer has to follow to the copy as well, or byte reads would still see rows that
    // other tasks are overwriting.
    c.sourceSampler.rgba8 = before.isRGBA8() ? before.rgba8() : nullptr;
  }
  c.destination = &out;
  c.width = out.width();
  c.height = out.height();
  if (pass.bind && material) {
    c.constants.material = material;
    pass.bind(*material, c.constants);
  }
  // Rounds up so that a partial last block gets a task: 1080 rows give 1095 / 16 = 68 tasks, the
  // last one with 8 rows.
  const int tasks = (c.height + kRowsPerTask - 1) / kRowsPerTask;
  // The tasks reach everything through one reference, so that handing them to the workers
  // allocates nothing (effects run passes every frame).
  struct Job {
    const ShaderPass& pass;
    const ImageContext& c;
    PixelBuffer& out;
  } job{pass, c, out};
  // The byte kernel writes straight into the target, so it needs RGBA8 storage and no blending,
  // which must read the old pixel first. `job` lives in this stack frame, so the tasks must be
  // finished when ParallelFor returns.
  if (pass.imageKernel8 && out.isRGBA8() && !pass.blend.enabled) {
    RasterWorkers::Instance().ParallelFor(tasks, [&job](int task, int) {
      const ImageContext& c = job.c;
      const int y0 = task * kRowsPerTask, y1 = std::min(y0 + kRowsPerTask, c.height);
      for (int y = y0; y < y1; ++y) job.pass.imageKernel8(c, y, 0, c.width, job.out.rgba8() + size_t(y) * size_t(c.width));
    });
    return;
  }
  RasterWorkers::Instance().ParallelFor(tasks, [&job](int task, int) {
    const ShaderPass& pass = job.pass;
    const ImageContext& c = job.c;
    PixelBuffer& out = job.out;
    // A row of colours, on the stack unless the image is very wide.
    constexpr int kStackRow = 1024;
    std::array<Color, kStackRow> stackRow;
    std::vector<Color> wideRow;
    Color* row = stackRow.data();
    if (c.width > kStackRow) {
      wideRow.resize(size_t(c.width));
      row = wideRow.data();
    }
    const int y0 = task * kRowsPerTask, y1 = std::min(y0 + kRowsPerTask, c.height);
    for (int y = y0; y < y1; ++y) {
      pass.imageKernel(c, y, 0, c.width, row);
      const size_t base = size_t(y) * size_t(c.width);
      if (out.isRGBA8() && !pass.blend.enabled) {
        PackRow(row, out.rgba8() + base, c.width);
      } else {
        for (int x = 0; x < c.width; ++x) {
          Color s = row[size_t(x)];
          // Reading the old pixel here needs no lock, because this row belongs to this task alone.
          if (pass.blend.enabled) s = BlendPixel(pass.blend, s, out.Read(base + size_t(x)));
          out.Write(base + size_t(x), s);
        }
      }
    }
  });
}

// Draws the pass as two triangles that span clip space from -1 to 1, with uv running from 0 to 1.
// The arrays are static and the item only points at them, so they outlast the flush.
void RunDrawPass(const ShaderPass& pass, const Material* material, RenderTexture& dst) {
  static const Vector3 positions[4] = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}};
  static const Vector2 uvs[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  static const uint32_t indices[6] = {0, 1, 2, 0, 2, 3};
  PixelBuffer& out = dst.colorBuffer();
  if (out.empty()) return;
  DrawItem item;
  item.pass = &pass;
  item.constants.material = material;
  if (pass.bind && material) pass.bind(*material, item.constants);
  item.positions = positions;
  item.uv = uvs;
  item.vertexCount = 4;
  item.indices = indices;
  item.indexCount = 6;
  // A blit draws every pixel: no depth buffer.
  RasterTarget t{&out, nullptr, 0, 0, out.width(), out.height()};
  Rasterizer& raster = RenderContext::Get().rasterizer();
  raster.Begin(t, false, Color::clear(), false);
  raster.Add(item);
  raster.Flush();
}

// Copies the bytes when source and target have the same size and are both RGBA8. False means that
// nothing was written and the caller must run the copy shader instead.
bool FastCopy(Texture* source, RenderTexture& dst) {
  if (!source || !source->alive()) return false;
  const PixelBuffer& src = source->pixels();
  PixelBuffer& out = dst.colorBuffer();
  if (src.width() != out.width() || src.height() != out.height() || !src.isRGBA8() || !out.isRGBA8()) return false;
  // A target copied onto itself already holds the result, and memcpy does not allow overlapping
  // ranges.
  if (&src != &out) std::memcpy(out.bytes(), src.bytes(), out.byteSize());
  return true;
}

}  // namespace

void Graphics::Blit(Texture* source, RenderTexture* destination) {
  ProfileScope section(ProfileScope::Current(), "effects");
  RenderTexture& dst = Destination(destination);
  if (!FastCopy(source, dst)) {
    Shader* copy = Shader::Find(kBlitCopyShaderName);
    if (copy && copy->pass(0)) RunImagePass(*copy->pass(0), nullptr, source, dst);
  }
  dst.MarkContentChanged();
  // Passes the pointer as given, not `dst`: null stays null, which Destination reads as the screen
  // on the next call.
  RenderContext::Get().SetActive(destination);
}

void Graphics::Blit(Texture* source, RenderTexture* destination, const Vector2& scale, const Vector2& offset) {
  ProfileScope section(ProfileScope::Current(), "effects");
  RenderTexture& dst = Destination(destination);
  Shader* copy = Shader::Find(kBlitCopyShaderName);
  if (copy && copy->pass(0)) {
    // A temporary material carries the scale and offset, which RunImagePass reads back under
    // "_MainTex". The byte copy is not tried here, since it could not apply them.
    Material m(copy);
    m.SetTextureScale("_MainTex", scale);
    m.SetTextureOffset("_MainTex", offset);
    RunImagePass(*copy->pass(0), &m, source, dst);
  }
  dst.MarkContentChanged();
  RenderContext::Get().SetActive(destination);
}

void Graphics::Blit(Texture* source, RenderTexture* destination, Material* material, int pass) {
  ProfileScope section(ProfileScope::Current(), "effects");
  if (!material) {
    Blit(source, destination);
    return;
  }
  RenderTexture& dst = Destination(destination);
  if (source == &dst) {
    Console::Error("Graphics.Blit: source and destination are the same texture '" + dst.name() + "'");
    return;
  }
  // This changes the caller's material, and the texture stays set on it after the call.
  material->SetTexture("_MainTex", source);
  Shader* shader = material->shader();
  if (!shader) {
    Console::Error("Graphics.Blit: material '" + material->name() + "' has no shader");
    return;
  }
  // Only the upper end is checked, since a negative pass means all of them.
  if (pass >= shader->passCount()) {
    Console::Error("Graphics.Blit: pass " + std::to_string(pass) + " out of range in shader '" + shader->name() + "'");
    return;
  }
  for (int p = 0; p < shader->passCount(); ++p) {
    if (pass >= 0 && p != pass) continue;
    const ShaderPass& sp = *shader->pass(p);
    // An image kernel takes precedence over drawing a quad, and a pass that offers neither is
    // skipped.
    if (sp.imageKernel) RunImagePass(sp, material, source, dst);
    else if (sp.drawable()) RunDrawPass(sp, material, dst);
  }
  dst.MarkContentChanged();
  RenderContext::Get().SetActive(destination);
}

void Graphics::Blit(Texture* source, Material* material, int pass) {
  Blit(source, RenderContext::Get().active(), material, pass);
}

void Graphics::DrawMeshNow(const Mesh& mesh, const Matrix4x4& model, const Matrix4x4& viewProjection,
                           Material* material, int pass, int subMesh) {
  RenderContext& ctx = RenderContext::Get();
  // This check comes before the context's shared rasterizer is touched, as Begin below would set
  // it to another target.
  if (ctx.drawing) {
    Console::Error("Graphics.DrawMeshNow: called while a camera draws");
    return;
  }
  RenderTexture& dst = Destination(ctx.active());
  PixelBuffer& out = dst.colorBuffer();
  if (out.empty()) return;
  DrawList list;
  list.base.viewProjection = viewProjection;
  // The caller gives one combined matrix, so it also fills the projection slot.
  list.base.projection = viewProjection;
  list.base.ambient = ctx.ambientLight;
  list.AddMesh(mesh, subMesh, model, material, 0, 0, pass);
  std::vector<float>& depth = dst.depthBuffer();
  RasterTarget t{&out, depth.empty() ? nullptr : &depth, 0, 0, out.width(), out.height()};
  Rasterizer& raster = ctx.rasterizer();
  raster.Begin(t, false, Color::clear(), false);
  // The requests go in unsorted, which keeps the shader's pass order. `list` must live until
  // Flush, as the items are its own.
  for (const DrawRequest& r : list.requests) raster.Add(r.item);
  raster.Flush();
  dst.MarkContentChanged();
}

void Graphics::ReadPixels(Texture2D& destination, const Rect& source, int destX, int destY) {
  destination.ReadPixels(source, destX, destY);
}

void Graphics::ClearRenderTarget(bool clearDepth, bool clearColor, const Color& color) {
  RenderTexture& dst = Destination(RenderContext::Get().active());
  if (clearColor) dst.colorBuffer().Fill(color);
  // A target without a depth buffer has an empty vector, and the fill then does nothing.
  if (clearDepth) std::fill(dst.depthBuffer().begin(), dst.depthBuffer().end(), 1.0f);
  dst.MarkContentChanged();
}

}  // namespace eng
