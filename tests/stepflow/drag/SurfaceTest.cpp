/*
 * Checks three helpers: one places a target on the collider below or behind an object, one turns
 * an object toward the way it moves, and one reads the texel under a world point. The projection
 * and pixel tests call the helper directly and look at the result. The turning tests move the
 * object and run a frame, because that helper compares positions from frame to frame. Frame time
 * matters wherever a turn is gradual.
 */
#include <cmath>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Texture2D.h"
#include "stepflow/drag/MoveTurning.h"
#include "stepflow/drag/PixelCatcher.h"
#include "stepflow/drag/ProjectToSurface.h"
#include "tests/stepflow/drag/DragFixture.h"

namespace Kel::testing {
namespace {

using eng::Vector3;

class ProjectToSurfaceTest : public DragFixture {
 protected:
  void SetUp() override {
    brush = eng::GameObject::Create("brush");
    project = brush->AddComponent<ProjectToSurface>();
    tip = MakeTarget({0, 0, 0});
    project->projTarget = eng::Ref<eng::Transform>(tip);
    // Bit 8 matches the layer that Ground() gives its box, so a ray with this mask can hit it.
    project->projMask = 1 << 8;
  }
  eng::BoxCollider* Ground(const Vector3& top, const eng::Quaternion& tilt = {}) {
    eng::GameObject* go = eng::GameObject::Create("ground");
    go->SetLayer(8);
    go->transform()->SetRotation(tilt);
    // The box is 1 thick and placed by its centre. Going back half a unit along its own tilted up
    // axis makes the upper face pass through `top` at any tilt.
    go->transform()->SetPosition(top - tilt * Vector3(0, 0.5f, 0));
    auto* box = go->AddComponent<eng::BoxCollider>();
    box->SetSize({20, 1, 20});
    return box;
  }

  eng::GameObject* brush = nullptr;
  ProjectToSurface* project = nullptr;
  eng::Transform* tip = nullptr;
};

TEST_F(ProjectToSurfaceTest, PlacesTheTargetOnTheSurfaceBelow) {
  brush->transform()->SetPosition({1, 5, 2});
  Ground({0, 0, 0});
  project->isUpLerp = false;
  ASSERT_TRUE(project->Project());
  EXPECT_VEC_NEAR(tip->position(), {1, 0, 2});
  EXPECT_VEC_NEAR(tip->up(), {0, 1, 0});
}

TEST_F(ProjectToSurfaceTest, EmptyMaskOrNoTargetDoNothing) {
  brush->transform()->SetPosition({0, 5, 0});
  Ground({0, 0, 0});
  tip->SetPosition({7, 7, 7});
  project->projMask = 0;
  EXPECT_FALSE(project->Project());
  EXPECT_VEC_NEAR(tip->position(), {7, 7, 7});
  // Restored so that the missing target is the only reason left for the second failure.
  project->projMask = 1 << 8;
  project->projTarget = nullptr;
  EXPECT_FALSE(project->Project());
}

TEST_F(ProjectToSurfaceTest, TheRayReachesProjDistanceOnEitherSide) {
  Ground({0, -60, 0});
  // The ray starts 50 above the object and ends 50 below it. From 0 it ends at -50 and misses the
  // ground at -60; from -15 it ends at -65 and hits; from -100 it starts at -50 and still comes
  // down on it.
  brush->transform()->SetPosition({0, 0, 0});
  EXPECT_FALSE(project->Project()) << "60 below is out of reach";
  brush->transform()->SetPosition({0, -15, 0});
  EXPECT_TRUE(project->Project()) << "45 below";
  brush->transform()->SetPosition({0, -100, 0});
  EXPECT_TRUE(project->Project()) << "40 above: the ray starts 50 above the object";
  EXPECT_NEAR(tip->position().y, -60, 1e-4f);
}

TEST_F(ProjectToSurfaceTest, UpAxisTurnsPartWayWithLerp) {
  const eng::Quaternion tilt = eng::Quaternion::Euler(0, 0, 40);
  Ground({0, 0, 0}, tilt);
  brush->transform()->SetPosition({0, 5, 0});
  engine->RunFrame(0.02);  // 50 frames a second
  ASSERT_TRUE(project->Project());
  const Vector3 normal = tilt * Vector3::up();
  // The up axis is a straight blend between the old and the new direction, made unit length
  // afterwards. The part 0.1 belongs to a frame of 0.02 s, so it changes with the frame time. The
  // position is not blended and reaches the surface at once.
  const Vector3 expected = (Vector3::up() + (normal - Vector3::up()) * 0.1f).normalized();
  EXPECT_VEC_NEAR(tip->up(), expected);
  EXPECT_VEC_NEAR(tip->position(), {0, 0, 0});
}

TEST_F(ProjectToSurfaceTest, CameraModeCastsFromTheCameraThroughTheObject) {
  project->projDirection = EProjectDirection::CameraPos;
  project->isUpNormal = false;
  Ground({0, 0, 0});
  brush->transform()->SetPosition({2, 3, 0});  // the camera is at (0, 10, 0)
  ASSERT_TRUE(project->Project());
  // The line from (0, 10, 0) through (2, 3, 0) meets y = 0 at x = 20 / 7.
  EXPECT_VEC_NEAR(tip->position(), {20.0f / 7.0f, 0, 0});
}

class MoveTurningTest : public DragFixture {
 protected:
  void SetUp() override {
    mover = MakeTarget();
    turning = mover->gameObject()->AddComponent<MoveTurning>();
    turning->OnForwardMoved = [this](float d) { reported.push_back(d); };
  }
  float Yaw() const { return mover->eulerAngles().y; }
  void Step(const Vector3& by) {
    // The move has to come before the frame, which measures how far the object is from its last
    // counted position.
    mover->SetPosition(mover->position() + by);
    engine->RunFrame(0.02);
  }

