/*
 * Runs Graphics::Blit and its neighbours on tiny targets and compares single pixels with values
 * worked out by hand. Blits go through image kernels, through ordinary draw passes or through a
 * plain copy, and the tests cover pass order, blending, overlapping copies and the active target.
 * The fixture gives every test a red 8 by 8 source, an empty destination and a material with a
 * two-pass shader whose passes leave different marks.
 */
#include <gtest/gtest.h>

#include "engine/console/Console.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "tests/engine/render/RenderTestScene.h"

namespace eng {
namespace {

// Pass 0 writes the source's red doubled into green; pass 1 adds 0.25 to blue through
// additive blending.
std::shared_ptr<Shader> TwoPassShader() {
  auto s = std::make_shared<Shader>("Test/TwoPass");
  ShaderPass first;
  first.name = "first";
  first.imageKernel = ShaderPass::PerPixel([](const ImageContext& c, const Vector2& uv, int, int) {
    // A blit may come without a source, and the kernel then works from clear black.
    const Color src = c.sourceSampler.valid() ? c.sourceSampler.Sample(uv.x, uv.y) : Color::clear();
    return Color(0, src.r * 2, 0, 1);
  });
  ShaderPass second;
  second.name = "second";
  second.imageKernel = ShaderPass::PerPixel([](const ImageContext&, const Vector2&, int, int) {
    return Color(0, 0, 0.25f, 0);
  });
  // Colour is added at full weight on both sides. The pass outputs alpha 0, so the alpha already
  // in the target stays as it is.
  second.blend = {true, BlendFactor::One, BlendFactor::One, BlendFactor::Zero, BlendFactor::One};
  s->AddPass(first);
  s->AddPass(second);
  return s;
}

class BlitTest : public ::testing::Test {
 protected:
  test::RenderScene scene;
  std::shared_ptr<Shader> shader = TwoPassShader();
  // The material is given a raw pointer, so the shared pointer above must be declared first and
  // outlive it.
  std::shared_ptr<Material> material = std::make_shared<Material>(shader.get());
  std::shared_ptr<RenderTexture> src = std::make_shared<RenderTexture>(8, 8, 0);
  std::shared_ptr<RenderTexture> dst = std::make_shared<RenderTexture>(8, 8, 0);
  // In 8 bits, red 0.25 is stored as 64, the value that the copies below expect.
  void SetUp() override { src->colorBuffer().Fill(Color(0.25f, 0, 0, 1)); }
};

TEST_F(BlitTest, AllPassesRunInOrderAndTheDestinationBecomesActive) {
  Graphics::Blit(src.get(), dst.get(), material.get());
  const Color32 p(dst->pixels().GetPixel(3, 3));
  // Pass 0 doubles the stored 64 into green 128, and pass 1 adds 0.25, or 64, to blue. In the
  // opposite order pass 0 would write its blue of 0 over the 64.
  EXPECT_EQ(p, Color32(0, 128, 64, 255));
  EXPECT_EQ(RenderTexture::active(), dst.get());
  EXPECT_EQ(material->mainTexture(), src.get());
}

TEST_F(BlitTest, AnImagePassReadsWhatItsBindFunctionResolved) {
  // The bind runs once per blit, not per row, and its values reach every row.
  static int binds = 0;
  // A static keeps its value when the test is repeated in one process, so it is reset here.
  binds = 0;
  auto s = std::make_shared<Shader>("Test/Bound");
  ShaderPass p;
  p.bind = [](const Material& m, DrawConstants& c) {
    ++binds;
    c.colors[0] = m.GetColor("_Tint");
    c.textures[0] = TextureSampler::For(m.GetTexture("_Mask"));
  };
  p.imageKernel = ShaderPass::PerPixel([](const ImageContext& c, const Vector2& uv, int, int) {
    return c.constants.colors[0] * c.constants.textures[0].Sample(uv.x, uv.y);
  });
  s->AddPass(p);
  Material m(s.get());
  m.SetColor("_Tint", Color(1, 0.5f, 0, 1));
  auto mask = std::make_shared<RenderTexture>(8, 8, 0);
  mask->colorBuffer().Fill(Color(1, 1, 1, 0.5f));
  m.SetTexture("_Mask", mask.get());
  // With 64 rows, a bind that ran per row would be counted far more than once.
  auto tall = std::make_shared<RenderTexture>(4, 64, 0);
  Graphics::Blit(src.get(), tall.get(), &m);
  EXPECT_EQ(binds, 1);
  // Tint times mask: 1 * 1, 0.5 * 1, 0 * 1 and 1 * 0.5 give 255, 128, 0 and 128. Row 60 is near
  // the far end, so late rows must see the bound values too.
  EXPECT_EQ(Color32(tall->pixels().GetPixel(2, 60)), Color32(255, 128, 0, 128));
}

TEST_F(BlitTest, AnEightBitKernelServesEightBitTargetsAndTheColourKernelTheRest) {
  auto s = std::make_shared<Shader>("Test/Bytes");
  ShaderPass p;
  // Returns blue, which the 8-bit kernel never produces from this source, so the colour tells
  // which kernel ran.
  p.imageKernel = ShaderPass::PerPixel([](const ImageContext&, const Vector2&, int, int) { return Color::blue(); });
  p.imageKernel8 = [](const ImageContext& c, int y, int x0, int x1, uint32_t* out) {
    // Rows see the source before the pass even when it is the destination.
    const uint32_t* src = c.sourceSampler.rgba8 + size_t(y) * size_t(c.width);
    // The output begins at x0, hence x - x0, while the source row begins at column 0. Column 2
    // becomes opaque green and the others copy the source.
    for (int x = x0; x < x1; ++x) out[x - x0] = x == 2 ? 0xFF00FF00u : src[x];
  };
  s->AddPass(p);
  Material m(s.get());
  Graphics::Blit(src.get(), dst.get(), &m);
  EXPECT_EQ(Color32(dst->pixels().GetPixel(2, 5)), Color32(0, 255, 0, 255));
  EXPECT_EQ(Color32(dst->pixels().GetPixel(3, 5)), Color32(64, 0, 0, 255));
  // A float target cannot take packed 8-bit pixels, so the colour kernel has to run.
  auto floats = std::make_shared<RenderTexture>(8, 8, 0, RenderTextureFormat::ARGBFloat);
  Graphics::Blit(src.get(), floats.get(), &m);
  EXPECT_EQ(floats->pixels().GetPixel(2, 5), Color::blue());
}

TEST_F(BlitTest, OnePassWhenAsked) {
  Graphics::Blit(src.get(), dst.get(), material.get(), 1);
  // Pass 1 alone adds blue to an untouched target, so green and alpha stay 0.
  EXPECT_EQ(Color32(dst->pixels().GetPixel(0, 0)), Color32(0, 0, 64, 0));
  ConsoleCapture cap;
  // The shader has passes 0 and 1, so index 2 is one past the end.
  Graphics::Blit(src.get(), dst.get(), material.get(), 2);
  EXPECT_TRUE(cap.Contains("out of range"));
}

TEST_F(BlitTest, SourcelessBlitRunsWithoutATexture) {
  Graphics::Blit(nullptr, dst.get(), material.get(), 0);
  // Red is 0 without a source, so doubling it leaves black, and the pass writes alpha 1 itself.
  EXPECT_EQ(Color32(dst->pixels().GetPixel(7, 7)), Color32(0, 0, 0, 255));
}

TEST_F(BlitTest, CopyScalesToTheDestination) {
  auto small = std::make_shared<Texture2D>(2, 2, TextureFormat::RGBA32, false);
  small->SetPixel(0, 0, Color::red());
  small->SetPixel(1, 0, Color::red());
  small->SetPixel(0, 1, Color::blue());
  small->SetPixel(1, 1, Color::blue());
  // Point sampling keeps the two colours from blending where the rows meet.
  small->SetFilterMode(FilterMode::Point);
  Graphics::Blit(small.get(), dst.get());
  // Each source row covers four destination rows: 0 to 3 are red and 4 to 7 blue.
  EXPECT_EQ(Color32(dst->pixels().GetPixel(4, 1)), Color32(255, 0, 0, 255));
  EXPECT_EQ(Color32(dst->pixels().GetPixel(4, 6)), Color32(0, 0, 255, 255));
}

TEST_F(BlitTest, ShiftedCopyOntoItselfReadsTheImageAsItWas) {
  // A grey ramp up the rows, moved up by a quarter of the height onto itself.
  auto rt = std::make_shared<RenderTexture>(4, 64, 0);
  rt->SetFilterMode(FilterMode::Point);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 4; ++x) rt->colorBuffer().SetPixel(x, y, Color(float(y) / 63.0f, 0, 0, 1));
  // The expected rows are saved first, because the blit overwrites the very image they come from.
  const std::vector<Color> before = [&] {
    std::vector<Color> rows;
    for (int y = 0; y < 64; ++y) rows.push_back(rt->pixels().GetPixel(0, y));
    return rows;
  }();
  // The offset of -0.25 is 16 of 64 rows, so row y takes row y - 16, and rows 0 to 15 clamp to row
  // 0. Copying upwards in place would go wrong at row 32, which would read row 16 after it had
  // been overwritten with row 0.
  Graphics::Blit(rt.get(), rt.get(), Vector2(1, 1), Vector2(0, -0.25f));
  for (int y = 0; y < 64; ++y)
    EXPECT_EQ(Color32(rt->pixels().GetPixel(1, y)), Color32(before[size_t(std::max(0, y - 16))])) << y;
}

TEST_F(BlitTest, DrawPassesBlitThroughAFullScreenQuad) {
  auto unlit = std::make_shared<Material>(Shader::Find("Unlit/Texture"));
  unlit->SetColor(Color(1, 0.5f, 1, 1));
  Graphics::Blit(src.get(), dst.get(), unlit.get());
  // The corners show that the quad reaches every edge. Tinting leaves red at 64, and halving a
  // green of 0 changes nothing.
  for (int y : {0, 7})
    for (int x : {0, 7}) EXPECT_EQ(Color32(dst->pixels().GetPixel(x, y)), Color32(64, 0, 0, 255));
}

TEST_F(BlitTest, DrawMeshNowPaintsIntoTheActiveTarget) {
  auto red = scene.UnlitColor(Color::red());
  auto quad = test::RenderScene::Quad(1, 1);
  RenderTexture::SetActive(dst.get());
  // Pixels 0..8 map onto clip space: the unit quad centred at (4, 4) covers pixels 3.5..4.5.
  const Matrix4x4 pixels = Matrix4x4::Ortho(0, 8, 0, 8, -1, 1);
  // The scale of 2 stretches the unit quad to span 3 to 5 on both axes. Pixels 3 and 4 are
  // therefore filled, while 2 and 5 keep their cleared value.
  Graphics::DrawMeshNow(*quad, Matrix4x4::TRS({4, 4, 0}, Quaternion::identity(), {2, 2, 1}), pixels, red.get());
  EXPECT_EQ(Color32(dst->pixels().GetPixel(3, 3)), Color32(255, 0, 0, 255));
  EXPECT_EQ(Color32(dst->pixels().GetPixel(4, 4)), Color32(255, 0, 0, 255));
  EXPECT_EQ(Color32(dst->pixels().GetPixel(5, 5)), Color32(0, 0, 0, 0));
  EXPECT_EQ(Color32(dst->pixels().GetPixel(2, 3)), Color32(0, 0, 0, 0));
}

TEST_F(BlitTest, ReadPixelsFromTheScreenIsClippedAndDrawsTheFrame) {
  Camera* cam = scene.AddCamera(nullptr);
  cam->SetBackgroundColor(Color::green());
  // With no active target, ReadPixels reads from the screen.
  RenderTexture::SetActive(nullptr);
  Texture2D shot(4, 4, TextureFormat::RGB24, false);
  ConsoleCapture cap;
  // On a screen 750 pixels wide only columns 748 and 749 exist, so columns 0 and 1 of the texture
  // are filled and 2 and 3 are not.
  shot.ReadPixels(Rect(748, 0, 4, 4), 0, 0);
  EXPECT_TRUE(cap.Contains("clipped"));
  // No frame was rendered explicitly, so the camera's green shows that the read itself caused the
  // drawing.
  EXPECT_EQ(Color32(shot.GetPixel(1, 1)), Color32(0, 255, 0, 255));
  EXPECT_EQ(Color32(shot.GetPixel(3, 1)), Color32(0, 0, 0, 255));  // outside: left as it was
}

}  // namespace
}  // namespace eng
