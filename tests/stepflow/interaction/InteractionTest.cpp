/*
 * Drives swipe detection, haptic calls and zone screenshots against an engine that advances one
 * simulated frame at a time. Input events are fed first and read when Frame() runs, so the order
 * of Mouse, Down, Frame and Up calls is what the swipe tests vary. Swipes are collected through a
 * callback into a vector, while the screenshot tests inspect the texture handed to a callback
 * after the frame. Both groups build on a shared fixture that resets process-wide singletons
 * around a test; the haptic and rectangle tests call static functions and need no engine.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/input/GameInputManager.h"
#include "core/singleton/SingletonGameObject.h"
#include "engine/console/Console.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Engine.h"
#include "core/sound/SoundMgr.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "stepflow/interaction/ScreenshotManager.h"
#include "stepflow/interaction/SwipeMgr.h"
#include "stepflow/interaction/TapticMgr.h"

namespace {

using eng::InputEvent;
using Kel::ESwipeDir;

class InteractionTest : public ::testing::Test {
 protected:
  eng::Engine engine;
  // The singletons are cleared here as well as in TearDown(), so a manager or callback left by
  // earlier code cannot receive this test's input. The editor platform lets the swipe tests use
  // mouse events; the touch test switches to Android itself.
  void SetUp() override {
    Kel::SwipeMgr::ResetForTests();
    Kel::SingletonGameObject::ResetForTests();
    engine.platform().SetPlatform(eng::PlatformKind::WindowsEditor);
    engine.scenes().RegisterScene("test", [](eng::Scene&) { return true; });
    engine.scenes().LoadScene("test");
  }
  void TearDown() override {
    // The hit test is global state: left set, it would go on claiming that the pointer is over the
    // UI in later tests.
    Kel::GameInputManager::SetUIHitTest(nullptr);
    Kel::SwipeMgr::ResetForTests();
    Kel::SingletonGameObject::ResetForTests();
  }
  void Frame() { engine.RunFrame(1.0 / 60); }
  void Mouse(float x, float y) { engine.input().Feed(InputEvent::MouseMove(x, y)); }
  void Down() { engine.input().Feed(InputEvent::MouseButtonDown(0)); }
  void Up() { engine.input().Feed(InputEvent::MouseButtonUp(0)); }
};

struct Swipe {
  ESwipeDir dir;
  float length;
  // Lengths compare exactly, which works because the tests use whole-number coordinates whose
  // differences a float holds without rounding.
  bool operator==(const Swipe& o) const { return dir == o.dir && length == o.length; }
};

class SwipeTest : public InteractionTest {
 protected:
  std::vector<Swipe> swipes;
  Kel::SwipeMgr* mgr = nullptr;
  // The base set-up comes first because it resets the singletons and loads the scene before
  // Instance() is asked for the manager. On null the fatal assertion leaves SetUp() before mgr is
  // used, and googletest skips the test body.
  void SetUp() override {
    InteractionTest::SetUp();
    mgr = Kel::SwipeMgr::Instance();
    ASSERT_NE(mgr, nullptr);
    mgr->swipeAction = [this](ESwipeDir d, float l) { swipes.push_back({d, l}); };
  }
};

TEST_F(SwipeTest, MostlySidewaysIsASwipeOfItsSidewaysLength) {
  Mouse(100, 100);
  Down();
  Frame();
  // From (100, 100) this is 30 across and 10 up. The larger component picks the direction and is
  // itself the length, so 30 is reported and not the diagonal of about 31.6.
  Mouse(130, 110);
  Frame();
  EXPECT_EQ(swipes, (std::vector<Swipe>{{ESwipeDir::kRight, 30}}));
  // The next swipe counts from where this one was reported.
  Mouse(130, 80);
  Frame();
  Mouse(135, 55);
  Up();
  Frame();
  EXPECT_EQ(swipes, (std::vector<Swipe>{{ESwipeDir::kRight, 30}, {ESwipeDir::kDown, 30}, {ESwipeDir::kDown, 25}}));
}

// A move of 25 by 25 has no larger component, so no direction is chosen, although 25 is long
// enough in other tests. The release at (110, 115) is 10 by 15 from the press, which is too short.
TEST_F(SwipeTest, EqualComponentsAndShortMovesReportNothing) {
  Mouse(100, 100);
  Down();
  Frame();
  Mouse(125, 125);
  Frame();
  Mouse(110, 115);
  Up();
  Frame();
  EXPECT_TRUE(swipes.empty());
}

TEST_F(SwipeTest, MovesOverTheUIWaitForTheRelease) {
  Kel::GameInputManager::SetUIHitTest([](int) { return true; });
  Mouse(50, 50);
  Down();
  Frame();
  // Nothing is reported for this move, and the start point stays at the press, so the release
  // still measures 75 - 50 = 25.
  Mouse(50, 75);
  Frame();
  EXPECT_TRUE(swipes.empty());
  Up();
  Frame();
  EXPECT_EQ(swipes, (std::vector<Swipe>{{ESwipeDir::kUp, 25}}));
}

TEST_F(SwipeTest, OnlyAfterReleaseReportsAtMostOnce) {
  mgr->detectSwipeOnlyAfterRelease = true;
  Mouse(300, 300);
  Down();
  Frame();
  // The pointer ends at x = 300 - 150 = 150. A step of 30 is long enough to report during a normal
  // drag, so the empty list shows that the moves are held back until the release measures the
  // whole distance.
  for (int i = 1; i <= 5; ++i) {
    Mouse(300 - 30.0f * i, 300);
    Frame();
  }
  EXPECT_TRUE(swipes.empty());
  Up();
  Frame();
  EXPECT_EQ(swipes, (std::vector<Swipe>{{ESwipeDir::kLeft, 150}}));
}

TEST_F(SwipeTest, PhoneTouchesAreReadInOrder) {
  engine.platform().SetPlatform(eng::PlatformKind::Android);
  engine.input().Feed(InputEvent::TouchEvent(0, eng::TouchPhase::Began, 10, 10));
  Frame();
  engine.input().Feed(InputEvent::TouchEvent(0, eng::TouchPhase::Moved, 10, 40));
  Frame();
  // Lifting at y = 45 is 5 past the swipe reported at y = 40, too short for a second one.
  engine.input().Feed(InputEvent::TouchEvent(0, eng::TouchPhase::Ended, 10, 45));
  Frame();
  EXPECT_EQ(swipes, (std::vector<Swipe>{{ESwipeDir::kUp, 30}}));
}

// The three feedback calls carry no expectation; they just have to return without support.
TEST(TapticMgrTest, NothingIsSupported) {
  EXPECT_FALSE(Kel::TapticMgr::IsSupport());
  Kel::TapticMgr::Impact(Kel::TapticMgr::ImpactFeedback::Heavy);
  Kel::TapticMgr::Notification(Kel::TapticMgr::NotificationFeedback::Error);
  Kel::TapticMgr::Selection();
}

TEST(ScreenshotRectTest, CanvasAreaMapsToScreenPixels) {
  const Kel::ScreenshotArea centred{{750, 1334}, {0, 0}, {375, 375}};
  // The screen is twice the canvas, so 375 becomes 750 pixels. Positions are measured between
  // centres: (750, 1334) less half of 750 gives the corner (375, 959).
  EXPECT_EQ(Kel::ScreenshotManager::SourceRect(centred, 1500, 2668), eng::Rect(375, 959, 750, 750));
  // Partly off the screen: clipped.
  const Kel::ScreenshotArea edge{{750, 1334}, {300, 0}, {375, 375}};
  // The centre is at x = 375 + 300 = 675, so the left edge is 675 - 187.5 = 487.5. That leaves
  // 262.5 up to the screen edge at 750, and the width comes out as the whole number 262.
  EXPECT_EQ(Kel::ScreenshotManager::SourceRect(edge, 750, 1334), eng::Rect(487.5f, 479.5f, 262, 375));
  const Kel::ScreenshotArea away{{750, 1334}, {2000, 0}, {375, 375}};
  EXPECT_EQ(Kel::ScreenshotManager::SourceRect(away, 750, 1334).width(), 0);
}

class ScreenshotTest : public InteractionTest {
 protected:
  Kel::ScreenshotManager* shots = nullptr;
  eng::Camera* screenCam = nullptr;
  eng::RectTransform* area = nullptr;
  void SetUp() override {
    InteractionTest::SetUp();
    screenCam = eng::GameObject::Create("cam")->AddComponent<eng::Camera>();
    screenCam->SetClearFlags(eng::CameraClearFlags::SolidColor);
    // A flat colour makes the captured pixels predictable, and green tells this camera from the
    // red one used in the camera capture test.
    screenCam->SetBackgroundColor(eng::Color::green());
    // A 100 × 50 area in the middle of a canvas scaled to the 750 × 1334 reference.
    eng::GameObject* canvas = eng::GameObject::Create("canvas");
    canvas->AddComponent<eng::Canvas>();
    canvas->AddComponent<eng::CanvasScaler>();
    eng::GameObject* zone = eng::GameObject::Create("zone");
    zone->transform()->SetParent(canvas->transform(), false);
    area = eng::RectTransform::Ensure(zone);
    area->SetSizeDelta({100, 50});
    shots = eng::GameObject::Create("shots")->AddComponent<Kel::ScreenshotManager>();
    shots->zone = eng::Ref<eng::RectTransform>(area);
  }
};

TEST_F(ScreenshotTest, TheAreaIsTheRectangleAsItsCanvasSeesIt) {
  area->SetAnchoredPosition({300, -20});
  Kel::ScreenshotArea a;
  ASSERT_TRUE(Kel::ScreenshotManager::AreaOf(area, a));
  EXPECT_EQ(a.canvasSize, eng::Vector2(750, 1334));
  EXPECT_EQ(a.localPosition, eng::Vector2(300, -20));
  EXPECT_EQ(a.size, eng::Vector2(100, 50));
  eng::GameObject* loose = eng::GameObject::Create("loose");
  EXPECT_FALSE(Kel::ScreenshotManager::AreaOf(eng::RectTransform::Ensure(loose), a)) << "not under a canvas";
  eng::ConsoleCapture cap;
  shots->zone = eng::Ref<eng::RectTransform>(eng::RectTransform::Of(loose));
  bool called = false;
  shots->Capture([&](auto) { called = true; });
  Frame();
  EXPECT_FALSE(called);
  EXPECT_TRUE(cap.Contains("no capture area"));
}

TEST_F(ScreenshotTest, TheShutterPlaysThroughTheSoundManagerAtFullVolumeOnce) {
  auto effectTemplate = eng::GameObject::CreateDetached("soundEffect");
  effectTemplate->AddComponent<eng::AudioSource>()->SetPlayOnAwake(false);
  Kel::SoundAssets assets;
  assets.bundleAsset = [](const std::string&) { return eng::Ref<eng::Object>(); };
  assets.resourceClip = [](const std::string&) { return eng::Ref<eng::AudioClip>(); };
  // The lambda keeps its own copy of the owning handle, because the Ref is built from a bare
  // pointer.
  assets.effectTemplate = [effectTemplate] { return eng::Ref<eng::GameObject>(effectTemplate.get()); };
  std::vector<eng::Ref<eng::GameObject>> played;
  Kel::SoundMgr::SetAssets(assets);
  Kel::SoundMgr::SetEffectPool({[&played](eng::GameObject* t) {
                                  eng::GameObject* copy = eng::GameObject::Instantiate(t);
                                  played.emplace_back(copy);
                                  return copy;
                                },
                                [](eng::GameObject* copy) { eng::Object::Destroy(copy); }});
  Kel::SoundMgr::Instance()->SetSoundEffect(true);
  auto shutter = eng::AudioClip::Create("shutter", 4410, 1, 44100);
  shots->takeshotSound = eng::Ref<eng::AudioClip>(shutter.get());
  shots->Capture([](auto) {});
  // Checked before a frame has run: the sound starts inside Capture(), whereas the picture waits
  // for the end of the frame.
  ASSERT_EQ(played.size(), 1u);
  auto* source = played[0]->GetComponent<eng::AudioSource>();
  ASSERT_NE(source, nullptr);
  EXPECT_EQ(source->clip().get(), shutter.get());
  EXPECT_FLOAT_EQ(source->volume(), 1.0f);
  EXPECT_FALSE(source->loop());
  EXPECT_TRUE(source->isPlaying());
  Frame();
  // The pool lambda refers to the local vector played, so the providers are reset before that goes
  // out of scope.
  Kel::SoundMgr::ResetForTests();
  Kel::SoundMgr::ResetProviders();
}

TEST_F(ScreenshotTest, ScreenCaptureAfterTheFrameGoesToTheLastCallback) {
  std::vector<std::shared_ptr<eng::Texture2D>> first, second;
  shots->Capture([&](auto t) { first.push_back(t); });
  EXPECT_TRUE(first.empty());  // waits for the end of the frame
  Frame();
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0]->width(), 100);
  EXPECT_EQ(first[0]->height(), 50);
  EXPECT_EQ(first[0]->format(), eng::TextureFormat::RGB24);
  EXPECT_EQ(eng::Color32(first[0]->GetPixel(50, 25)), eng::Color32(0, 255, 0, 255));
  // Without an argument the callback from the earlier Capture() stays in force, so the same vector
  // grows to two.
  shots->Capture();
  Frame();
  EXPECT_EQ(first.size(), 2u);
  EXPECT_TRUE(second.empty());
}

TEST_F(ScreenshotTest, CameraCaptureDrawsThatCameraAndGivesItsTargetBack) {
  eng::Camera* other = eng::GameObject::Create("other")->AddComponent<eng::Camera>();
  other->SetClearFlags(eng::CameraClearFlags::SolidColor);
  other->SetBackgroundColor(eng::Color::red());
  // Disabled, so the ordinary frame does not draw it; the red pixel has to come from the capture
  // rendering this camera itself.
  other->SetEnabled(false);
  std::shared_ptr<eng::Texture2D> got;
  shots->Capture([&](auto t) { got = t; }, other);
  Frame();
  ASSERT_TRUE(got);
  EXPECT_EQ(got->format(), eng::TextureFormat::ARGB32);
  EXPECT_EQ(eng::Color32(got->GetPixel(10, 10)), eng::Color32(255, 0, 0, 255));
  EXPECT_EQ(other->targetTexture(), nullptr);
  EXPECT_EQ(eng::RenderTexture::active(), nullptr);
}

TEST_F(ScreenshotTest, AnAreaOffTheScreenDeliversNothing) {
  // The centre lies 5000 units right of the middle of a 750-wide canvas, so clipping leaves
  // nothing to read and a console message takes the place of the callback.
  area->SetAnchoredPosition({5000, 0});
  eng::ConsoleCapture cap;
  bool called = false;
  shots->Capture([&](auto) { called = true; });
  Frame();
  EXPECT_FALSE(called);
  EXPECT_TRUE(cap.Contains("off the screen"));
}

}  // namespace
