#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/render/DrawList.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/Texture2D.h"
#include "tests/engine/render/RenderTestScene.h"

namespace eng {
namespace {

// Positions are given in pixels of a W x H target and mapped straight to clip space; the
// pixel shows the interpolated uv in red and green, so planes that differ show.
constexpr int W = 150, H = 100;

ShaderPass PixelSpacePass() {
  ShaderPass p;
  p.name = "PixelSpace";
  p.vertex = [](const DrawConstants&, const VertexInput& in, VertexOutput& out) {
    out.position = Vector4(in.position.x / float(W) * 2 - 1, in.position.y / float(H) * 2 - 1, 0, 1);
    out.varyings[0] = in.uv.x;
    out.varyings[1] = in.uv.y;
  };
  p.pixel = [](const DrawConstants&, PixelSpan& s) {
    for (int i = 0; i < s.count; ++i) {
      s.r[i] = s.varyings[0][i];
      s.g[i] = s.varyings[1][i];
      s.b[i] = 0.5f;
      s.a[i] = 1;
    }
  };
  p.varyingCount = 2;
  p.cull = CullMode::Off;
  p.depthTest = CompareFunction::Always;
  p.depthWrite = false;
  return p;
}

struct Quad {
  std::vector<Vector3> positions;
  std::vector<Vector2> uv;
  std::vector<uint32_t> indices;
};

Quad MakeQuad(float x0, float y0, float x1, float y1, bool reversed) {
  Quad q;
  q.positions = {{x0, y0, 0}, {x0, y1, 0}, {x1, y1, 0}, {x1, y0, 0}};
  q.uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  q.indices = reversed ? std::vector<uint32_t>{0, 2, 1, 0, 3, 2} : std::vector<uint32_t>{0, 1, 2, 2, 3, 0};
  return q;
}

DrawItem Item(const ShaderPass& pass, const Quad& q, int firstIndex, int indexCount) {
  DrawItem d;
  d.pass = &pass;
  d.positions = q.positions.data();
  d.uv = q.uv.data();
  d.vertexCount = 4;
  d.indices = q.indices.data() + firstIndex;
  d.indexCount = indexCount;
  return d;
}

struct RectCase {
  float x0, y0, x1, y1;
  bool reversed;
};

class RectanglePathTest : public ::testing::TestWithParam<RectCase> {};

// A quad is filled as one rectangle; drawn as two separate triangles it takes the
// triangle path. Both must cover the same pixels with the same values (to rounding).
TEST_P(RectanglePathTest, CoversWhatItsTwoTrianglesCover) {
  const RectCase c = GetParam();
  const ShaderPass pass = PixelSpacePass();
  const Quad q = MakeQuad(c.x0, c.y0, c.x1, c.y1, c.reversed);
  PixelBuffer asRect(W, H, TextureFormat::RGBA32), asTriangles(W, H, TextureFormat::RGBA32);
  Rasterizer raster;
  raster.Begin({&asRect, nullptr, 0, 0, W, H}, true, Color::clear(), false);
  raster.Add(Item(pass, q, 0, 6));
  raster.Flush();
  EXPECT_EQ(raster.stats().rectangles, 1);
  raster.Begin({&asTriangles, nullptr, 0, 0, W, H}, true, Color::clear(), false);
  raster.Add(Item(pass, q, 0, 3));
  raster.Add(Item(pass, q, 3, 3));
  raster.Flush();
  EXPECT_EQ(raster.stats().rectangles, 0);
  int covered = 0;
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      const uint32_t a = asRect.rgba8()[y * W + x], b = asTriangles.rgba8()[y * W + x];
      ASSERT_EQ(a >> 24, b >> 24) << "coverage differs at " << x << "," << y;
      for (int shift = 0; shift < 24; shift += 8)
        ASSERT_NEAR(int((a >> shift) & 0xFF), int((b >> shift) & 0xFF), 1) << x << "," << y;
      covered += (a >> 24) != 0;
    }
  // Pixel centres x + 0.5 in [x0, x1), y + 0.5 in (y0, y1], as the shared-edge rule gives.
  int expected = 0;
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x)
      expected += float(x) + 0.5f >= c.x0 && float(x) + 0.5f < c.x1 && float(y) + 0.5f > c.y0 && float(y) + 0.5f <= c.y1;
  EXPECT_EQ(covered, expected);
}

