#include "engine/ui/UIRenderer.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Shader.h"
#include "engine/render/SpanSimd.h"
#include "engine/time/FrameProfiler.h"
#include "engine/render/Texture.h"
#include "engine/time/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIDrawList.h"

namespace eng {
namespace {

#pragma GCC diagnostic ignored "-Wpsabi"
using namespace simd;

// varyings: uv (2), colour (4). Constants: textures[0] the graphic's texture, colors[0]
// the tint (canvas colour × group alpha). The masks' clip rectangle is the draw's scissor.
void UIVertexFn(const DrawConstants& c, const VertexInput& in, VertexOutput& out) {
  out.position = c.modelViewProjection * Vector4(in.position.x, in.position.y, in.position.z, 1.0f);
  out.varyings[0] = in.uv.x;
  out.varyings[1] = in.uv.y;
  out.varyings[2] = in.color.r;
  out.varyings[3] = in.color.g;
  out.varyings[4] = in.color.b;
  out.varyings[5] = in.color.a;
}

TOYS_SPAN_CLONES void UIPixelFn(const DrawConstants& c, PixelSpan& s) {
  const float *u = s.varyings[0], *v = s.varyings[1];
  const float *cr = s.varyings[2], *cg = s.varyings[3], *cb = s.varyings[4], *ca = s.varyings[5];
  const Color tint = c.colors[0];
  // Whole groups over the span's padded arrays.
  const int n = std::max(s.count, s.paddedCount);
  int i = 0;
  if (c.textures[0].valid()) {
    c.textures[0].SampleSpan(u, v, n, s.r, s.g, s.b, s.a);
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
  } else {
    for (; i + kLanes <= n; i += kLanes) {
      Store(s.r + i, Splat(tint.r) * Load<F8>(cr + i));
      Store(s.g + i, Splat(tint.g) * Load<F8>(cg + i));
      Store(s.b + i, Splat(tint.b) * Load<F8>(cb + i));
      Store(s.a + i, Splat(tint.a) * Load<F8>(ca + i));
    }
    for (; i < n; ++i) {
      s.r[i] = tint.r * cr[i];
      s.g[i] = tint.g * cg[i];
      s.b[i] = tint.b * cb[i];
      s.a[i] = tint.a * ca[i];
    }
  }
}

ShaderPass UIPass(bool blend) {
  ShaderPass p;
  p.name = "UI";
  p.vertex = &UIVertexFn;
  p.pixel = &UIPixelFn;
  p.varyingCount = 6;
  p.blend = blend ? BlendState::AlphaBlend() : BlendState::Opaque();
  p.cull = CullMode::Off;
  p.depthTest = CompareFunction::Always;
  p.depthWrite = false;
  p.keepsAllPixels = true;
  p.readsPosition = false;
  p.dependsOnlyOnInputs = true;
  return p;
}

// The pixels whose centres lie inside a clip rectangle: centre x + 0.5 in [xMin, xMax).
void SetScissor(DrawItem& item, const Rect& clip) {
  auto edge = [](float v) {
    const double e = std::ceil(double(v) - 0.5);
    return int(std::clamp(e, -1.0e9, 1.0e9));
  };
  item.scissor = true;
  item.scissorX0 = edge(clip.xMin());
  item.scissorY0 = edge(clip.yMin());
  item.scissorX1 = edge(clip.xMax());
  item.scissorY1 = edge(clip.yMax());
}

// Pass 0 blends; pass 1 writes opaque graphics (no texture, full alpha) straight.
Shader* UIShader() {
  static Shader* shader = [] {
    auto s = std::make_shared<Shader>(UIRenderer::kShaderName);
    s->AddPass(UIPass(true));
    s->AddPass(UIPass(false));
    s->SetRenderQueue(RenderQueue::Transparent);
    Shader::Register(s);
    return Shader::Find(UIRenderer::kShaderName);
  }();
  return shader;
}

// The geometry of one graphic, kept until the frame's draws are flushed.
struct Batch {
  std::vector<Vector3> positions;
  std::vector<Vector2> uv;
  std::vector<Color> colors;
  std::vector<uint32_t> indices;
};

struct UIRenderState {
  int drawerId = 0;
  std::shared_ptr<Material> material;
  // Reused from frame to frame.
  std::vector<std::unique_ptr<Batch>> batches;
  UIDrawList drawList;
  std::vector<const VertexHelper*> meshes;
  std::vector<std::pair<const Font*, int>> generations;
};

// Screen pixels per local unit of a transform, for rasterising text at its drawn size.
float PixelScale(const Matrix4x4& m) {
  const float sx = std::sqrt(m(0, 0) * m(0, 0) + m(1, 0) * m(1, 0));
  const float sy = std::sqrt(m(0, 1) * m(0, 1) + m(1, 1) * m(1, 1));
  const float s = std::max(sx, sy);
  return s > 1e-6f ? s : 1.0f;
}

// Screen pixels per local unit of a graphic that a camera draws (a world-space or camera
// canvas): its local axes as the camera projects them, in quarter-octave steps so that a
// moving camera does not rasterise its text afresh every frame.
float CameraPixelScale(const Camera& camera, const Matrix4x4& m) {
  const Vector3 origin = camera.WorldToScreenPoint(m.MultiplyPoint3x4(Vector3::zero()));
  if (origin.z <= 0) return PixelScale(m);
  const Vector3 x = camera.WorldToScreenPoint(m.MultiplyPoint3x4(Vector3(1, 0, 0)));
  const Vector3 y = camera.WorldToScreenPoint(m.MultiplyPoint3x4(Vector3(0, 1, 0)));
  const float s = std::max(std::hypot(x.x - origin.x, x.y - origin.y), std::hypot(y.x - origin.x, y.y - origin.y));
  if (!(s > 1e-6f)) return PixelScale(m);
  return std::exp2(std::round(std::log2(s) * 4) / 4);
}

}  // namespace

void UIRenderer::EnsureInstalled() {
  if (!Engine::HasCurrent()) return;
  UIRenderState& state = Engine::Current().Service<UIRenderState>();
  if (state.drawerId) return;
  state.drawerId = RenderSystem::AddOverlayDrawer([](DrawList& list, int w, int h) { Draw(list, w, h); });
  RenderSystem::AddCameraDrawer([](Camera& camera, DrawList& list) { DrawFor(&camera, list); });
}

void UIRenderer::Draw(DrawList& list, int, int) { DrawFor(nullptr, list); }

void UIRenderer::DrawFor(const Camera* camera, DrawList& list) {
  if (!Engine::HasCurrent()) return;
  ProfileScope section(&Engine::Current().profiler(), "ui layout");
  UIRenderState& state = Engine::Current().Service<UIRenderState>();
  if (!state.material) {
    state.material = std::make_shared<Material>(UIShader());
    state.material->SetName("UI Default");
  }
  Canvas::ForceUpdateCanvases();
  UIDrawList::Build(state.drawList);
  const auto& entries = state.drawList.entries();

  // Meshes first: text may rebuild its font atlas while later texts take glyphs, and
  // then the earlier texts are built again against the new atlas.
  std::vector<const VertexHelper*>& meshes = state.meshes;
  meshes.assign(entries.size(), nullptr);
  for (int attempt = 0; attempt < 2; ++attempt) {
    // The fonts met, each once, with the atlas generation it had.
    std::vector<std::pair<const Font*, int>>& generations = state.generations;
    generations.clear();
    for (size_t i = 0; i < entries.size(); ++i) {
      const UIDrawList::Entry& e = entries[i];
      if (!e.visible || e.alpha <= 0 || e.camera != camera) continue;
      if (e.graphic->GetType().IsA(Text::StaticType()))
        if (const Font* f = static_cast<const Text*>(e.graphic)->font();
            f && std::none_of(generations.begin(), generations.end(), [f](const auto& g) { return g.first == f; }))
          generations.emplace_back(f, f->atlasGeneration());
      meshes[i] = &e.graphic->GetMesh(camera ? CameraPixelScale(*camera, e.localToWorld) : PixelScale(e.localToWorld));
    }
    const bool stale = std::any_of(generations.begin(), generations.end(),
                                   [](const auto& g) { return g.first->atlasGeneration() != g.second; });
    if (!stale) break;
  }

  size_t used = 0;
  for (size_t i = 0; i < entries.size(); ++i) {
    const VertexHelper* mesh = meshes[i];
    if (!mesh || mesh->currentIndexCount() == 0) continue;
    const UIDrawList::Entry& e = entries[i];
    if (used == state.batches.size()) state.batches.push_back(std::make_unique<Batch>());
    Batch& b = *state.batches[used++];
    const auto& vertices = mesh->vertices();
    b.positions.resize(vertices.size());
    b.uv.resize(vertices.size());
    b.colors.resize(vertices.size());
    bool opaqueVertices = true;
    const Texture* texture = e.graphic->mainTexture();
    const Material* own = e.graphic->material();
    const bool custom = own && own->shader();
    // Without a texture the UI pass never reads uv: zeros let a flat-coloured quad fill as
    // one colour.
    const bool uvUnused = !custom && !texture;
    for (size_t k = 0; k < vertices.size(); ++k) {
      b.positions[k] = vertices[k].position;
      b.uv[k] = uvUnused ? Vector2() : vertices[k].uv0;
      b.colors[k] = vertices[k].color;
      opaqueVertices = opaqueVertices && vertices[k].color.a == 255;
    }
    b.indices.assign(mesh->indices().begin(), mesh->indices().end());

    DrawItem item;
    item.positions = b.positions.data();
    item.uv = b.uv.data();
    item.colors = b.colors.data();
    item.vertexCount = static_cast<int>(b.positions.size());
    item.indices = b.indices.data();
    item.indexCount = static_cast<int>(b.indices.size());

    Color tint = e.graphic->canvasColor();
    tint.a *= e.alpha;
    const bool opaque = !custom && !texture && opaqueVertices && tint.a >= 1.0f;
    if (!custom && e.clipped) SetScissor(item, e.clip);
    // Every graphic gets its own place in the order: the drawing order of the canvases.
    // The adjustment reads its values through one reference, which std::function keeps
    // without allocating.
    struct Adjustment {
      bool custom;
      const Texture* texture;
      Color tint;
    } adjustment{custom, texture, tint};
    list.AddGeometry(item, e.localToWorld, custom ? own : state.material.get(), 0, static_cast<int>(i),
                     custom ? -1 : (opaque ? 1 : 0), [&adjustment](DrawConstants& c) {
                       const Adjustment& a = adjustment;
                       if (!a.custom || a.texture) c.textures[0] = TextureSampler::For(a.texture);
                       c.colors[0] = a.custom ? c.colors[0] * a.tint : a.tint;
                     });
  }
}

}  // namespace eng
