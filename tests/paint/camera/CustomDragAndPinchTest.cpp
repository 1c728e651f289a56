/*
 * Checks the two camera handlers by playing finger events through the gesture fixture and
 * comparing where the camera ends up. Each step sets the finger positions first and then runs a
 * frame, and only then looks at the result. The drag is judged by which ground point lies under
 * the middle of the two fingers, the pinch by the camera's height.
 */
#include "paint/camera/CustomDrag.h"
#include "paint/camera/CustomPinch.h"
#include "tests/pkg/gesture/GestureFixture.h"

namespace Kel {
namespace {

using pkg::gesture::Near;

// A camera 20 units above the ground looking straight down, moved by the handler under test.
class CustomHandlersTest : public pkg::gesture::GestureFixture {
 protected:
  CustomHandlersTest() { camera = MainCamera({0, 20, 0}, {90, 0, 0}); }
  eng::Transform* Eye() const { return camera->transform(); }
  // The ground point under a screen point now.
  eng::Vector3 Ground(eng::Vector2 screen) const {
    eng::Vector3 world;
    pkg::gesture::ScreenDepth depth{pkg::gesture::ScreenDepth::Conversion::HeightIntersection, 0};
    EXPECT_TRUE(depth.Convert(screen, world));
    return world;
  }
  eng::Camera* camera = nullptr;
};

// The dragged target is the rig the camera hangs over: the conversion works at its depth.
TEST_F(CustomHandlersTest, TwoFingersDragTheViewLikeAMapAndOneDoesNot) {
  eng::GameObject* rig = eng::GameObject::Create("Rig");
  Eye()->SetParent(rig->transform(), true);
  auto* drag = eng::GameObject::Create("Drag")->AddComponent<CustomDrag>();
  drag->target = eng::Ref<eng::Transform>(rig->transform());
  Frame();
  Down(0, 300, 600);
  Frame();
  Move(0, 300, 700);
  Frame();
  EXPECT_TRUE(Near(Eye()->position(), {0, 20, 0})) << "one finger";
  Down(1, 450, 700);
  Frame();
  // The middle of the fingers at (300, 700) and (450, 700). After the moves to (250, 800) and
  // (400, 800) the middle is (325, 800), where the same ground must lie.
  const eng::Vector3 grabbed = Ground({375, 700});
  Move(0, 250, 800);
  Move(1, 400, 800);
  Frame();
  EXPECT_TRUE(Near(Ground({325, 800}), grabbed, 0.01f)) << "the ground stays under the fingers";
  EXPECT_NEAR(Eye()->position().y, 20, 1e-4);

  drag->dragSpeed = 2;
  const eng::Vector3 at = Eye()->position();
  // Both points are taken before the fingers move, so they come from one camera position.
  const eng::Vector3 groundMove = Ground({325, 900}) - Ground({325, 800});
  Move(0, 250, 900);
  Move(1, 400, 900);
  Frame();
  EXPECT_TRUE(Near(Eye()->position() - at, groundMove * -2, 0.01f)) << "twice the fingers' move";
  // Without a real distance the check above would also pass for a camera that stood still.
  EXPECT_GT(groundMove.magnitude(), 0.5f);
}

TEST_F(CustomHandlersTest, APinchScalesTheHeightByTheRatio) {
  auto* pinch = eng::GameObject::Create("Pinch")->AddComponent<CustomPinch>();
  pinch->target = eng::Ref<eng::Transform>(Eye());
  Frame();
  EXPECT_FLOAT_EQ(pinch->currentZoom(), 20);
  Down(0, 325, 667);
  Down(1, 425, 667);
  Frame();
  // The gap grows from 100 to 200 pixels, so the height becomes 20 × 100 / 200 = 10.
  Move(0, 275, 667);
  Move(1, 475, 667);  // twice as far apart
  Frame();
  EXPECT_NEAR(Eye()->position().y, 10, 1e-4) << "spreading comes closer";
  Up(1, 475, 667);
  Frame();
  Move(0, 100, 667);
  Frame();
  EXPECT_NEAR(Eye()->position().y, 10, 1e-4) << "one finger does not pinch";

  // One finger is now enough, so only the missing axis is left to stop the zoom.
  pinch->minFingersCnt = 1;
  pinch->axis = EAxis::kNone;
  Down(2, 400, 667);
  Frame();
  Move(2, 500, 667);
  Frame();
  EXPECT_NEAR(Eye()->position().y, 10, 1e-4) << "no axis, no zoom";
}

}  // namespace
}  // namespace Kel
