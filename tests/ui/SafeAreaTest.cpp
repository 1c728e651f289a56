/*
 * Checks how the manager turns the screen's size and safe rectangle into a viewport rectangle, and
 * how it hands that rectangle to cameras. The fixture creates a manager for each test, and Screen
 * sets the platform values the result is computed from. The tests cover the arithmetic, then the
 * limits of the offset setters, then cameras joining and leaving the manager's list.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "tests/ui/UIFrameworkFixture.h"
#include "ui/widgets/SafeAreaCamera.h"
#include "ui/widgets/SafeAreaMgr.h"

namespace uitest {
namespace {

using Kel::SafeAreaMgr;

class SafeAreaTest : public UIFrameworkTest {
 protected:
  void SetUp() override {
    UIFrameworkTest::SetUp();
    mgr = eng::GameObject::Create("SafeArea")->AddComponent<SafeAreaMgr>();
  }
  eng::Camera* NewCamera(const std::string& name) { return eng::GameObject::Create(name)->AddComponent<eng::Camera>(); }
  void Screen(int w, int h, eng::ScreenRect safe) {
    engine.platform().screen().SetResolution(w, h, true);
    engine.platform().screen().SetSafeArea(safe);
  }
  SafeAreaMgr* mgr = nullptr;
};

TEST_F(SafeAreaTest, ViewportArithmetic) {
  struct Case {
    bool top, bottom;
    float topOffset, bottomOffset;
    eng::ScreenRect safe;
    eng::Rect expected;
  };
  // On a screen 1000 high, the second row expects a height of 1 - 60/1000 = 0.94. With a top
  // offset of 0.99 that would drop below zero, so the fifth row expects 0. In the last row, y is
  // 50/1000 + 0.2 = 0.25 and the height is 1 - 0.2 = 0.8.
  const Case cases[] = {
      {false, false, 0, 0, {0, 60, 500, 900}, {0, 0, 1, 1}},
      {true, false, 0, 0, {0, 60, 500, 900}, {0, 0, 1, 0.94f}},
      {false, true, 0, 0, {0, 50, 500, 900}, {0, 0.05f, 1, 1}},
      {true, true, 0, 0, {0, 50, 500, 900}, {0, 0.05f, 1, 0.9f}},
      {true, false, 0.99f, 0, {0, 60, 500, 900}, {0, 0, 1, 0}},
      {false, true, 0, 0.2f, {0, 50, 500, 900}, {0, 0.25f, 1, 0.8f}},
  };
  for (const Case& c : cases) {
    Screen(500, 1000, c.safe);
    mgr->isTopEnable = c.top;
    mgr->isBottomEnable = c.bottom;
    // The offsets are written straight to the fields because SetTopOffset would cut the 0.99 of
    // the fifth row down to 0.5.
    mgr->topOffset = c.topOffset;
    mgr->bottomOffset = c.bottomOffset;
    const eng::Rect r = mgr->GetAdjustRect();
    EXPECT_NEAR(r.x(), c.expected.x(), 1e-5f);
    EXPECT_NEAR(r.y(), c.expected.y(), 1e-5f) << c.top << c.bottom;
    EXPECT_NEAR(r.width(), c.expected.width(), 1e-5f);
    EXPECT_NEAR(r.height(), c.expected.height(), 1e-5f) << c.top << c.bottom;
  }
  EXPECT_FLOAT_EQ(mgr->height(), 1000);
}

TEST_F(SafeAreaTest, OffsetSettersClamp) {
  mgr->SetTopOffset(0.8f);
  EXPECT_FLOAT_EQ(mgr->TopOffset(), 0.5f);
  mgr->SetBottomOffset(-1);
  EXPECT_FLOAT_EQ(mgr->BottomOffset(), 0);
}

TEST_F(SafeAreaTest, CamerasRegisterOnceAndFollowAdjustments) {
  // The test never creates this child, so finding it shows that the manager brings its own
  // background camera.
  eng::Transform* background = mgr->transform()->Find("BackgroundCamera");
  ASSERT_NE(background, nullptr);
  auto* bg = background->gameObject()->GetComponent<eng::Camera>();
  ASSERT_NE(bg, nullptr);
  EXPECT_FLOAT_EQ(bg->depth(), -1000);
  EXPECT_EQ(bg->clearFlags(), eng::CameraClearFlags::SolidColor);

  // The screen and the switch are set before the camera registers, because Register is expected to
  // apply the rectangle at once, without a call to AdjustViewports.
  Screen(500, 1000, {0, 60, 500, 900});
  mgr->isTopEnable = true;
  eng::Camera* a = NewCamera("A");
  mgr->Register(a);
  mgr->Register(a);
  mgr->Register(nullptr);
  EXPECT_EQ(mgr->cameras().size(), 1u);
  EXPECT_NEAR(a->rect().height(), 0.94f, 1e-5f);

  // A camera with the component joins at its start; one destroyed leaves at the next adjust.
  eng::GameObject* withComponent = eng::GameObject::Create("B");
  withComponent->AddComponent<eng::Camera>();
  withComponent->AddComponent<Kel::SafeAreaCamera>();
  Frame();
  EXPECT_EQ(mgr->cameras().size(), 2u);
  EXPECT_TRUE(console.Contains("Screen Size: 500, 1000"));
  EXPECT_TRUE(console.Contains("Adjust Rect: (x:0.00, y:0.00, width:1.00, height:0.94)"));
  eng::Object::DestroyImmediate(a->gameObject());
  mgr->AdjustViewports();
  EXPECT_EQ(mgr->cameras().size(), 1u);
  eng::Object::DestroyImmediate(withComponent);
  mgr->Unregister(nullptr);
}

}  // namespace
}  // namespace uitest
