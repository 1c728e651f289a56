#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "engine/render/PixelBuffer.h"
#include "pkg/texpaint/Dab.h"
#include "pkg/texpaint/TexelBlend.h"

namespace pkg::texpaint {
namespace {

using eng::Color;
using eng::PixelBuffer;
using eng::TextureFormat;
using eng::Vector2;
using eng::Vector3;

uint32_t Pack(int r, int g, int b, int a) { return uint32_t(r) | uint32_t(g) << 8 | uint32_t(b) << 16 | uint32_t(a) << 24; }

void ExpectBytes(uint32_t got, uint32_t want, const char* what) {
  for (int c = 0; c < 4; ++c)
    EXPECT_NEAR(int((got >> (8 * c)) & 0xFF), int((want >> (8 * c)) & 0xFF), 1) << what << ", channel " << c;
}

TEST(TexelBlendTest, EachModeCombinesColourAndTexel) {
  struct Case {
    const char* what;
    BlendMode mode;
    Color color;
    float strength;
    uint32_t before;
    uint32_t after;
  };
  const Case cases[] = {
      {"opaque over transparent", BlendMode::AlphaBlend, {1, 0, 0, 1}, 1, Pack(0, 0, 0, 0), Pack(255, 0, 0, 255)},
      {"half over opaque white", BlendMode::AlphaBlend, {1, 0, 0, 0.5f}, 1, Pack(255, 255, 255, 255),
       Pack(255, 128, 128, 255)},
      {"half over transparent keeps the colour", BlendMode::AlphaBlend, {1, 0, 0, 1}, 0.5f, Pack(0, 0, 255, 0),
       Pack(255, 0, 0, 128)},
      {"replace moves alpha too", BlendMode::Replace, {1, 1, 1, 0}, 1, Pack(255, 0, 0, 255), Pack(255, 255, 255, 0)},
      {"replace halfway", BlendMode::Replace, {0, 0, 0, 0}, 0.5f, Pack(200, 100, 0, 255), Pack(100, 50, 0, 128)},
      {"subtract erases alpha only", BlendMode::Subtractive, {0, 0, 0, 1}, 1, Pack(255, 10, 0, 255),
       Pack(255, 10, 0, 0)},
      {"add clamps", BlendMode::Additive, {0.5f, 0, 0, 0}, 1, Pack(200, 64, 64, 255), Pack(255, 64, 64, 255)},
      {"multiply tints", BlendMode::Multiply, {0.5f, 1, 1, 1}, 1, Pack(255, 255, 255, 255), Pack(128, 255, 255, 255)},
  };
  for (const Case& c : cases) {
    Brush brush;
    brush.color = c.color;
    brush.strength = c.strength;
    brush.blend = c.mode;
    ExpectBytes(BlendTexel(c.before, brush, 1.0f), c.after, c.what);
  }
}

TEST(DabTest, CircleReachesItsRadiusAndLogsWhatItChanged) {
  PixelBuffer pixels(32, 32, TextureFormat::RGBA32);
  Brush brush;
  brush.color = {1, 0, 0, 1};
  std::vector<TexelChange> changes;
  ASSERT_TRUE(Dab::Circle(pixels, {0.5f, 0.5f}, 0.25f, brush, &changes));  // 8 texels
  const uint32_t* t = pixels.rgba8();
  auto at = [&](int x, int y) { return t[y * 32 + x]; };
  EXPECT_EQ(at(16, 16), Pack(255, 0, 0, 255));
  EXPECT_EQ(at(23, 16), Pack(255, 0, 0, 255)) << "centre 7.5 texels away";
  EXPECT_EQ(at(24, 16), 0u) << "centre 8.5 texels away";
  EXPECT_EQ(at(16, 8), Pack(255, 0, 0, 255));
  EXPECT_EQ(at(21, 21), Pack(255, 0, 0, 255)) << "diagonal, 7.8 texels away";
  EXPECT_EQ(at(22, 22), 0u) << "diagonal, 9.2 texels away";
  std::set<uint32_t> logged;
  for (const TexelChange& c : changes) {
    EXPECT_EQ(c.before, 0u);
    EXPECT_EQ(c.after, t[c.index]);
    logged.insert(c.index);
  }
  int painted = 0;
  for (uint32_t i = 0; i < 32 * 32; ++i)
    if (t[i] != 0) {
      ++painted;
      EXPECT_TRUE(logged.count(i)) << "texel " << i << " changed without a log entry";
    }
  EXPECT_EQ(size_t(painted), changes.size());
  EXPECT_NEAR(painted, 3.14159 * 64, 12);

  // Painting the same again changes nothing and logs nothing.
  changes.clear();
  Dab::Circle(pixels, {0.5f, 0.5f}, 0.25f, brush, &changes);
  EXPECT_TRUE(changes.empty());
}

TEST(DabTest, SoftCircleFadesTowardTheRim) {
  PixelBuffer pixels(64, 64, TextureFormat::RGBA32);
  Brush brush;
  brush.color = {1, 1, 1, 1};
  brush.hardness = 0.0f;
  Dab::Circle(pixels, {0.5f, 0.5f}, 0.25f, brush, nullptr);  // 16 texels
  auto alpha = [&](int x) { return int(pixels.rgba8()[32 * 64 + x] >> 24); };
  EXPECT_GT(alpha(32), 240);
  EXPECT_GT(alpha(38), alpha(42));
  EXPECT_GT(alpha(42), alpha(46));
  EXPECT_GT(alpha(46), 0);
  EXPECT_EQ(alpha(49), 0);
}

TEST(DabTest, OtherFormatsAreLeftAlone) {
  PixelBuffer pixels(8, 8, TextureFormat::RGBAFloat);
  Brush brush;
  EXPECT_FALSE(Dab::Circle(pixels, {0.5f, 0.5f}, 0.5f, brush, nullptr));
  EXPECT_FALSE(Dab::Fill(pixels, brush));
  EXPECT_EQ(pixels.GetPixel(4, 4), Color::clear());
}

// Two unit squares meeting at a right angle along the y axis: the floor (x 0..1, z 0..1 at
// y 0) laid out on the left half of the texture, the wall (x 0, y 0..1, z 0..1) on the right
// half. Each square is two triangles, so every face has a diagonal seam too.
struct Fold {
  std::vector<Vector3> positions{{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1},   // floor
                                 {0, 0, 0}, {0, 1, 0}, {0, 1, 1}, {0, 0, 1}};  // wall
  std::vector<Vector2> uvs{{0.5f, 0}, {0, 0}, {0, 1}, {0.5f, 1}, {0.5f, 0}, {1, 0}, {1, 1}, {0.5f, 1}};
  std::vector<uint32_t> indices{0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7};
  SurfaceTriangles Surface() const {
    return {positions.data(), uvs.data(), positions.size(), indices.data(), indices.size()};
  }
};

TEST(DabTest, SphereReachesAcrossAFoldAndBlendsSeamsOnce) {
  const Fold fold;
  PixelBuffer pixels(64, 32, TextureFormat::RGBA32);
  Brush brush;
  brush.color = {0, 0, 1, 0.5f};  // half strength: a texel blended twice would show
  DabScratch scratch;
  std::vector<TexelChange> changes;
  const Vector3 centre(0.0f, 0.0f, 0.5f);  // on the fold's edge
  const float radius = 0.3f;
  ASSERT_TRUE(Dab::Sphere(pixels, fold.Surface(), centre, radius, brush, scratch, &changes));
  const uint32_t once = Pack(0, 0, 255, 128);
  std::set<uint32_t> values;
  int floorTexels = 0, wallTexels = 0;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 64; ++x) {
      const uint32_t texel = pixels.rgba8()[y * 64 + x];
      // The texel centre's point on the surface.
      const float v = (float(y) + 0.5f) / 32.0f, u = (float(x) + 0.5f) / 64.0f;
      const Vector3 p = u < 0.5f ? Vector3((0.5f - u) * 2.0f, 0, v) : Vector3(0, (u - 0.5f) * 2.0f, v);
      const float d = (p - centre).magnitude();
      if (d < radius - 0.05f) {
        EXPECT_EQ(texel, once) << "texel " << x << "," << y << " at distance " << d;
        (u < 0.5f ? floorTexels : wallTexels)++;
      } else if (d > radius + 0.05f) {
        EXPECT_EQ(texel, 0u) << "texel " << x << "," << y << " at distance " << d;
      }
      if (texel) values.insert(texel);
    }
  EXPECT_GT(floorTexels, 20);
  EXPECT_GT(wallTexels, 20);
  EXPECT_EQ(values, std::set<uint32_t>{once}) << "every painted texel took the brush exactly once";
  for (const TexelChange& c : changes) EXPECT_EQ(c.after, pixels.rgba8()[c.index]);

