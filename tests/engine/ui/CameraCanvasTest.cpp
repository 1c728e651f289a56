/*
 * Places a canvas in front of a turned, off-centre perspective camera and checks its layout, hit
 * testing, drawing and slider input. Screen points go through the event system's raycasts, and
 * rendered pixels are read back at matching positions. The expected numbers rest on a 750 by 1334
 * screen.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Slider.h"
#include "tests/engine/ui/UITestUtil.h"

namespace eng {
namespace {

using uitest::UIFixture;

// The canvas seen through a perspective camera: it must fill the camera's view, take hits
// through the camera's rays and draw with the camera.
class CameraCanvasTest : public UIFixture {
 protected:
  void SetUp() override {
    UIFixture::SetUp();
    GameObject* camObject = GameObject::Create("UICamera");
    // An offset and a turn of 20 degrees keep the canvas from lining up with the world axes, so
    // code that ignored the camera would miss.
    camObject->transform()->SetPosition({5, 2, -30});
    camObject->transform()->SetEulerAngles({0, 20, 0});
    camera = camObject->AddComponent<Camera>();
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color::black());
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    canvas->SetPlaneDistance(10);
    // Lays the canvas out now, since the tests read its corners before any frame has run.
    Canvas::ForceUpdateCanvases();
  }
  // Returns the name of the frontmost object hit at a screen point, or an empty string when
  // nothing is hit.
  std::string Top(float x, float y) {
    PointerEventData data(eventSystem);
    data.position = {x, y};
    std::vector<RaycastResult> results;
    eventSystem->RaycastAll(data, results);
    return results.empty() ? "" : results.front().gameObject->name();
  }
  Camera* camera = nullptr;
};

TEST_F(CameraCanvasTest, TheCanvasFillsTheCameraViewAndTakesHitsThroughIt) {
  const auto corners = canvas->rectTransform()->GetWorldCorners();
  const Vector3 bottomLeft = camera->WorldToScreenPoint(corners[0]);
  const Vector3 topRight = camera->WorldToScreenPoint(corners[2]);
  EXPECT_NEAR(bottomLeft.x, 0, 0.5f);
  EXPECT_NEAR(bottomLeft.y, 0, 0.5f);
  EXPECT_NEAR(topRight.x, 750, 0.5f);
  EXPECT_NEAR(topRight.y, 1334, 0.5f);
  // The z of a screen point is its depth from the camera, so it equals the plane distance of 10.
  EXPECT_NEAR(bottomLeft.z, 10, 1e-3f);

  Box("Button", {375, 667}, {100, 100})->SetColor(Color::red());
  Box("Corner", {50, 50}, {100, 100});
  EXPECT_EQ(Top(375, 667), "Button");
  EXPECT_EQ(Top(20, 20), "Corner");
  // The button spans x 325 to 425, so 435 is just outside.
  EXPECT_EQ(Top(375 + 60, 667), "");
  PointerEventData data(eventSystem);
  data.position = {375, 667};
  std::vector<RaycastResult> results;
  eventSystem->RaycastAll(data, results);
  ASSERT_FALSE(results.empty());
  EXPECT_EQ(results.front().camera.get(), camera);

  RenderSystem::RenderScreen();
  const PixelBuffer& screen = RenderSystem::screenImage();
  EXPECT_GT(screen.GetPixel(375, 667).r, 0.9f);
  EXPECT_LT(screen.GetPixel(375 + 70, 667).r, 0.1f);
}

TEST_F(CameraCanvasTest, SlidersReadThePointerThroughTheCamera) {
  RectTransform* track = Rect(canvasObject, "Slider", {375, 667}, {400, 40});
  track->gameObject()->AddComponent<Image>();
  auto* slider = track->gameObject()->AddComponent<Slider>();
  RectTransform* area = Rect(track->gameObject(), "Area", {0, 0}, {0, 0});
  // Anchors from 0 to 1 with zero size stretch the area over the whole track.
  area->SetAnchorMin({0, 0});
  area->SetAnchorMax({1, 1});
  slider->SetFillRect(Rect(area->gameObject(), "Fill", {0, 0}, {0, 0}));
  // The track runs from x 175 to 575, so 275 is 100 of 400, or 0.25.
  Tap(175 + 100, 667);
  EXPECT_NEAR(slider->value(), 0.25f, 0.01f);
}

}  // namespace
}  // namespace eng