INSTANTIATE_TEST_SUITE_P(OddSizesAndOffsets, RectanglePathTest,
                         ::testing::Values(RectCase{3.3f, 5.7f, 40.1f, 20.9f, false},
                                           RectCase{3.3f, 5.7f, 40.1f, 20.9f, true},
                                           RectCase{0.5f, 0.5f, 63.5f, 64.5f, false},  // centres on the edges
                                           RectCase{10, 10, 11, 11, false},            // one pixel
                                           RectCase{7.25f, 30.75f, 7.75f, 40, false},  // thinner than a pixel
                                           RectCase{-5.2f, -3.1f, 170.6f, 12.4f, true},  // past the target
                                           RectCase{60.1f, 50.2f, 131.9f, 99.7f, false}));  // across tiles

// The target's scissor leaves everything outside alone and draws inside exactly as a
// full draw does: what the overlay's partial redraws rely on.
TEST(RasterTargetScissorTest, InsideMatchesAFullDrawOutsideIsUntouched) {
  const ShaderPass pass = PixelSpacePass();
  const Quad q = MakeQuad(-3.7f, 2.2f, 141.3f, 95.1f, false);
  std::vector<Vector3> fan{{75.3f, 48.1f, 0}};
  std::vector<Vector2> fanUv{{0.5f, 0.5f}};
  std::vector<uint32_t> fanIndices;
  for (int i = 0; i < 7; ++i) {
    const float a = float(i) / 7.0f * 6.2831853f + 0.3f;
    fan.emplace_back(75.3f + 90.0f * std::cos(a), 48.1f + 70.0f * std::sin(a), 0);
    fanUv.emplace_back(0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a));
    fanIndices.insert(fanIndices.end(), {0u, uint32_t(1 + i), uint32_t(1 + (i + 1) % 7)});
  }
  DrawItem fanItem;
  fanItem.pass = &pass;
  fanItem.positions = fan.data();
  fanItem.uv = fanUv.data();
  fanItem.vertexCount = int(fan.size());
  fanItem.indices = fanIndices.data();
  fanItem.indexCount = int(fanIndices.size());
  auto draw = [&](PixelBuffer& out, bool scissor) {
    RasterTarget t{&out, nullptr, 0, 0, W, H};
    t.scissor = scissor;
    t.scissorX0 = 37;
    t.scissorY0 = 11;
    t.scissorX1 = 102;
    t.scissorY1 = 77;
    Rasterizer raster;
    raster.Begin(t, true, Color(0.1f, 0.2f, 0.3f, 1), false);
    raster.Add(Item(pass, q, 0, 6));
    raster.Add(fanItem);
    raster.Flush();
  };
  PixelBuffer full(W, H, TextureFormat::RGBA32), part(W, H, TextureFormat::RGBA32);
  part.Fill(Color::magenta());
  draw(full, false);
  draw(part, true);
  const uint32_t untouched = PackRGBA8(Color::magenta());
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      const bool inside = x >= 37 && x < 102 && y >= 11 && y < 77;
      ASSERT_EQ(part.rgba8()[y * W + x], inside ? full.rgba8()[y * W + x] : untouched) << x << "," << y;
    }
}

