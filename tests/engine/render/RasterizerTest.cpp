/*
 * Checks the rasterizer by drawing small scenes and reading pixels back: coverage, clipping,
 * culling, blending, draw order, scissoring and the skipping of draws outside the view. Some tests
 * go through a Camera, which collects and orders the draws. Others feed a Rasterizer directly in
 * the order Begin, Add, Flush, which leaves out camera, sorting and depth buffer. The fixture
 * holds the scene and a 64 x 64 target, fresh for each test, and its helpers read that target. The
 * last two tests look at the screen image in RenderSystem, which is not part of the fixture.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/console/Console.h"
#include "engine/math/Quaternion.h"
#include "engine/render/DrawList.h"
#include "engine/render/RasterWorkers.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "tests/engine/render/RenderTestScene.h"

namespace eng {
namespace {

// Adds a constant colour: a pixel drawn twice shows double.
std::shared_ptr<Shader> AdditiveShader() {
  auto s = std::make_shared<Shader>("Test/Additive");
  ShaderPass p;
  p.vertex = [](const DrawConstants& c, const VertexInput& in, VertexOutput& out) {
    out.position = c.modelViewProjection * Vector4(in.position, 1.0f);
  };
  p.pixel = [](const DrawConstants&, PixelSpan& s) {
    for (int i = 0; i < s.count; ++i) {
      // Stored in eight bits, 0.25 becomes 64, so a pixel drawn once over black reads 64 and one
      // drawn twice about 128.
      s.r[i] = s.g[i] = s.b[i] = 0.25f;
      s.a[i] = 1.0f;
    }
  };
  // Colour adds to what is there, while alpha is replaced (One, Zero). With culling and depth
  // writes off, neither winding nor an earlier triangle can hide a second hit on the same pixel.
  p.blend = {true, BlendFactor::One, BlendFactor::One, BlendFactor::One, BlendFactor::Zero};
  p.cull = CullMode::Off;
  p.depthWrite = false;
  s->AddPass(p);
  return s;
}

class RasterizerTest : public ::testing::Test {
 protected:
  test::RenderScene scene;
  std::shared_ptr<RenderTexture> target = std::make_shared<RenderTexture>(64, 64, 24);
  Color32 Pixel(int x, int y) { return Color32(target->pixels().GetPixel(x, y)); }
  // Counts by the red channel alone, so it works only for draws that add red over a target cleared
  // to black.
  int DrawnPixels() {
    int drawn = 0;
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x) drawn += Pixel(x, y).r != 0;
    return drawn;
  }
  // One triangle of `pass` through the three `positions`, drawn alone into the cleared target.
  Rasterizer::Stats DrawTriangle(const ShaderPass* pass, const Vector3* positions) {
    static constexpr uint32_t kIndices[3] = {0, 1, 2};
    DrawItem item;
    item.pass = pass;
    item.positions = positions;
    item.vertexCount = 3;
    item.indices = kIndices;
    item.indexCount = 3;
    Rasterizer raster;
    // There is no depth buffer, and the item keeps its default constants, so the positions are
    // taken as clip space, where -1 to 1 spans the target. The item only points at positions and
    // indices; both must stay alive until Flush returns.
    raster.Begin({&target->colorBuffer(), nullptr, 0, 0, 64, 64}, true, Color::black(), false);
    raster.Add(item);
    raster.Flush();
    return raster.stats();
  }
};

TEST_F(RasterizerTest, CubeSilhouetteIsWhereTheMathPutsIt) {
  Camera* cam = scene.AddCamera(target.get());
  // At 90 degrees the half-width of the view equals the distance. The cube, scaled to half-size 2,
  // has its front face at 5 - 2 = 3, and the farther back face projects inside it.
  cam->SetFieldOfView(90);
  auto red = scene.UnlitColor(Color::red());
  GameObject* cube = scene.AddMesh(test::RenderScene::Cube(), red.get(), {0, 0, 5});
  cube->transform()->SetLocalScale({4, 4, 4});
  cube->transform()->SetRotation(Quaternion::Euler(0, 0, 30));
  cam->Render();
  // The front face (z = 3) is a square of half-size 2 turned 30 degrees; with a 90 degree
  // field of view it spans 2/3 of the half-width: 21.33 pixels.
  const float half = 64.0f / 2.0f * (2.0f / 3.0f);
  const float c = std::cos(30.0f * Mathf::Deg2Rad), s = std::sin(30.0f * Mathf::Deg2Rad);
  int inside = 0, checked = 0;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      // Takes the pixel centre relative to the middle of the target and turns it by the cube's
      // angle, so that the square's sides line up with the axes. The larger of the two distances
      // then tells inside from outside.
      const float px = x + 0.5f - 32.0f, py = y + 0.5f - 32.0f;
      const float lx = std::fabs(px * c + py * s), ly = std::fabs(-px * s + py * c);
      const float margin = std::max(lx, ly) - half;
      if (std::fabs(margin) < 0.75f) continue;  // on the edge: either answer is right
      ++checked;
      const bool expected = margin < 0;
      inside += expected;
      EXPECT_EQ(Pixel(x, y) == Color32(255, 0, 0, 255), expected) << x << "," << y;
    }
  // Guards against a loop that skips nearly everything. Inside the skipped band a square of about
  // 41 x 41 pixels remains, near 1700, and the band itself takes only about 256 of the 4096
  // pixels.
  EXPECT_GT(inside, 1500);
  EXPECT_GT(checked, 3500);
}

TEST_F(RasterizerTest, SharedEdgesCoverEachPixelOnce) {
  Camera* cam = scene.AddCamera(target.get(), true);
  // The view reaches 1 unit from its middle, so its corners lie about 1.41 away. The fan's outer
  // edges come no closer than 2.5 * cos(20 degrees) = 2.35, so the triangles cover the whole
  // target.
  cam->SetOrthographicSize(1);
  auto shader = AdditiveShader();
  auto mat = std::make_shared<Material>(shader.get());
  // A fan of nine triangles around an off-centre point, reaching past the target.
  auto fan = std::make_shared<Mesh>();
  std::vector<Vector3> v{{0.13f, -0.07f, 0}};
  std::vector<int> t;
  for (int i = 0; i < 9; ++i) {
    const float a = float(i) / 9.0f * 2.0f * Mathf::PI + 0.1f;
    v.emplace_back(std::cos(a) * 2.5f, std::sin(a) * 2.5f, 0);
    // The modulo closes the fan: for i = 8 the last corner is vertex 1 again.
    t.insert(t.end(), {0, 1 + i, 1 + (i + 1) % 9});
  }
  fan->SetVertices(v);
  fan->SetTriangles(t, 0);
  scene.AddMesh(fan, mat.get(), {0, 0, 5});
  cam->Render();
  // A gap along a shared edge would read 0 and an edge pixel claimed by both neighbours about 128,
  // so exactly 64 proves that one triangle owns each pixel.
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) ASSERT_EQ(Pixel(x, y).r, 64) << x << "," << y;
}

TEST_F(RasterizerTest, TransparentDrawsBackToFrontWhateverTheOrderAdded) {
  Camera* cam = scene.AddCamera(target.get());
  auto nearRed = scene.Transparent(Color(1, 0, 0, 0.5f));
  auto farBlue = scene.Transparent(Color(0, 0, 1, 0.5f));
  // The nearer quad is added first, so drawing in the order of adding would blend red first and
  // fail.
  scene.AddMesh(test::RenderScene::Quad(10, 10), nearRed.get(), {0, 0, 3});
  scene.AddMesh(test::RenderScene::Quad(10, 10), farBlue.get(), {0, 0, 4});
  cam->Render();
  // Blue over black, then red over that.
  const Color32 p = Pixel(32, 32);
  // Blue over black gives b = 128. Red over that gives r = 128 and halves blue to 64.
  EXPECT_NEAR(p.r, 128, 1);
  EXPECT_EQ(p.g, 0);
  EXPECT_NEAR(p.b, 64, 1);
}

TEST_F(RasterizerTest, SortingOrderOverridesDistanceForTransparent) {
  Camera* cam = scene.AddCamera(target.get());
  auto nearRed = scene.Transparent(Color(1, 0, 0, 0.5f));
  auto farBlue = scene.Transparent(Color(0, 0, 1, 0.5f));
  scene.AddMesh(test::RenderScene::Quad(10, 10), nearRed.get(), {0, 0, 3});
  GameObject* far = scene.AddMesh(test::RenderScene::Quad(10, 10), farBlue.get(), {0, 0, 4});
  // The higher order puts the farther quad last. Red over black gives 128, then blue halves it to
  // 64 and adds its own 128, the reverse of plain back-to-front drawing.
  far->GetComponent<MeshRenderer>()->SetSortingOrder(5);
  cam->Render();
  const Color32 p = Pixel(32, 32);
  EXPECT_NEAR(p.r, 64, 1);
  EXPECT_NEAR(p.b, 128, 1);
}

TEST_F(RasterizerTest, DepthHidesTheFartherOpaqueSurface) {
  Camera* cam = scene.AddCamera(target.get());
  auto red = scene.UnlitColor(Color::red());
  auto blue = scene.UnlitColor(Color::blue());
  scene.AddMesh(test::RenderScene::Quad(2, 2), red.get(), {0, 0, 3});
  // The farther quad is added last and covers the middle too, so painting in that order without a
  // depth test would leave blue there. Only the larger quad reaches the corner at (2, 2).
  scene.AddMesh(test::RenderScene::Quad(10, 10), blue.get(), {0, 0, 4});
  cam->Render();
  EXPECT_EQ(Pixel(32, 32), Color32(255, 0, 0, 255));
  EXPECT_EQ(Pixel(2, 2), Color32(0, 0, 255, 255));
}

TEST_F(RasterizerTest, BackFacesAreCulledAndNearPlaneClips) {
  Camera* cam = scene.AddCamera(target.get());
  auto red = scene.UnlitColor(Color::red());
  GameObject* away = scene.AddMesh(test::RenderScene::Quad(10, 10), red.get(), {0, 0, 3});
  away->transform()->SetRotation(Quaternion::Euler(0, 180, 0));
  cam->Render();
  // The quad fills the middle of the view but shows its back, so the pixel keeps the cleared
  // background.
  EXPECT_EQ(Pixel(32, 32), Color32(0, 0, 0, 255));
  // Tilted through the near plane (drawn double-sided): the part in front still draws, in
  // full rows, and the part behind leaves rows empty.
  auto twoSided = std::make_shared<Material>(Shader::Find("Sprites/Default"));
  twoSided->SetColor(Color::red());
  away->GetComponent<MeshRenderer>()->SetSharedMaterial(twoSided.get());
  // Tilted by 80 degrees, the 10 unit quad runs from about z = -4.4 to 5.4 around its centre at
  // 0.5, so some corners lie behind the camera. They have to be clipped before the perspective
  // divide, which would otherwise mirror them into the picture.
  away->transform()->SetRotation(Quaternion::Euler(80, 0, 0));
  away->transform()->SetPosition({0, 0, 0.5f});
  cam->Render();
  int fullRows = 0, emptyRows = 0;
  for (int y = 0; y < 64; ++y) {
    int red_ = 0;
    for (int x = 0; x < 64; ++x) red_ += Pixel(x, y) == Color32(255, 0, 0, 255);
    fullRows += red_ == 64;
    emptyRows += red_ == 0;
  }
  EXPECT_GT(fullRows, 5);
  EXPECT_GT(emptyRows, 5);
}

TEST_F(RasterizerTest, ViewportRectLimitsClearAndDrawing) {
  Camera* cam = scene.AddCamera(target.get());
  cam->SetRect(Rect(0.5f, 0, 0.5f, 1));
  cam->SetBackgroundColor(Color::green());
  // White is neither the clear colour nor the quad's. At x = 10, green would mean that the clear
  // left the rect and red that the drawing did.
  target->colorBuffer().Fill(Color::white());
  auto red = scene.UnlitColor(Color::red());
  scene.AddMesh(test::RenderScene::Quad(100, 100), red.get(), {0, 0, 3});
  cam->Render();
  EXPECT_EQ(Pixel(10, 32), Color32(255, 255, 255, 255));
  EXPECT_EQ(Pixel(50, 32), Color32(255, 0, 0, 255));
}

TEST_F(RasterizerTest, ScissorLimitsADraw) {
  auto shader = AdditiveShader();
  auto mat = std::make_shared<Material>(shader.get());
  auto quad = test::RenderScene::Quad(2, 2);
  DrawList list;
  // Under an identity transform the 2 x 2 quad spans -1 to 1 and would fill the target, so
  // whatever is missing was cut by the scissor.
  list.AddMesh(*quad, 0, Matrix4x4::identity(), mat.get());
  ASSERT_EQ(list.requests.size(), 1u);
  DrawItem item = list.requests[0].item;
  item.scissor = true;
  // The first column and row are included and the end ones are not: x 10 to 29 and y 20 to 24, or
  // 20 * 5 = 100 pixels.
  item.scissorX0 = 10;
  item.scissorY0 = 20;
  item.scissorX1 = 30;
  item.scissorY1 = 25;
  Rasterizer raster;
  raster.Begin({&target->colorBuffer(), nullptr, 0, 0, 64, 64}, true, Color::black(), false);
  raster.Add(item);
  raster.Flush();
  int drawn = 0;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      const bool inside = x >= 10 && x < 30 && y >= 20 && y < 25;
      EXPECT_EQ(Pixel(x, y).r, inside ? 64 : 0) << x << "," << y;
      drawn += inside;
    }
  EXPECT_EQ(drawn, 100);
}

TEST_F(RasterizerTest, SeparateAlphaFactorsAreHonouredOnEightBitTargets) {
  // Colour blends as usual; alpha adds (One, One) instead of the usual over.
  auto s = std::make_shared<Shader>("Test/SeparateAlpha");
  ShaderPass p;
  p.vertex = [](const DrawConstants& c, const VertexInput& in, VertexOutput& out) {
    out.position = c.modelViewProjection * Vector4(in.position, 1.0f);
  };
  p.pixel = [](const DrawConstants&, PixelSpan& s) {
    for (int i = 0; i < s.count; ++i) {
      s.r[i] = 1.0f;
      s.g[i] = s.b[i] = 0.0f;
      s.a[i] = 0.5f;
    }
  };
  // The first two factors are for colour and the last two for alpha.
  p.blend = {true, BlendFactor::SrcAlpha, BlendFactor::OneMinusSrcAlpha, BlendFactor::One, BlendFactor::One};
  p.cull = CullMode::Off;
  p.depthWrite = false;
  s->AddPass(p);
  auto mat = std::make_shared<Material>(s.get());
  auto quad = test::RenderScene::Quad(2, 2);
  DrawList list;
  list.AddMesh(*quad, 0, Matrix4x4::identity(), mat.get());
  ASSERT_EQ(list.requests.size(), 1u);
  Rasterizer raster;
  raster.Begin({&target->colorBuffer(), nullptr, 0, 0, 64, 64}, true, Color(0, 0, 1, 0.5f), false);
  raster.Add(list.requests[0].item);
  raster.Flush();
  const Color32 c = Pixel(32, 32);
  // Half red over blue gives 128 of each. Alpha is 0.5 + 0.5 = 1, stored as 255; the usual over
  // would give 0.5 + 0.5 * 0.5 = 0.75, about 191.
  EXPECT_NEAR(c.r, 128, 1);
  EXPECT_NEAR(c.b, 128, 1);
  EXPECT_EQ(c.a, 255);
}

TEST_F(RasterizerTest, TrianglesWithNonFiniteVerticesDrawNothing) {
  auto shader = AdditiveShader();
  const float nan = std::nanf(""), inf = INFINITY;
  // Comparisons with NaN are false, so a check that only rejects values beyond a limit lets NaN
  // through. That is why NaN is tried on each axis besides the infinities on x.
  const Vector3 bad[] = {{nan, 0.5f, 0}, {inf, 0.5f, 0}, {-inf, 0.5f, 0}, {0, nan, 0}, {0, 0.5f, nan}};
  for (const Vector3& corner : bad) {
    const Vector3 positions[3] = {{-0.5f, -0.5f, 0}, corner, {0.5f, -0.5f, 0}};
    // One bad corner between two good ones must drop the whole triangle, and before setup rather
    // than by happening to cover no pixel.
    EXPECT_EQ(DrawTriangle(shader->pass(0), positions).trianglesSetUp, 0)
        << corner.x << "," << corner.y << "," << corner.z;
    EXPECT_EQ(DrawnPixels(), 0) << corner.x << "," << corner.y << "," << corner.z;
  }
}

// Vertices run by the counting pass since the test reset it.
int g_verticesRun = 0;

TEST_F(RasterizerTest, DrawsWhollyBeyondOneSideOfTheViewAreSkippedAndAnyReachingInAreDrawn) {
  ShaderPass pass = *AdditiveShader()->pass(0);
  pass.vertex = [](const DrawConstants& c, const VertexInput& in, VertexOutput& out) {
    ++g_verticesRun;
    out.position = c.modelViewProjection * Vector4(in.position, 1.0f);
  };
  // Declares that the vertex function places a vertex by the model-view-projection matrix and
  // nothing else. The rasterizer can then judge a draw from its positions without running the
  // function, so the flag must match what the function does.
  pass.placesByModelViewProjection = true;
  const float pixel = 2.0f / 64;  // in clip space, the identity placing the view in [-1, 1]
  struct Case {
    const char* name;
    Vector3 a, b, c;
    bool drawn;
  };
  // The outside cases miss the view by 0.01 so that a loose test would show. The near one lies at
  // z = -1.01, since clip space depth runs from -1 to 1 here.
  const Case cases[] = {
      {"beside the right edge", {1.01f, -0.5f, 0}, {1.5f, 0.5f, 0}, {1.5f, -0.5f, 0}, false},
      {"above the top edge", {-0.5f, 1.01f, 0}, {0.5f, 1.5f, 0}, {0.5f, 1.01f, 0}, false},
      {"beyond the far plane", {-0.5f, -0.5f, 1.01f}, {0, 0.5f, 1.01f}, {0.5f, -0.5f, 1.01f}, false},
      {"before the near plane", {-0.5f, -0.5f, -1.01f}, {0, 0.5f, -1.01f}, {0.5f, -0.5f, -1.01f}, false},
      {"one pixel in from the right", {1 - pixel, -0.5f, 0}, {1.5f, 0.5f, 0}, {1.5f, -0.5f, 0}, true},
      // Every corner beyond some side, none beyond the same one: the middle is covered.
      {"across the view", {-3, -3, 0}, {0, 3, 0}, {3, -3, 0}, true},
  };
  for (const Case& k : cases) {
    const Vector3 positions[3] = {k.a, k.b, k.c};
    g_verticesRun = 0;
    const Rasterizer::Stats stats = DrawTriangle(&pass, positions);
    EXPECT_EQ(DrawnPixels() > 0, k.drawn) << k.name;
    // Zero runs show that the draw was skipped before any vertex work, not merely clipped away
    // later. A skipped triangle still counts in trianglesIn.
    EXPECT_EQ(g_verticesRun, k.drawn ? 3 : 0) << k.name;
    EXPECT_EQ(stats.trianglesIn, 1) << k.name;
  }
}

TEST_F(RasterizerTest, PassesWithMoreVaryingsThanKeptAreRefused) {
  ConsoleCapture cap;
  ShaderPass pass = *AdditiveShader()->pass(0);
  // One more than the limit, the smallest count that must be refused.
  pass.varyingCount = kMaxVaryings + 1;
  const Vector3 positions[3] = {{-1, -1, 0}, {0, 1, 0}, {1, -1, 0}};
  EXPECT_EQ(DrawTriangle(&pass, positions).draws, 0);
  EXPECT_TRUE(cap.Contains("varyings"));
  // The triangle would cover this pixel. It is black because Begin's clear still takes effect
  // although the draw is refused.
  EXPECT_EQ(Pixel(32, 20), Color32(0, 0, 0, 255));
}

TEST_F(RasterizerTest, OneThreadAndAllThreadsDrawTheSamePicture) {
  Camera* cam = scene.AddCamera(nullptr);
  cam->transform()->SetPosition({0, 0, -4});
  auto tex = std::make_shared<Texture2D>(8, 8);
  for (int i = 0; i < 64; ++i) tex->SetPixel(i % 8, i / 8, Color(float(i % 8) / 8, float(i / 8) / 8, 0.5f, 1));
  auto lit = std::make_shared<Material>(Shader::Find("Standard"));
  lit->SetMainTexture(tex.get());
  GameObject* cube = scene.AddMesh(test::RenderScene::Cube(), lit.get(), {0, 0, 0});
  cube->transform()->SetRotation(Quaternion::Euler(20, 30, 10));
  auto transparent = scene.Transparent(Color(0, 1, 0, 0.3f));
  // The transparent quad stands in front of the cube, so pixels where they overlap depend on
  // blending order, which must hold however the work is split among threads.
  scene.AddMesh(test::RenderScene::Quad(3, 3), transparent.get(), {0.5f, 0.5f, -1});
  RasterWorkers::Instance().SetThreadCount(1);
  RenderSystem::RenderScreen();
  // Copies the bytes because the next RenderScreen draws into the same screen image.
  const std::vector<uint8_t> one(RenderSystem::screenImage().bytes(),
                                 RenderSystem::screenImage().bytes() + RenderSystem::screenImage().byteSize());
  // Zero asks for all threads, not for none. The pool is shared by the whole process, so this also
  // ends the one-thread setting for tests that run later.
  RasterWorkers::Instance().SetThreadCount(0);
  RenderSystem::RenderScreen();
  const std::vector<uint8_t> all(RenderSystem::screenImage().bytes(),
                                 RenderSystem::screenImage().bytes() + RenderSystem::screenImage().byteSize());
  // Comparing inside EXPECT_TRUE keeps a failure from printing the contents of two whole images.
  EXPECT_TRUE(one == all);
  EXPECT_EQ(RenderSystem::screenImage().width(), 750);
  EXPECT_EQ(RenderSystem::screenImage().height(), 1334);
}

TEST_F(RasterizerTest, TargetCamerasDrawEachFrameAndTheScreenOnlyWhenAsked) {
  Camera* cam = scene.AddCamera(target.get());
  cam->SetBackgroundColor(Color::green());
  Camera* screenCam = scene.AddCamera(nullptr);
  screenCam->SetBackgroundColor(Color::blue());
  scene.engine.RunFrame(1.0 / 60);
  EXPECT_EQ(Pixel(0, 0), Color32(0, 255, 0, 255));
  EXPECT_NE(Color32(RenderSystem::screenImage().GetPixel(0, 0)), Color32(0, 0, 255, 255));
  // A camera with its own target was drawn without this request; the screen camera waits for it,
  // so it has to be set before the frame runs.
  scene.engine.renderRequested = true;
  scene.engine.RunFrame(1.0 / 60);
  EXPECT_EQ(Color32(RenderSystem::screenImage().GetPixel(0, 0)), Color32(0, 0, 255, 255));
}

}  // namespace
}  // namespace eng
