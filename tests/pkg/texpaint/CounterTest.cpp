/*
 * Checks that the texel counts kept by ChannelCounter and ColorCounter match the painted image,
 * whatever changed it: brush dabs, clears or a direct blit. The tests build a paintable quad
 * through the fixture, attach a counter, paint straight on the texture and read the count back.
 * The longest one recounts the pixels by hand after each dab, while the others check masks,
 * disabled counters and the loss of the texture. No mouse input is involved.
 */
#include <gtest/gtest.h>

#include <random>

#include "engine/render/Graphics.h"
#include "pkg/texpaint/ChannelCounter.h"
#include "pkg/texpaint/ColorCounter.h"
#include "pkg/texpaint/PaintSphere.h"
#include "tests/pkg/texpaint/PaintFixture.h"

namespace pkg::texpaint {
namespace {

using eng::Color;
using testing::PaintFixture;

class CounterTest : public PaintFixture {};

TEST_F(CounterTest, CountsFollowEveryDabAsAFullCountWould) {
  eng::GameObject* quad = Quad(48);
  auto* texture = quad->GetComponent<PaintableTexture>();
  texture->Clear(Color::clear());
  auto* channels = quad->AddComponent<ChannelCounter>();
  channels->SetThreshold(0.4f);
  auto* colors = quad->AddComponent<ColorCounter>();
  colors->SetColors({{1, 0, 0, 1}, {0, 0, 1, 1}, {0, 0, 0, 0}});
  colors->SetTolerance(0.2f);
  Frame();

  // The fixed seed repeats the same run of dabs on a given build, so a failure at some dab number
  // can be reproduced.
  std::mt19937 random(7);
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  const BlendMode modes[] = {BlendMode::AlphaBlend, BlendMode::Replace, BlendMode::Additive, BlendMode::Subtractive,
                             BlendMode::Multiply};
  // The colour steps with i % 5 and the mode with (i / 5) % 5, so 25 dabs go through all 25 pairs
  // and 120 dabs meet each pair at least four times. Dab 7, for example, is blue with Replace. Odd
  // dabs are circles and even ones balls.
  const Color palette[] = {{1, 0, 0, 1}, {0, 0, 1, 1}, {0, 0, 0, 1}, {1, 1, 1, 0.5f}, {0.2f, 0.9f, 0.1f, 0.7f}};
  DabScratch scratch;
  for (int i = 0; i < 120; ++i) {
    Brush brush;
    brush.color = palette[i % 5];
    brush.blend = modes[(i / 5) % 5];
    brush.strength = 0.3f + 0.7f * unit(random);
    brush.hardness = unit(random);
    if (i % 2)
      texture->PaintCircle({unit(random), unit(random)}, 0.05f + 0.2f * unit(random), brush);
    else
      texture->PaintBall({unit(random) * 2 - 1, unit(random) * 2 - 1, 0}, 0.1f + 0.4f * unit(random), brush, scratch);

    // What a fresh count of the image says.
    int expect[4] = {0, 0, 0, 0}, expectColor[3] = {0, 0, 0};
    const eng::PixelBuffer& p = texture->Current()->colorBuffer();
    for (int t = 0; t < 48 * 48; ++t) {
      const Color c = p.Read(size_t(t));
      const float v[4] = {c.r, c.g, c.b, c.a};
      // The slack matters for texels that sit on the threshold: a byte of 102 is 102 / 255 = 0.4
      // and has to count despite float rounding.
      for (int k = 0; k < 4; ++k) expect[k] += v[k] >= 0.4f - 1e-6f;
      int best = -1;
      // Distances are compared squared, so the tolerance of 0.2 becomes 0.04. The three colours
      // lie √2 apart in RGBA, which means no texel can be in reach of two of them.
      float bestD = 0.04f + 1e-6f;
      for (int k = 0; k < 3; ++k) {
        const Color& q = colors->Colors()[size_t(k)];
        const float d = (c.r - q.r) * (c.r - q.r) + (c.g - q.g) * (c.g - q.g) + (c.b - q.b) * (c.b - q.b) +
                        (c.a - q.a) * (c.a - q.a);
        if (d <= bestD) best = k, bestD = d;
      }
      // A texel out of reach of all three colours belongs to none, so these counts need not add up
      // to the texture's 2304 texels.
      if (best >= 0) ++expectColor[best];
    }
    // ASSERT ends the test at the first wrong dab, as a wrong running count would probably repeat
    // in the dabs after it.
    for (int k = 0; k < 4; ++k) ASSERT_EQ(channels->Count(k), expect[k]) << "dab " << i << ", channel " << k;
    for (int k = 0; k < 3; ++k) ASSERT_EQ(colors->GetCount(k), expectColor[k]) << "dab " << i << ", colour " << k;
  }
  EXPECT_EQ(channels->Total(), 48 * 48);
}

TEST_F(CounterTest, AMaskLimitsWhatIsCounted) {
  eng::GameObject* quad = Quad(32);
  auto* texture = quad->GetComponent<PaintableTexture>();
  texture->Clear(Color::clear());
  auto mask = std::make_shared<eng::Texture2D>(4, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) mask->SetPixel(x, y, x < 2 ? Color::white() : Color::black());
  mask->Apply();
  // Point filtering keeps the mask's edge hard. Each mask pixel covers 8 × 8 texels of the 32 wide
  // texture, so the two white columns admit exactly 16 columns.
  mask->SetFilterMode(eng::FilterMode::Point);
  auto* counter = quad->AddComponent<ChannelCounter>();
  counter->SetMask(mask.get());
  EXPECT_EQ(counter->Total(), 16 * 32) << "the left half";
  Brush brush;
  brush.color = {1, 0, 0, 1};
  texture->PaintCircle({0.75f, 0.5f}, 0.2f, brush);
  EXPECT_EQ(counter->CountA(), 0) << "painted outside the mask";
  // This circle spans u 0.05 to 0.45, wholly inside the mask, and covers about π × 6.4² ≈ 129
  // texels, hence the bound of 100 below.
  texture->PaintCircle({0.25f, 0.5f}, 0.2f, brush);
  const int inside = counter->CountA();
  EXPECT_GT(inside, 100);
  // A count from scratch must agree with the one kept up while painting.
  counter->Recount();
  EXPECT_EQ(counter->CountA(), inside);
}

TEST_F(CounterTest, DrawingThatBypassesThePaintersIsStillCounted) {
  eng::GameObject* quad = Quad(16);
  auto* texture = quad->GetComponent<PaintableTexture>();
  texture->Clear(Color::clear());
  auto* counter = quad->AddComponent<ChannelCounter>();
  // Reading once before the blit gives the counter a finished count, which the blit then has to
  // make out of date.
  EXPECT_EQ(counter->CountR(), 0);
  auto red = std::make_shared<eng::Texture2D>(16, 16);
  std::vector<Color> pixels(256, Color(1, 0, 0, 1));
  red->SetPixels(pixels);
  red->Apply();
  eng::Graphics::Blit(red.get(), texture->Current());
  EXPECT_EQ(counter->CountR(), 256);
}

TEST_F(CounterTest, ADisabledCounterCountsAfreshWhenRead) {
  eng::GameObject* quad = Quad(16);
  auto* texture = quad->GetComponent<PaintableTexture>();
  texture->Clear(Color::clear());
  auto* counter = quad->AddComponent<ChannelCounter>();
  counter->SetEnabled(false);
  Brush brush;
  // A radius of 1 reaches past the corners, which lie about 0.71 from the centre, so all 256
  // texels are painted.
  texture->PaintCircle({0.5f, 0.5f}, 1.0f, brush);
  EXPECT_EQ(counter->CountA(), 256);
  texture->Clear(Color::clear());
  EXPECT_EQ(counter->CountA(), 0);
  counter->SetEnabled(true);
  texture->PaintCircle({0.5f, 0.5f}, 1.0f, brush);
  EXPECT_EQ(counter->CountA(), 256);
}

TEST_F(CounterTest, ACounterOutlivingItsTextureReadsEmpty) {
  eng::GameObject* quad = Quad(16);
  auto* texture = quad->GetComponent<PaintableTexture>();
  // The counter sits on its own object so that it survives when the quad is destroyed.
  eng::GameObject* other = eng::GameObject::Create("counter");
  auto* counter = other->AddComponent<ChannelCounter>();
  counter->SetTexture(texture);
  EXPECT_EQ(counter->Total(), 256);
  eng::Object::DestroyImmediate(quad);
  EXPECT_EQ(counter->Total(), 0);
  // With a total of zero the ratio must read 0 rather than the NaN of 0 / 0.
  EXPECT_FLOAT_EQ(counter->RatioA(), 0.0f);
}

}  // namespace
}  // namespace pkg::texpaint