  eng::Transform* mover = nullptr;
  MoveTurning* turning = nullptr;
  std::vector<float> reported;
};

TEST_F(MoveTurningTest, SmallMovesAddUpUntilTheyCount) {
  // Three steps make 0.009, which is still too little; the fourth makes 0.012 and is reported as a
  // whole. The fifth starts a new sum and stays unreported.
  for (int i = 0; i < 5; ++i) Step({0.003f, 0, 0});
  ASSERT_EQ(reported.size(), 1u) << "once, at the fourth";
  EXPECT_NEAR(reported[0], 0.012f, 1e-5f);
  EXPECT_NEAR(Yaw(), 90, 1e-3f) << "it faces the way it went";
}

TEST_F(MoveTurningTest, BackwardsTurnsRoundUnlessTwoSided) {
  // A single frame already yields a report, so the position before the first step serves as the
  // reference.
  Step({0, 0, -1});
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_NEAR(reported[0], 1, 1e-5f);
  EXPECT_NEAR(Yaw(), 180, 1e-3f);

  // The first move left the object facing -z. Turned back to identity, the same step is backwards
  // again, and two-sided mode reports it as negative instead of turning.
  mover->SetRotation(eng::Quaternion::identity());
  turning->isTwoSide = true;
  Step({0, 0, -1});
  ASSERT_EQ(reported.size(), 2u);
  EXPECT_NEAR(reported[1], -1, 1e-5f);
  EXPECT_NEAR(Yaw(), 0, 1e-3f);
}

TEST_F(MoveTurningTest, LerpTurnsPartOfTheWay) {
  turning->isTurnLerp = true;
  Step({1, 0, 0});  // 5 per second over 0.02 s: a tenth of 90 degrees
  EXPECT_NEAR(Yaw(), 9, 1e-3f);
}

class PixelCatcherTest : public DragFixture {};

TEST_F(PixelCatcherTest, ReadsTheTexelUnderAPointAndStaysOnTheTexture) {
  eng::Texture2D texture(512, 512, eng::TextureFormat::RGBA32, false);
  // Three texels get different colours, so a wrong column or row shows up as a wrong colour.
  texture.SetPixel(256, 128, eng::Color(1, 0, 0, 1));
  texture.SetPixel(511, 0, eng::Color(0, 0, 1, 1));
  texture.SetPixel(0, 0, eng::Color(0, 0.5f, 0, 1));
  auto* catcher = eng::GameObject::Create("catcher")->AddComponent<PixelCatcher>();
  catcher->viewAxis = ViewAxis::kXZ;
  catcher->leftBottomTrans = eng::Ref<eng::Transform>(MakeTarget({0, 0, 0}));
  catcher->rightTopTrans = eng::Ref<eng::Transform>(MakeTarget({2, 0, 2}));
  // The corners are 2 units apart across 512 texels, which gives 256 texels per unit. The point
  // (1, 0.5) therefore reads texel (256, 128).
  EXPECT_EQ(catcher->GetPixelFromTexture2D(&texture, {1, 0, 0.5f}), eng::Color32(255, 0, 0, 255));
  EXPECT_FLOAT_EQ(catcher->ppdWidth, 256);
  // Unclamped this would be texel (1280, -768); each axis is held separately, giving (511, 0).
  EXPECT_EQ(catcher->GetPixelFromTexture2D(&texture, {5, 0, -3}), eng::Color32(0, 0, 255, 255)) << "clamped";
  EXPECT_EQ(catcher->GetPixelFromTexture2D(&texture, {-1, 0, 0}), eng::Color32(0, 128, 0, 255)) << "0.5 rounds to 128";
  catcher->viewAxis = ViewAxis(7);
  // An axis value outside the enum reads no texel and gives opaque black.
  EXPECT_EQ(catcher->GetPixelFromTexture2D(&texture, {1, 0, 0.5f}), eng::Color32(0, 0, 0, 255));
  catcher->viewAxis = ViewAxis::kXY;
  // The corner has to move as well: in the xy view its old height of 0 would leave the area
  // without any extent along y.
  catcher->rightTopTrans->SetPosition({2, 2, 0});
  EXPECT_EQ(catcher->GetPixelFromTexture2D(&texture, {1, 0.5f, 0}), eng::Color32(255, 0, 0, 255));
}

}  // namespace
}  // namespace Kel::testing