// Opaque shading waits for the tile's depth; what is nearer must win whatever the order,
// also across a blended draw that forces the waiting shading out in between.
TEST(DeferredOpaqueTest, TheNearerSurfaceWinsInEveryOrder) {
  test::RenderScene scene;
  auto target = std::make_shared<RenderTexture>(64, 64, 24);
  Camera* cam = scene.AddCamera(target.get());
  auto farBlue = scene.UnlitColor(Color::blue());
  farBlue->SetRenderQueue(RenderQueue::Background);  // drawn first though farther
  auto nearRed = scene.UnlitColor(Color::red());
  auto glass = scene.Transparent(Color(0, 1, 0, 0.5f));
  scene.AddMesh(test::RenderScene::Quad(100, 100), farBlue.get(), {0, 0, 20});
  scene.AddMesh(test::RenderScene::Quad(2, 2), nearRed.get(), {0, 0, 3});
  const Vector3 glassAt(-1.9f, 1.6f, 4);
  scene.AddMesh(test::RenderScene::Quad(1, 1), glass.get(), glassAt);
  cam->Render();
  auto px = [&](int x, int y) { return Color32(target->pixels().GetPixel(x, y)); };
  EXPECT_EQ(px(36, 32), Color32(255, 0, 0, 255));
  EXPECT_EQ(px(2, 2), Color32(0, 0, 255, 255));
  const Vector3 g3 = cam->WorldToScreenPoint(glassAt);
  const Color32 g = px(int(g3.x), int(g3.y));  // green glass over the blue background
  EXPECT_EQ(g.r, 0);
  EXPECT_NEAR(g.g, 128, 1);
  EXPECT_NEAR(g.b, 128, 1);
}

// Pixel functions that do not read the position get many rows in one span, and opaque
// ones are shaded after the depth; the picture must be the same byte for byte as with
// one row per span shaded at once.
TEST(SpanBatchingTest, BatchedAndDeferredShadingDrawTheSamePicture) {
  test::RenderScene scene;
  auto tex = std::make_shared<Texture2D>(32, 32, TextureFormat::RGBA32, false);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) tex->SetPixel(x, y, Color32(uint8_t(x * 8), uint8_t(y * 8), uint8_t((x ^ y) * 8), 255));
  tex->Apply();
  Shader* unlit = Shader::Find("Unlit/Texture");
  ASSERT_NE(unlit, nullptr);
  ShaderPass rowByRow = *unlit->pass(0);
  rowByRow.readsPosition = true;
  rowByRow.keepsAllPixels = false;
  ASSERT_FALSE(unlit->pass(0)->readsPosition);
  ASSERT_TRUE(unlit->pass(0)->keepsAllPixels);
  Material material(unlit);
  material.SetMainTexture(tex.get());
  auto mesh = test::RenderScene::Cube();
  auto target = std::make_shared<RenderTexture>(W, H, 24);
  Camera* cam = scene.AddCamera(target.get());
  const Matrix4x4 view = cam->worldToCameraMatrix();
  const Matrix4x4 projection = cam->projectionMatrix();
  auto draw = [&](const ShaderPass* pass, PixelBuffer& color, std::vector<float>& depth) {
    DrawList list;
    list.base.view = view;
    list.base.projection = projection;
    list.base.viewProjection = projection * view;
    for (int i = 0; i < 3; ++i)
      list.AddMesh(*mesh, 0,
                   Matrix4x4::TRS({float(i) - 1.0f, 0.2f * float(i), 3.0f + 0.7f * float(i)},
                                  Quaternion::Euler(30.0f * float(i) + 20, 40, 10), {1.3f, 1.3f, 1.3f}),
                   &material);
    for (DrawRequest& r : list.requests) r.item.pass = pass;
    Rasterizer raster;
    raster.Begin({&color, &depth, 0, 0, W, H}, true, Color::black(), true);
    for (const DrawRequest& r : list.requests) raster.Add(r.item);
    raster.Flush();
  };
  PixelBuffer batched(W, H, TextureFormat::RGBA32), rows(W, H, TextureFormat::RGBA32);
  std::vector<float> depthA(size_t(W) * H), depthB(size_t(W) * H);
  draw(unlit->pass(0), batched, depthA);
  draw(&rowByRow, rows, depthB);
  int drawn = 0;
  for (int i = 0; i < W * H; ++i) {
    ASSERT_EQ(batched.rgba8()[i], rows.rgba8()[i]) << i % W << "," << i / W;
    ASSERT_EQ(depthA[size_t(i)], depthB[size_t(i)]) << i % W << "," << i / W;
    drawn += batched.rgba8()[i] != PackRGBA8(Color::black());
  }
  EXPECT_GT(drawn, 2000);
}

}  // namespace
}  // namespace eng
