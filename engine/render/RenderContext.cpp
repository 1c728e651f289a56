#include "engine/render/RenderContext.h"

#include <algorithm>

#include "engine/console/Console.h"
#include "engine/platform/Platform.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/time/Engine.h"

namespace eng {
namespace {

constexpr int64_t kTemporaryKeepFrames = 15;

// Lives inside a hook of its engine, so the engine's destruction takes the context along.
struct Binding {
  Engine* engine = nullptr;
  std::unique_ptr<RenderContext> context;
  ~Binding();
};

std::vector<Binding*>& Bindings() {
  static std::vector<Binding*> bindings;
  return bindings;
}

Binding::~Binding() {
  auto& all = Bindings();
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

}  // namespace

RenderContext& RenderContext::Get() {
  if (!Engine::HasCurrent()) {
    static RenderContext standalone;
    return standalone;
  }
  Engine* engine = &Engine::Current();
  for (Binding* b : Bindings())
    if (b->engine == engine) return *b->context;
  auto binding = std::make_shared<Binding>();
  binding->engine = engine;
  binding->context = std::make_unique<RenderContext>();
  Bindings().push_back(binding.get());
  RenderContext& context = *binding->context;
  engine->AddHook(FramePhase::Render, [binding] { RenderSystem::RunFrame(*binding->context); });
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
  if (format == RenderTextureFormat::Default) format = RenderTextureFormat::ARGB32;
  antiAliasing = std::max(1, antiAliasing);
  for (Temporary& t : temporaries_) {
    RenderTexture& rt = *t.texture;
    if (!t.inUse && rt.alive() && rt.width() == width && rt.height() == height && rt.depth() == depth &&
        rt.format() == format && rt.antiAliasing() == antiAliasing) {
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