  // The scratch is clean for the next dab: a dab far away paints nothing.
  changes.clear();
  Dab::Sphere(pixels, fold.Surface(), Vector3(5, 5, 5), radius, brush, scratch, &changes);
  EXPECT_TRUE(changes.empty());
}

TEST(DabTest, SphereLeavesNoGapAlongTheOuterSeamOfAnIsland) {
  // The floor square alone: texels whose centres lie just outside its texture-space edge
  // still take the colour, so bilinear reads along the island's border see no bare rim.
  Fold fold;
  fold.indices.resize(6);
  PixelBuffer pixels(64, 32, TextureFormat::RGBA32);
  Brush brush;
  brush.color = {1, 0, 0, 1};
  DabScratch scratch;
  Dab::Sphere(pixels, fold.Surface(), Vector3(0.5f, 0, 0.5f), 2.0f, brush, scratch, nullptr);
  // The island ends at texel column 32: that column's centre lies half a texel out, the
  // next one's one and a half.
  EXPECT_EQ(pixels.rgba8()[16 * 64 + 31], Pack(255, 0, 0, 255));
  EXPECT_EQ(pixels.rgba8()[16 * 64 + 32], Pack(255, 0, 0, 255));
  EXPECT_EQ(pixels.rgba8()[16 * 64 + 33], 0u);
}

}  // namespace
}  // namespace pkg::texpaint
