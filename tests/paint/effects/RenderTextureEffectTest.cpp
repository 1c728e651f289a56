/*
 * Exercises the base class of the texture effects through a minimal effect and a shader whose
 * passes work on the CPU, so results can be read back as exact 8-bit colours. The effect obtains
 * its material and working buffer from the base class, which frees them when the effect's object
 * is destroyed, while the target texture stays with the caller. The static helpers for double
 * buffering and clearing need only a material and a target and are called without an effect object
 * where possible.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/SystemInfo.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Engine.h"
#include "paint/effects/RenderTextureEffect.h"

namespace Kel {
namespace {

using eng::Color;
using eng::Color32;
using eng::RenderTextureFormat;

// Pass 0 inverts the source's colour, pass 1 copies it, pass 2 fills with "ClearColor".
std::shared_ptr<eng::Shader> TestShader() {
  // Passes are found by the order in which they are added, so the three AddPass calls below must
  // keep it.
  auto s = std::make_shared<eng::Shader>("Test/EffectSheet");
  eng::ShaderPass invert, copy, clear;
  invert.imageKernel = eng::ShaderPass::PerPixel([](const eng::ImageContext& c, const eng::Vector2& uv, int, int) {
    const Color src = c.sourceSampler.Sample(uv.x, uv.y);
    // Alpha is passed through, which is why an opaque target stays opaque after inverting.
    return Color(1 - src.r, 1 - src.g, 1 - src.b, src.a);
  });
  copy.imageKernel = eng::ShaderPass::PerPixel(
      [](const eng::ImageContext& c, const eng::Vector2& uv, int, int) { return c.sourceSampler.Sample(uv.x, uv.y); });
  clear.imageKernel = eng::ShaderPass::PerPixel(
      [](const eng::ImageContext& c, const eng::Vector2&, int, int) { return c.material->GetColor("ClearColor"); });
  s->AddPass(invert);
  s->AddPass(copy);
  s->AddPass(clear);
  return s;
}

// An effect in the simplest form: one sheet and one working copy of its target.
class InvertEffect : public RenderTextureEffect {
 public:
  // Must run before sheet or work is used. The three pointers own nothing: the target is the
  // caller's, the other two end with the effect.
  void Make(eng::Shader* shader, eng::RenderTexture* target) {
    initial = target;
    sheet = CreateSheet(shader);
    work = AllocateBuffer(4, target->width(), target->height());
  }
  // Makes the base class's allocation reachable for tests that need a buffer without a sheet or a
  // target.
  eng::RenderTexture* Buffer(int components, int w, int h) { return AllocateBuffer(components, w, h); }
  eng::RenderTexture* initial = nullptr;
  eng::Material* sheet = nullptr;
  eng::RenderTexture* work = nullptr;
};

class RenderTextureEffectTest : public ::testing::Test {
 protected:
  RenderTextureEffectTest() {
    engine.scenes().RegisterScene("fx", [](eng::Scene&) { return true; });
    engine.scenes().LoadScene("fx");
    // In 8 bits this is (64, 128, 255, 255), the colour that the tests below start from.
    target->colorBuffer().Fill(Color(0.25f, 0.5f, 1.0f, 1.0f));
  }
  // Format support is shared by the whole process, so formats switched off here would otherwise
  // carry over into later tests.
  ~RenderTextureEffectTest() override { eng::SystemInfo::ResetFormatSupport(); }
  eng::Engine engine;
  std::shared_ptr<eng::Shader> shader = TestShader();
  std::shared_ptr<eng::RenderTexture> target = std::make_shared<eng::RenderTexture>(8, 4, 0);
};

TEST_F(RenderTextureEffectTest, BufferFormatsFallBackInTheirOrder) {
  struct Case {
    int components;
    std::vector<RenderTextureFormat> unsupported;
    RenderTextureFormat expected;
  };
  // One and two channels try the half format, then the float format, and end at ARGBHalf. Three
  // channels go to ARGBHalf at once, and four use ARGB32.
  const Case cases[] = {
      {4, {}, RenderTextureFormat::ARGB32},
      {2, {}, RenderTextureFormat::RGHalf},
      {2, {RenderTextureFormat::RGHalf}, RenderTextureFormat::RGFloat},
      {2, {RenderTextureFormat::RGHalf, RenderTextureFormat::RGFloat}, RenderTextureFormat::ARGBHalf},
      {1, {}, RenderTextureFormat::RHalf},
      {1, {RenderTextureFormat::RHalf}, RenderTextureFormat::RFloat},
      {1, {RenderTextureFormat::RHalf, RenderTextureFormat::RFloat}, RenderTextureFormat::ARGBHalf},
      {3, {}, RenderTextureFormat::ARGBHalf},
  };
  for (const Case& c : cases) {
    // Each row starts from full support again, or the formats refused by the row before would
    // change its result.
    eng::SystemInfo::ResetFormatSupport();
    for (RenderTextureFormat f : c.unsupported) eng::SystemInfo::SetRenderTextureFormatSupported(f, false);
    EXPECT_EQ(RenderTextureEffect::BufferFormat(c.components), c.expected) << c.components << " channels";
  }
  // A two-channel buffer on a device with neither two-channel format still works.
  eng::SystemInfo::SetRenderTextureFormatSupported(RenderTextureFormat::RGHalf, false);
  eng::SystemInfo::SetRenderTextureFormatSupported(RenderTextureFormat::RGFloat, false);
  auto* effect = eng::GameObject::Create("fx")->AddComponent<InvertEffect>();
  eng::RenderTexture* buffer = effect->Buffer(2, 16, 8);
  EXPECT_EQ(buffer->format(), RenderTextureFormat::ARGBHalf);
  EXPECT_TRUE(buffer->IsCreated());
  EXPECT_EQ(buffer->depth(), 0);
  EXPECT_EQ(buffer->filterMode(), eng::FilterMode::Bilinear);
  EXPECT_EQ(buffer->wrapMode(), eng::TextureWrapMode::Clamp);
}

TEST_F(RenderTextureEffectTest, DoubleBufferAndClearsWorkOnTheTarget) {
  auto* effect = eng::GameObject::Create("fx")->AddComponent<InvertEffect>();
  effect->Make(shader.get(), target.get());
  // The target is copied into work and then written back through pass 0. The inverted colour is
  // 255 - 64 = 191, 255 - 128 = 127 and 255 - 255 = 0, and work keeps the colours from before.
  RenderTextureEffect::DoubleBuffer(effect->sheet, target.get(), effect->work);
  EXPECT_EQ(Color32(target->colorBuffer().GetPixel(3, 2)), Color32(191, 127, 0, 255));
  EXPECT_EQ(Color32(effect->work->colorBuffer().GetPixel(3, 2)), Color32(64, 128, 255, 255)) << "the copy before";

  // Form (a): the clear material's pass writes "ClearColor" (here through its pass 2).
  auto clearShader = std::make_shared<eng::Shader>("Test/Clear");
  // In the shared shader pass 0 inverts, so the clearing pass gets a shader of its own, where it
  // is the only one.
  clearShader->AddPass(shader->passes()[2]);
  eng::Material clear(clearShader.get());
  RenderTextureEffect::Clear(&clear, target.get(), Color(0, 1, 0, 1));
  EXPECT_EQ(Color32(target->colorBuffer().GetPixel(0, 0)), Color32(0, 255, 0, 255));
  // Form (b): directly, leaving no render target active.
  RenderTextureEffect::ClearRT(target.get(), Color(1, 0, 0, 0));
  EXPECT_EQ(Color32(target->colorBuffer().GetPixel(7, 3)), Color32(255, 0, 0, 0));
  EXPECT_EQ(eng::RenderTexture::active(), nullptr);
}

TEST_F(RenderTextureEffectTest, DestroyingTheEffectFreesWhatItMadeAndLeavesTheTarget) {
  auto* effect = eng::GameObject::Create("fx")->AddComponent<InvertEffect>();
  effect->Make(shader.get(), target.get());
  // These references turn false once their object is destroyed, whereas the raw pointers in the
  // effect would tell nothing and go away with it.
  eng::Ref<eng::Material> sheet(effect->sheet);
  eng::Ref<eng::RenderTexture> work(effect->work);
  auto toyMaterial = std::make_shared<eng::Material>(eng::Shader::Find("Unlit/Texture"));
  toyMaterial->SetMainTexture(target.get());
  // From here on effect must not be touched.
  eng::Object::DestroyImmediate(effect->gameObject());
  EXPECT_FALSE(sheet);
  EXPECT_FALSE(work);
  EXPECT_TRUE(target->alive());
  EXPECT_EQ(toyMaterial->mainTexture(), target.get()) << "the toy still shows its texture";
  EXPECT_EQ(Color32(target->colorBuffer().GetPixel(1, 1)), Color32(64, 128, 255, 255));
}

}  // namespace
}  // namespace Kel
