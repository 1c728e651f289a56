/*
 * Makes, clears and copies the textures that paint effects work with. Buffers and sheets made
 * through an instance are held in its two lists and destroyed together in OnDestroy, while the
 * static helpers work on whatever the caller hands in and keep nothing. The helpers return quietly
 * when a sheet or target is null.
 */
#include "paint/effects/RenderTextureEffect.h"

#include "core/log/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/SystemInfo.h"
#include "engine/scene/GameObject.h"

namespace Kel {

using eng::RenderTextureFormat;

ENG_REGISTER(RenderTextureEffect) {}

RenderTextureEffect::RenderTextureEffect() = default;
RenderTextureEffect::~RenderTextureEffect() = default;

// The device is asked only for one and two channels; the other formats are returned without a
// check.
RenderTextureFormat RenderTextureEffect::BufferFormat(int componentCount) {
  auto first = [](std::initializer_list<RenderTextureFormat> choices) {
    for (RenderTextureFormat f : choices)
      if (eng::SystemInfo::SupportsRenderTextureFormat(f)) return f;
    return RenderTextureFormat::ARGBHalf;
  };
  switch (componentCount) {
    case 4: return RenderTextureFormat::ARGB32;
    case 2: return first({RenderTextureFormat::RGHalf, RenderTextureFormat::RGFloat});
    case 1: return first({RenderTextureFormat::RHalf, RenderTextureFormat::RFloat});
    default: return RenderTextureFormat::ARGBHalf;
  }
}

// Sizes below 1 are raised to 1. The number in the name is the count of buffers made before,
// starting at 0. The returned pointer stays the effect's own and must not be used after
// DestroyOwned.
eng::RenderTexture* RenderTextureEffect::AllocateBuffer(int componentCount, int width, int height) {
  auto rt = std::make_shared<eng::RenderTexture>(std::max(1, width), std::max(1, height), 0,
                                                 BufferFormat(componentCount));
  rt->SetName((gameObject() ? gameObject()->name() : std::string("effect")) + " buffer " +
              std::to_string(buffers_.size()));
  rt->SetFilterMode(eng::FilterMode::Bilinear);
  rt->SetWrapMode(eng::TextureWrapMode::Clamp);
  rt->Create();
  buffers_.push_back(rt);
  return rt.get();
}

eng::Material* RenderTextureEffect::CreateSheet(eng::Shader* shader) {
  if (!shader) {
    Log::Error("RenderTextureEffect ", gameObject() ? gameObject()->name() : std::string(), ": no shader for a sheet");
    return nullptr;
  }
  auto sheet = std::make_shared<eng::Material>(shader);
  sheet->SetName(shader->name() + " (effect)");
  sheets_.push_back(sheet);
  return sheet.get();
}

// The lists keep their shares until both loops are through, so each pointer is still valid when it
// is destroyed. A second call finds them empty.
void RenderTextureEffect::DestroyOwned() {
  for (auto& sheet : sheets_) eng::Object::DestroyImmediate(sheet.get());
  for (auto& buffer : buffers_) eng::Object::DestroyImmediate(buffer.get());
  sheets_.clear();
  buffers_.clear();
}

// An override has to call this, as ColorDiffusion does, or the sheets and buffers are not
// destroyed at this point.
void RenderTextureEffect::OnDestroy() { DestroyOwned(); }

// Pass 1 of the sheet must be a plain copy. The paint shader of ColorDiffusion does not fit here,
// since its pass 1 is a fill.
void RenderTextureEffect::Copy(eng::Material* sheet, eng::Texture* src, eng::RenderTexture* dst) {
  if (!sheet || !dst) return;
  eng::Graphics::Blit(src, dst, sheet, 1);
}

void RenderTextureEffect::Clear(eng::Material* clearSheet, eng::RenderTexture* rt, const eng::Color& color) {
  if (!clearSheet || !rt) return;
  clearSheet->SetColor("ClearColor", color);
  eng::Graphics::Blit(nullptr, rt, clearSheet);
}

void RenderTextureEffect::ClearRT(eng::RenderTexture* rt, const eng::Color& color) {
  if (!rt) return;
  // A target that was active before is not put back, so a caller in the middle of drawing must set
  // its own again.
  eng::RenderTexture::SetActive(rt);
  eng::Graphics::ClearRenderTarget(false, true, color);
  eng::RenderTexture::SetActive(nullptr);
}

// The copy has to come first: pass 0 overwrites initial and can read the old picture only from
// work.
void RenderTextureEffect::DoubleBuffer(eng::Material* sheet, eng::RenderTexture* initial, eng::RenderTexture* work) {
  if (!sheet || !initial || !work) return;
  Copy(sheet, initial, work);
  eng::Graphics::Blit(work, initial, sheet, 0);
}

}  // namespace Kel
