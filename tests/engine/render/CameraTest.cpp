/*
 * Checks how a camera converts between world, viewport and screen pixels, which camera counts as
 * the main one, how a projection override behaves, and when post drawers run. Each test builds its
 * own RenderScene and takes cameras from it as raw pointers, either with a RenderTexture as target
 * or with null for the screen. The conversion tests run once in perspective and once orthographic,
 * and compare with tolerances because a round trip gathers float rounding. Only the post drawer
 * test renders; the others just query camera state.
 */
#include <gtest/gtest.h>

#include "engine/math/Plane.h"
#include "engine/render/Camera.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Transform.h"
#include "tests/engine/render/RenderTestScene.h"

namespace eng {
namespace {

struct Projection {
  // Becomes the suffix of the generated test names, so it must be unique among the values and use
  // only characters that GoogleTest accepts in a name.
  const char* name;
  bool orthographic;
};

class CameraConversionTest : public ::testing::TestWithParam<Projection> {};

// screen → ray → hit on a tilted plane → screen lands where it started.
TEST_P(CameraConversionTest, ScreenRayPlaneRoundTrip) {
  test::RenderScene scene;
  auto target = std::make_shared<RenderTexture>(320, 200, 16);
  Camera* cam = scene.AddCamera(target.get(), GetParam().orthographic);
  cam->transform()->SetPosition({1, 2, -6});
  cam->transform()->SetEulerAngles({10, -15, 0});
  cam->SetOrthographicSize(3);
  const Plane plane(Vector3(0.2f, 1, -0.4f), Vector3(0, -1, 2));
  for (const Vector3 screen : {Vector3(10, 10, 0), Vector3(160, 100, 0), Vector3(300, 190, 0), Vector3(40, 170, 0)}) {
    const Ray ray = cam->ScreenPointToRay(screen);
    float enter = 0;
    // A miss has to end the test here: without a hit, enter gives no point on the plane to project
    // back.
    ASSERT_TRUE(plane.Raycast(ray, enter)) << screen;
    const Vector3 back = cam->WorldToScreenPoint(ray.GetPoint(enter));
    EXPECT_NEAR(back.x, screen.x, 1e-2f);
    EXPECT_NEAR(back.y, screen.y, 1e-2f);
  }
}

TEST_P(CameraConversionTest, ScreenToWorldKeepsDistanceAndInverts) {
  test::RenderScene scene;
  auto target = std::make_shared<RenderTexture>(200, 300, 0);
  Camera* cam = scene.AddCamera(target.get(), GetParam().orthographic);
  cam->transform()->SetPosition({0, 1, -3});
  cam->transform()->SetEulerAngles({0, 30, 0});
  // The z of a screen point is the distance along the camera's forward axis, not along the slanted
  // ray through the pixel, so it comes back as local z = 7. Width and height differ so that
  // swapping them would show: 50 / 200 = 0.25, but 250 / 300 = 0.833.
  const Vector3 screen(50, 250, 7);
  const Vector3 world = cam->ScreenToWorldPoint(screen);
  const Vector3 local = cam->transform()->InverseTransformPoint(world);
  EXPECT_NEAR(local.z, 7.0f, 1e-3f);
  const Vector3 back = cam->WorldToScreenPoint(world);
  EXPECT_NEAR(back.x, 50, 1e-2f);
  EXPECT_NEAR(back.y, 250, 1e-2f);
  EXPECT_NEAR(back.z, 7, 1e-3f);
  const Vector3 vp = cam->WorldToViewportPoint(world);
  EXPECT_NEAR(vp.x, 0.25f, 1e-4f);
  EXPECT_NEAR(vp.y, 250.0f / 300.0f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Projections, CameraConversionTest,
                         ::testing::Values(Projection{"perspective", false}, Projection{"orthographic", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CameraTest, ViewportRectMapsScreenPoints) {
  test::RenderScene scene;
  auto target = std::make_shared<RenderTexture>(400, 200, 0);
  Camera* cam = scene.AddCamera(target.get());
  // The right half of 400 x 200 is a 200 x 200 area, hence aspect 1. A point straight ahead lands
  // in its middle, x = 200 + 100 = 300, because screen coordinates count from the target's corner
  // and not from the rect's.
  cam->SetRect(Rect(0.5f, 0, 0.5f, 1));
  EXPECT_FLOAT_EQ(cam->aspect(), 1.0f);
  const Vector3 centre = cam->WorldToScreenPoint(cam->transform()->position() + Vector3(0, 0, 5));
  EXPECT_NEAR(centre.x, 300, 1e-3f);
  EXPECT_NEAR(centre.y, 100, 1e-3f);
}

TEST(CameraTest, MainIsTheFirstEnabledCameraTaggedMain) {
  test::RenderScene scene;
  Camera* a = scene.AddCamera(nullptr);
  Camera* b = scene.AddCamera(nullptr);
  EXPECT_EQ(Camera::main(), nullptr);
  // The later camera is tagged first, so the result shows that tagging order does not decide.
  b->gameObject()->SetTag("MainCamera");
  a->gameObject()->SetTag("MainCamera");
  EXPECT_EQ(Camera::main(), a);
  a->SetEnabled(false);
  EXPECT_EQ(Camera::main(), b);
  EXPECT_EQ(Camera::allCamerasCount(), 1);
}

TEST(CameraTest, ProjectionOverrideIsUsedUntilReset) {
  test::RenderScene scene;
  Camera* cam = scene.AddCamera(nullptr);
  const Matrix4x4 ortho = Matrix4x4::Ortho(-1, 1, -1, 1, 0.1f, 10);
  cam->SetProjectionMatrix(ortho);
  EXPECT_EQ(cam->projectionMatrix(), ortho);
  // An orthographic override gives parallel rays.
  EXPECT_EQ(cam->ScreenPointToRay({0, 0, 0}).direction(), cam->ScreenPointToRay({700, 1300, 0}).direction());
  cam->ResetProjectionMatrix();
  EXPECT_NE(cam->ScreenPointToRay({0, 0, 0}).direction(), cam->ScreenPointToRay({700, 1300, 0}).direction());
}

TEST(CameraTest, PostDrawersSeeTheFinishedImageAndDrawIntoIt) {
  test::RenderScene scene;
  auto target = std::make_shared<RenderTexture>(64, 32, 24);
  Camera* cam = scene.AddCamera(target.get());
  cam->SetRect(Rect(0.5f, 0, 0.5f, 1));
  scene.AddMesh(test::RenderScene::Quad(4, 4), scene.UnlitColor(Color(1, 0, 0, 1)).get(), {0, 0, 5});
  int calls = 0;
  // The drawer captures locals by reference and is registered with RenderSystem, not with this
  // camera, so it must be removed before the test ends. Pixel (48, 16) is the middle of the drawn
  // half, x 32 to 64.
  const int id = RenderSystem::AddCameraPostDrawer([&](Camera& drawn, const RasterTarget& t) {
    ++calls;
    EXPECT_EQ(&drawn, cam);
    EXPECT_EQ(t.x0, 32);
    EXPECT_EQ(t.x1, 64);
    ASSERT_TRUE(t.color && t.depth);
    EXPECT_EQ(Color32(t.color->GetPixel(48, 16)), Color32(255, 0, 0, 255)) << "the scene is drawn already";
    EXPECT_LT((*t.depth)[size_t(16 * 64 + 48)], 1.0f);
    t.color->SetPixel(48, 16, Color(0, 1, 0, 1));
  });
  cam->Render();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(Color32(target->pixels().GetPixel(48, 16)), Color32(0, 255, 0, 255));
  RenderSystem::RemoveDrawer(id);
  // With the drawer gone, a fresh render must paint over the green pixel it left.
  cam->Render();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(Color32(target->pixels().GetPixel(48, 16)), Color32(255, 0, 0, 255));
}

}  // namespace
}  // namespace eng
