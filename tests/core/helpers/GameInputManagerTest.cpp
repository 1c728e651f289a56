/*
 * Feeds raw input events to a test engine, runs frames and checks what the static touch queries
 * answer. Fed events take effect in the next frame, so the tests go in the order feed, frame, ask.
 * The UI hit test is static state as well, and the test that installs one removes it again.
 */
#include <gtest/gtest.h>

#include "core/input/GameInputManager.h"
#include "tests/core/helpers/HelpersTestScene.h"

namespace {

using eng::InputEvent;
using eng::TouchPhase;
using Kel::GameInputManager;

TEST(GameInputManagerTest, PressAndReleaseInOneFrameBeginEndAndClick) {
  helpers_test::SceneEngine s;
  // Both events fall into one frame, so begin, end and click must hold together and not one after
  // the other.
  s.Feed(InputEvent::MouseButtonDown(0));
  s.Feed(InputEvent::MouseButtonUp(0));
  s.Frame();
  EXPECT_TRUE(GameInputManager::IsTouchBegin());
  EXPECT_TRUE(GameInputManager::IsTouchEnd());
  EXPECT_TRUE(GameInputManager::IsClickTouch());
  s.Frame();
  EXPECT_FALSE(GameInputManager::IsTouchBegin());
  EXPECT_FALSE(GameInputManager::IsTouchMoveing());
}

TEST(GameInputManagerTest, TouchPhasesDecideTheFlags) {
  helpers_test::SceneEngine s(eng::PlatformKind::Android);
  // With mouse simulation off, the flags can only come from the touch phases.
  s.engine.input().SetSimulateMouseWithTouches(false);
  s.Feed(InputEvent::TouchEvent(3, TouchPhase::Began, 10, 20));
  s.Frame();
  EXPECT_TRUE(GameInputManager::IsTouchBegin());
  EXPECT_EQ(GameInputManager::TouchPostion(), eng::Vector3(10, 20, 0));
  s.Frame();  // no event: stationary, not moving
  EXPECT_FALSE(GameInputManager::IsTouchMoveing());
  s.Feed(InputEvent::TouchEvent(3, TouchPhase::Moved, 15, 20));
  s.Frame();
  EXPECT_TRUE(GameInputManager::IsTouchMoveing());
  // A second finger: the release of the first is an end but not a click.
  s.Feed(InputEvent::TouchEvent(4, TouchPhase::Began, 100, 100));
  s.Frame();
  s.Feed(InputEvent::TouchEvent(3, TouchPhase::Ended, 15, 20));
  s.Frame();
  EXPECT_TRUE(GameInputManager::IsTouchEnd());
  EXPECT_FALSE(GameInputManager::IsClickTouch());
  // A cancelled touch is no end.
  s.Frame();
  s.Feed(InputEvent::TouchEvent(4, TouchPhase::Canceled, 100, 100));
  s.Frame();
  EXPECT_FALSE(GameInputManager::IsTouchEnd());
}

TEST(GameInputManagerTest, TouchedUINeedsAnEventSystemAndOnThePhoneAFinger) {
  helpers_test::SceneEngine s(eng::PlatformKind::Android);
  s.Feed(InputEvent::TouchEvent(0, TouchPhase::Began, 10, 20));
  s.Frame();
  EXPECT_FALSE(GameInputManager::IsTouchedUI());
  // Neither of the ids expected below, so a callback that was not asked would show.
  int asked = -99;
  GameInputManager::SetUIHitTest([&](int id) { asked = id; return true; });
  EXPECT_TRUE(GameInputManager::IsTouchedUI());
  EXPECT_EQ(asked, 0);
  s.Feed(InputEvent::TouchEvent(0, TouchPhase::Ended, 10, 20));
  // The first frame delivers the release; only after the second is there no finger left.
  s.Frame();
  s.Frame();
  EXPECT_FALSE(GameInputManager::IsTouchedUI());  // no finger
  s.engine.platform().SetPlatform(eng::PlatformKind::WindowsEditor);
  // On the desktop no finger is needed: the hit test is asked with pointer id -1 instead.
  EXPECT_TRUE(GameInputManager::IsTouchedUI());
  EXPECT_EQ(asked, -1);
  // The callback refers to the local variable asked, so it must be removed before this test
  // returns.
  GameInputManager::SetUIHitTest(nullptr);
}

TEST(GameInputManagerTest, AxesAreThePointerMovement) {
  helpers_test::SceneEngine s;
  s.Feed(InputEvent::MouseMove(10, 10));
  s.Frame();
  // Only x changes, from 10 to 30, so the X axis is positive and the Y axis exactly zero.
  s.Feed(InputEvent::MouseMove(30, 10));
  s.Frame();
  EXPECT_GT(GameInputManager::GetAxisX(), 0.0f);
  EXPECT_EQ(GameInputManager::GetAxisY(), 0.0f);
  EXPECT_TRUE(GameInputManager::IsTouchMoved());
  s.Frame();
  EXPECT_FALSE(GameInputManager::IsTouchMoved());
}

}  // namespace
