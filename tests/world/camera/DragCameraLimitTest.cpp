#include "world/camera/DragCameraLimit.h"

#include "engine/scene/TemplateLoader.h"
#include "tests/pkg/gesture/GestureFixture.h"

namespace Kel {
namespace {

using pkg::gesture::DragCamera;
using pkg::gesture::Near;
using Conversion = pkg::gesture::ScreenDepth::Conversion;

// A rig over the ground with the camera under it looking straight down, as in the idle world.
class DragCameraLimitTest : public pkg::gesture::GestureFixture {
 protected:
  DragCameraLimitTest() {
    rig = eng::GameObject::Create("CameraRig");
    camera = MainCamera({0, 12, 0}, {90, 0, 0});
    camera->transform()->SetParent(rig->transform(), true);
    limit = rig->AddComponent<DragCameraLimit>();
    limit->screenDepth = {Conversion::HeightIntersection, 0};
    limit->IsLimit = true;
    limit->LeftBottomPos = {-4, -3};
    limit->RightTopPos = {5, 6};
  }
  eng::Vector3 At() const { return rig->transform()->position(); }

  eng::GameObject* rig = nullptr;
  eng::Camera* camera = nullptr;
  DragCameraLimit* limit = nullptr;
};

TEST_F(DragCameraLimitTest, PlacingLandsOnTheRectangleAndNeverChangesTheHeight) {
  struct Case {
    const char* name;
    bool isLimit;
    eng::Vector3 asked, placed;
  };
  const Case cases[] = {
      {"inside", true, {1, 7, 2}, {1, 7, 2}},
      {"past the right", true, {9, 7, 2}, {5, 7, 2}},
      {"past the top", true, {1, -2, 40}, {1, -2, 6}},
      {"below the left bottom corner", true, {-10, 3, -10}, {-4, 3, -3}},
      {"on the corner", true, {5, 0, 6}, {5, 0, 6}},
      {"limits off", false, {-10, 3, 40}, {-10, 3, 40}},
  };
  for (const Case& c : cases) {
    limit->IsLimit = c.isLimit;
    limit->SetCameraPos(c.asked);
    EXPECT_TRUE(Near(At(), c.placed)) << c.name;
  }
}

TEST_F(DragCameraLimitTest, ADragPastTheRightEdgeStopsThereWhileTheOtherAxisFollows) {
  Down(0, 375, 667);
  Frame();
  // The finger goes far left: the view pans right (+x) past the edge, and down the screen.
  Move(0, -1500, 567);
  Frame();
  const float z = -limit->screenDepth.ConvertDelta({375, 667}, {-1500, 567}).z;
  EXPECT_NEAR(At().x, 5, 1e-4);
  EXPECT_NEAR(At().z, z, 1e-3);
  EXPECT_GT(z, 0.1f) << "a real move on z";
  EXPECT_NEAR(At().y, 0, 1e-5);
}

// With the limits off, the world's camera moves exactly as the package's drag camera does,
// eased and gliding on.
TEST_F(DragCameraLimitTest, WithTheLimitsOffItPansLikeTheDragCamera) {
  limit->IsLimit = false;
  limit->damping = 6;
  limit->inertia = 0.5f;
  eng::GameObject* twin = eng::GameObject::Create("TwinRig");
  auto* plain = twin->AddComponent<DragCamera>();
  plain->screenDepth = limit->screenDepth;
  plain->screenDepth.camera = eng::Ref<eng::Camera>(camera);
  plain->damping = 6;
  plain->inertia = 0.5f;
  // Both convert through the one camera looking straight down; its sideways moves do not
  // change how a screen move maps to the ground, so the two rigs' moves can be compared.
  Down(0, 375, 667);
  Frame();
  const float xs[] = {500, 700, 900, 1100, 1100};
  for (float x : xs) {
    const eng::Vector3 before = At();
    const eng::Vector3 twinBefore = twin->transform()->position();
    Move(0, x, 700);
    Frame();
    EXPECT_TRUE(Near(At() - before, twin->transform()->position() - twinBefore, 1e-4f)) << x;
  }
  Up(0, 1100, 700);
  for (int i = 0; i < 10; ++i) {
    const eng::Vector3 before = At();
    const eng::Vector3 twinBefore = twin->transform()->position();
    Frame();
    EXPECT_TRUE(Near(At() - before, twin->transform()->position() - twinBefore, 1e-4f)) << "glide " << i;
  }
  EXPECT_LT(At().x, -4.5f) << "it went past the rectangle's left edge";
}

TEST_F(DragCameraLimitTest, TheLimitedCameraLoadsFromATemplate) {
  const char* rig = R"({
    "name": "Rig",
    "components": [{"$type": "DragCameraLimit", "IsLimit": true, "LeftBottomPos": [-1, -2],
                    "RightTopPos": [30, 40], "Sensitivity": 1.5, "Use": {"filter": 1}}]
  })";
  auto tpl = eng::TemplateLoader::Load(rig, "rig");
  ASSERT_TRUE(tpl);
  eng::GameObject* live = eng::GameObject::Instantiate(tpl.get());
  auto* limit = live->GetComponent<DragCameraLimit>();
  ASSERT_TRUE(limit);
  EXPECT_TRUE(limit->IsLimit);
  EXPECT_TRUE(Near(limit->LeftBottomPos, {-1, -2}));
  EXPECT_TRUE(Near(limit->RightTopPos, {30, 40}));
  EXPECT_EQ(limit->sensitivity, 1.5f) << "the drag camera's own settings";
  EXPECT_EQ(limit->use.filter, pkg::gesture::FingerFilter::Filter::ManuallyAddedFingers);
  EXPECT_EQ(live->GetComponent<DragCamera>(), limit);
}

}  // namespace
}  // namespace Kel
