/*
 * Drives a KivImage with simulated pointer input and with direct calls, then reads back the pose
 * of its picture, the scale of its handles and the phases it reported. The fixture creates the
 * widget asleep, hands it its picture and handles, subscribes to its events, and only then wakes
 * it and runs one frame for Start. Tests either press and drag at screen points or feed ZoomStep
 * with points measured from the picture's centre.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/scene/Transform.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RawImage.h"
#include "tests/ui/widgets/WidgetFixture.h"
#include "ui/widgets/EventListener.h"
#include "ui/widgets/sticker/KivImage.h"

namespace widgettest {
namespace {

using Kel::KivImage;

// A 200 × 200 picture centred at (375, 667) with the move handle over it and the remove,
// confirm and zoom handles (40 × 40) at its top-left, bottom-left and bottom-right corners.
class StickerTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    sticker = Sleeping<KivImage>("Sticker", {375, 667}, {750, 1334});
    eng::GameObject* root = sticker->gameObject();
    picture = Rect("Picture", {375, 667}, {200, 200}, root)->gameObject()->AddComponent<eng::RawImage>();
    eng::GameObject* p = picture->gameObject();
    sticker->_image = picture;
    // Child positions count from the picture's bottom-left corner, so {200, 0} puts the zoom
    // handle at (375 + 100, 667 - 100) = (475, 567) on screen.
    sticker->_img_drag = Box("Drag", {100, 100}, {200, 200}, p);
    sticker->_img_remove = Box("Remove", {0, 200}, {40, 40}, p);
    sticker->_img_sure = Box("Sure", {0, 0}, {40, 40}, p);
    sticker->_img_zoom = Box("Zoom", {200, 0}, {40, 40}, p);
    sticker->OnDrag += [this](int phase) { drags.push_back(phase); };
    sticker->OnZoom += [this](int phase) { zooms.push_back(phase); };
    sticker->OnRemove += [this] { ++removed; };
    Wake(sticker);
    Frame();  // Start
  }

  // A zoom step from `before` to `now`, in screen pixels relative to the picture's centre.
  void ZoomStep(eng::Vector2 before, eng::Vector2 now) {
    eng::PointerEventData d;
    d.position = kCentre + now;
    // position - delta gives back the earlier point, kCentre + before, so one event carries both
    // ends of the step.
    d.delta = now - before;
    sticker->OnZoomUpdate(nullptr, d);
  }
  eng::Transform* pose() const { return picture->transform(); }

  static constexpr eng::Vector2 kCentre{375, 667};
  KivImage* sticker = nullptr;
  eng::RawImage* picture = nullptr;
  std::vector<int> drags, zooms;
  int removed = 0;
};

TEST_F(StickerTest, TheMoveHandleCarriesThePictureWithTheFingerAndReportsEachPhase) {
  Press(375, 667);
  DragTo(425, 697);
  DragTo(445, 687);
  Release();
  const eng::Vector2 at = picture->rectTransform()->anchoredPosition();
  EXPECT_NEAR(at.x, 375 + 70, 1e-3);
  EXPECT_NEAR(at.y, 667 + 20, 1e-3);
  // The first DragTo yields both the begin and an update, the second one more update.
  EXPECT_EQ(drags, (std::vector<int>{KivImage::PHASE_BEGIN, KivImage::PHASE_UPDATE, KivImage::PHASE_UPDATE,
                                     KivImage::PHASE_END}));
  EXPECT_TRUE(zooms.empty());
}

TEST_F(StickerTest, DraggingTheZoomHandleAwayFromTheCentreGrowsWithoutTurning) {
  Press(465, 577);   // on the zoom handle, (90, -90) from the centre
  DragTo(555, 487);  // (180, -180): twice as far, same direction
  Release();
  EXPECT_NEAR(pose()->localScale().x, 2, 1e-3);
  EXPECT_NEAR(pose()->localScale().y, 2, 1e-3);
  EXPECT_NEAR(pose()->localEulerAngles().z, 0, 1e-3);
  // The corner handles keep their size on screen.
  EXPECT_NEAR(sticker->_img_zoom->transform()->localScale().x, 0.5, 1e-4);
  EXPECT_NEAR(sticker->_img_remove->transform()->localScale().x, 0.5, 1e-4);
  EXPECT_NEAR(sticker->_img_drag->transform()->localScale().x, 1, 1e-6);  // not a corner handle
  EXPECT_EQ(zooms, (std::vector<int>{KivImage::PHASE_BEGIN, KivImage::PHASE_UPDATE, KivImage::PHASE_END}));
}

TEST_F(StickerTest, ZoomStepsTurnBySignedAngleAndScaleByTheDistanceRatio) {
  struct Case {
    const char* what;
    eng::Vector2 before, now;
    float turn, scale;
  };
  // Turn and scale are measured about the centre: {50, 0} to {100, 0} gives 100 / 50 = 2. The last
  // two rows have an arm of length zero. Starting there leaves no ratio to take, so 1 is expected;
  // ending there gives the floor 0.001 instead of 0, which keeps the handles' inverse scale finite
  // at 1000.
  const Case cases[] = {
      {"straight out", {50, 0}, {100, 0}, 0, 2},
      {"quarter turn anticlockwise", {50, 0}, {0, 50}, 90, 1},
      {"quarter turn clockwise", {0, 50}, {50, 0}, -90, 1},
      {"from the pivot: no turn, scale kept", {0, 0}, {50, 0}, 0, 1},
      {"onto the pivot: no turn, floor factor", {50, 0}, {0, 0}, 0, 0.001f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Steps build on the current pose, so without this a case would start from the turn and scale
    // of the one before.
    sticker->Reset();
    ZoomStep(c.before, c.now);
    float turn = pose()->localEulerAngles().z;
    // Euler angles may be read back as 0 to 360: a clockwise quarter turn then comes as 270, and
    // 270 - 360 = -90.
    if (turn > 180) turn -= 360;
    EXPECT_NEAR(turn, c.turn, 1e-3);
    EXPECT_NEAR(pose()->localScale().x, c.scale, 1e-6);
    EXPECT_NEAR(sticker->_img_zoom->transform()->localScale().x, 1 / c.scale, 1e-2);
  }
}

TEST_F(StickerTest, GrowthStopsAboveTwiceTheSizeButShrinkingGoesOn) {
  // Set on the picture directly, past the widget, so the handles stay at scale 1.
  pose()->SetLocalScale({2.5f, 2.5f, 1});
  sticker->UpdateScale(1.5f);
  EXPECT_FLOAT_EQ(pose()->localScale().x, 2.5f);
  sticker->UpdateScale(0.5f);
  EXPECT_FLOAT_EQ(pose()->localScale().x, 1.25f);
  EXPECT_FLOAT_EQ(pose()->localScale().z, 1);
  // The handle takes the inverse of the step factor, 1 / 0.5 = 2, not that of the picture's whole
  // scale, 1 / 1.25 = 0.8.
  EXPECT_FLOAT_EQ(sticker->_img_sure->transform()->localScale().x, 2);
}

TEST_F(StickerTest, RemoveHidesTheWidgetOnceAndResetRestoresTheStartPose) {
  // Both arms are 50 long, so this turns by 90 degrees and leaves the scale at 1.
  ZoomStep({50, 0}, {0, 50});
  Press(375, 667);
  DragTo(425, 697);
  Release();
  // The corner at (-100, 100) from the centre turns to (-100, -100), and the drag has moved the
  // centre to (425, 697).
  Tap(425 - 100, 697 - 100);  // the remove handle: the top-left corner, turned a quarter
  EXPECT_FALSE(sticker->gameObject()->activeSelf());
  EXPECT_EQ(removed, 1);
  sticker->Reset();
  EXPECT_NEAR(picture->rectTransform()->anchoredPosition().x, 375, 1e-3);
  EXPECT_NEAR(pose()->localEulerAngles().z, 0, 1e-3);
  EXPECT_NEAR(pose()->localScale().x, 1, 1e-6);
  EXPECT_NEAR(sticker->_img_zoom->transform()->localScale().x, 1, 1e-6);
}

TEST_F(StickerTest, ResetBeforeStartDoesNothing) {
  KivImage* unstarted = Sleeping<KivImage>("Unstarted");
  auto* raw = unstarted->gameObject()->AddComponent<eng::RawImage>();
  // A scale other than 1 shows up a Reset that writes a pose although Start has not run.
  raw->transform()->SetLocalScale({3, 3, 1});
  unstarted->Reset();
  EXPECT_FALSE(unstarted->isStarted());
  EXPECT_EQ(unstarted->Image(), raw);  // the raw image of its own object
  EXPECT_FLOAT_EQ(raw->transform()->localScale().x, 3);
}

TEST_F(StickerTest, DestroyingTakesOutOnlyItsOwnSubscriptions) {
  Kel::EventListener* drag = Kel::EventListener::Get(sticker->_img_drag->gameObject());
  int others = 0;
  drag->onDrag += [&](eng::GameObject*, eng::PointerEventData&) { ++others; };
  // The sticker's own handler and the one added above.
  ASSERT_EQ(drag->onDrag.size(), 2u);
  // This destroys the component but leaves the handle objects, so the drag below still reaches the
  // handle and its remaining subscriber.
  eng::Object::DestroyImmediate(sticker);
  EXPECT_EQ(drag->onDrag.size(), 1u);
  EXPECT_FALSE(drag->onDragBegin);
  Press(375, 667);
  DragTo(425, 697);
  Release();
  EXPECT_EQ(others, 1);
  EXPECT_TRUE(drags.empty());
}

TEST_F(StickerTest, ADestroyedStickerIsFreedThoughItsHandlesCalledItBack) {
  // Whichever of the sticker and its handles goes first, neither may keep the other alive.
  std::weak_ptr<eng::Object> memory = sticker->weak_from_this();
  eng::Object::Destroy(sticker->gameObject());
  // The raw pointer must not be used once the object is gone. The weak pointer taken above owns
  // nothing, so it can expire only if no cycle of shared owners is left.
  sticker = nullptr;
  Frames(2);
  EXPECT_TRUE(memory.expired()) << "the handles' listeners and the sticker keep each other";
}

}  // namespace
}  // namespace widgettest
