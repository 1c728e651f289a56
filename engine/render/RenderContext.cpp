/*
 * Gives each engine its own render state and hands out what drawing shares: the screen image, a
 * rasterizer, two draw lists and a pool of temporary textures, built when first asked for. Making
 * an engine's state also hooks RenderSystem::RunFrame into its Render phase. A temporary passes
 * from GetTemporary to ReleaseTemporary, which only marks it free for reuse; SweepTemporaries
 * later drops it from the pool if no request took it up again.
 */
#include "engine/render/RenderContext.h"

#include <algorithm>

#include "engine/console/Console.h"
#include "engine/platform/Platform.h"
#include "engine/render/DrawList.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/time/Engine.h"

namespace eng {
namespace {

// A texture released in frame 100 survives the sweep of frame 115, as 15 is not greater than 15,
// and is dropped by that of frame 116.
constexpr int64_t kTemporaryKeepFrames = 15;

}  // namespace

RenderContext& RenderContext::Get() {
  if (!Engine::HasCurrent()) {
    static RenderContext standalone;
    return standalone;
  }
  Engine& engine = Engine::Current();
  if (RenderContext* context = engine.FindService<RenderContext>()) return *context;
  // Reached once per engine, as later calls find the service above. A second pass would add a
  // second hook and run each frame's drawing twice.
  RenderContext& context = engine.Service<RenderContext>();
  // The service outlives the engine's frames, so the hook may hold it.
  engine.AddHook(FramePhase::Render, [&context] { RenderSystem::RunFrame(context); });
  return context;
}

RenderContext::RenderContext() = default;
RenderContext::~RenderContext() = default;

RenderTexture* RenderContext::active() const { return active_.get(); }
void RenderContext::SetActive(RenderTexture* texture) { active_ = Ref<RenderTexture>(texture); }

Rasterizer& RenderContext::rasterizer() {
  if (!rasterizer_) rasterizer_ = std::make_unique<Rasterizer>();
  return *rasterizer_;
}

DrawList& RenderContext::cameraDrawList() {
  if (!cameraList_) cameraList_ = std::make_unique<DrawList>();
  return *cameraList_;
}

DrawList& RenderContext::overlayDrawList() {
  if (!overlayList_) overlayList_ = std::make_unique<DrawList>();
  return *overlayList_;
}

RenderTexture& RenderContext::screen() {
  int w = 750, h = 1334;
  if (Engine::HasCurrent()) {
    const Screen& s = Engine::Current().platform().screen();
    w = s.width();
    h = s.height();
  }
  if (!screen_ || screen_->width() != w || screen_->height() != h) {
    screen_ = std::make_shared<RenderTexture>(w, h, 24, RenderTextureFormat::ARGB32);
    screen_->SetName("Screen");
    // The new image holds no picture yet; -1 makes EnsureScreenDrawn draw it even if the old one
    // was drawn this frame.
    screenFrame = -1;
  }
  return *screen_;
}

const PixelBuffer& RenderContext::ReadTargetPixels() {
  if (RenderTexture* rt = active()) return rt->pixels();
  RenderSystem::EnsureScreenDrawn(*this);
  return screen().pixels();
}

RenderTexture* RenderContext::GetTemporary(int width, int height, int depth, RenderTextureFormat format,
                                           int antiAliasing) {
  if (width < 1 || height < 1) {
    Console::Error("RenderTexture.GetTemporary: bad size " + std::to_string(width) + " x " + std::to_string(height));
    width = std::max(1, width);
    height = std::max(1, height);
  }
  // Settled before the search, so that a request for Default can reuse a texture made for ARGB32.
  if (format == RenderTextureFormat::Default) format = RenderTextureFormat::ARGB32;
  antiAliasing = std::max(1, antiAliasing);
  for (Temporary& t : temporaries_) {
    RenderTexture& rt = *t.texture;
    if (!t.inUse && rt.alive() && rt.width() == width && rt.height() == height && rt.depth() == depth &&
        rt.format() == format && rt.antiAliasing() == antiAliasing) {
      // A reused texture is not cleared here, so the caller may find the previous user's pixels in
      // it.
      t.inUse = true;
      return &rt;
    }
  }
  auto rt = std::make_shared<RenderTexture>(width, height, depth, format);
  rt->SetAntiAliasing(antiAliasing);
  rt->SetName("TempBuffer " + std::to_string(temporaries_.size()));
  temporaries_.push_back({rt, true, 0});
  return rt.get();
}

void RenderContext::ReleaseTemporary(RenderTexture* texture) {
  if (!texture) return;
  for (Temporary& t : temporaries_)
    if (t.texture.get() == texture) {
      if (!t.inUse) Console::Warning("RenderTexture.ReleaseTemporary: '" + texture->name() + "' released twice");
      t.inUse = false;
      t.releasedFrame = Engine::HasCurrent() ? Engine::Current().time().frameCount : 0;
      // Once free, the texture may be handed to someone else, so it must not stay the active
      // target.
      if (active() == texture) SetActive(nullptr);
      return;
    }
  Console::Error("RenderTexture.ReleaseTemporary: '" + texture->name() + "' is not a temporary texture");
}

void RenderContext::SweepTemporaries(int64_t frame) {
  std::erase_if(temporaries_, [&](const Temporary& t) {
    return !t.texture->alive() || (!t.inUse && frame - t.releasedFrame > kTemporaryKeepFrames);
  });
}

}  // namespace eng
