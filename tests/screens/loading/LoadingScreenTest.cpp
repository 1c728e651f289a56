/*
 * Opens the loading page, moves simulated time forward and checks the bar, the closing rules and
 * the drawn pixels. The tests drive the page through the static calls of LoadingMediator and read
 * it back through the fixture's helpers. Those helpers use two sources: the open mediator, which
 * is gone after a close, and the static page record, whose page object and view remain. The time
 * steps within a test add up, so changing one step shifts what later checks mean.
 */
#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/loading/LoadingMediator.h"
#include "screens/loading/LoadingView.h"
#include "tests/screens/ScreensFixture.h"
#include "ui/page/UIManager.h"

namespace Kel {
namespace {

class LoadingScreenTest : public screens_test::ScreensTest {
 protected:
  void SetUp() override { OpenPackage(); }
  std::shared_ptr<LoadingMediator> open() const { return LoadingMediator::s_loading(); }
  // The bar of the page, also once it is closed (the page is kept).
  float fill() const {
    // -1 lies outside the 0 to 1 range of a fill amount, so a missing view or bar can't be
    // mistaken for an empty bar.
    auto view = std::dynamic_pointer_cast<LoadingView>(LoadingMediator::s_view()->view);
    return view && view->m_img_fr ? view->m_img_fr->fillAmount() : -1;
  }
  eng::GameObject* page() const { return LoadingMediator::s_view()->uiObj.get(); }
  // A closed page still exists, so the pointer alone doesn't tell whether it is on screen.
  bool shown() const { return page() && page()->activeInHierarchy(); }
  void Step(double seconds) { Frames(seconds); }
};

TEST_F(LoadingScreenTest, ThePageBindsEveryElementOfItsTemplate) {
  LoadingMediator::OpenLoading();
  ASSERT_TRUE(open());
  const LoadingView& view = *open()->view;
  // The path is just the label printed on failure; what is tested is whether the view's reference
  // was set.
  const std::pair<const char*, bool> bound[] = {
      {"bg", bool(view.m_bg)},           {"bg/image", bool(view.m_image)},
      {"center", bool(view.m_center)},   {"center/img_logo_ios", bool(view.m_img_logo_ios)},
      {"center/img_logo_gp", bool(view.m_img_logo_gp)}, {"bottom", bool(view.m_bottom)},
      {"bottom/img_bg", bool(view.m_img_bg)},           {"bottom/img_bg/img_fr", bool(view.m_img_fr)},
      {"bottom/img_bg/img_load", bool(view.m_img_load)}, {"top", bool(view.m_top)},
      {"left", bool(view.m_left)},       {"right", bool(view.m_right)},
      {"topRight", bool(view.m_topRight)}, {"bottomLeft", bool(view.m_bottomLeft)},
      {"bottomRight", bool(view.m_bottomRight)}, {"topLeft", bool(view.m_topLeft)},
  };
  for (const auto& [path, found] : bound) EXPECT_TRUE(found) << path;
  EXPECT_FALSE(console.Contains("can't not find"));
  EXPECT_EQ(view.m_img_fr->type(), eng::Image::Type::Filled) << "the bar fills";
  EXPECT_TRUE(view.m_img_logo_gp->gameObject()->activeSelf());
  EXPECT_FALSE(view.m_img_logo_ios->gameObject()->activeSelf());
  EXPECT_EQ(page()->transform()->parent(), root->GetLayerByIndex(static_cast<int>(UILayer::HighLayer)));
  EXPECT_TRUE(AppFacade::Instance()->HasMediator(LoadingMediator::NameMediator));
}

TEST_F(LoadingScreenTest, TheBarMovesOnItsOwnByTime) {
  LoadingMediator::OpenLoading();
  EXPECT_FLOAT_EQ(fill(), 0.1f);
  Step(1.5);
  const float halfway = fill();
  EXPECT_GT(halfway, 0.1f);
  // The first target is at most 0.7, so halfway is at most 0.1 + 0.75 * 0.6 = 0.55; the bound adds
  // a little slack.
  EXPECT_LT(halfway, 0.56f) << "three quarters of the way at half time (the default ease)";
  Step(1.45);  // just before the first target is reached
  // At 2.95 s of a 3 s move the bar is a trace short of its target, hence 0.499 and not 0.5.
  EXPECT_GE(fill(), 0.499f);
  EXPECT_LE(fill(), 0.7f);
  EXPECT_GT(fill(), halfway);
  const float first = fill();
  // This brings the clock to 5.05 s, past the end of the second move.
  Step(2.1);
  EXPECT_GE(fill(), 0.85f);
  EXPECT_LE(fill(), 0.95f);
  EXPECT_GT(fill(), first);
  Step(30);
  EXPECT_TRUE(shown()) << "it waits to be closed";
  EXPECT_LE(fill(), 0.95f);
}

TEST_F(LoadingScreenTest, ClosingWithNoScreenOpenRunsTheActionAtOnce) {
  int ran = 0;
  // No frame runs between this call and the check, so the action has to run inside CloseLoading
  // itself.
  LoadingMediator::CloseLoading([&] { ++ran; });
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(page(), nullptr) << "nothing shown";
  LoadingMediator::CloseLoading(nullptr);
}

// Closing at a moment after opening: the bar fills to 1 by 2 s after opening (or in a
// quarter second once those have passed), then the screen closes and the action runs.
TEST_F(LoadingScreenTest, ClosingKeepsTheScreenForTwoSecondsInAll) {
  struct Case {
    double closeAt;
    double fillsIn;
  };
  // The time left is 2 - closeAt but at least 0.25: closing at 0.5 leaves 1.5, at 10 leaves 0.25.
  // Later rounds reuse the page kept by the round before.
  for (const Case& c : {Case{0.5, 1.5}, Case{1.0, 1.0}, Case{10.0, 0.25}}) {
    LoadingMediator::OpenLoading();
    ASSERT_TRUE(open()) << c.closeAt;
    Step(c.closeAt);
    int ran = 0;
    LoadingMediator::CloseLoading([&] { ++ran; });
    // The two steps bracket the end of the fill: for closeAt 0.5 they look at 1.9 s and at 2.05 s.
    Step(c.fillsIn - 0.1);
    EXPECT_TRUE(shown()) << c.closeAt;
    EXPECT_LT(fill(), 1.0f) << c.closeAt;
    EXPECT_EQ(ran, 0) << c.closeAt;
    Step(0.15);
    EXPECT_FALSE(shown()) << c.closeAt;
    EXPECT_EQ(open(), nullptr) << c.closeAt;
    EXPECT_FLOAT_EQ(fill(), 1.0f) << c.closeAt;
    EXPECT_EQ(ran, 1) << c.closeAt;
    EXPECT_TRUE(UIManager::Instance().IsCached(LoadingMediator::s_view()->PageName())) << "hidden, kept";
    // A further second would expose an action that runs twice.
    Step(1);
    EXPECT_EQ(ran, 1) << c.closeAt;
  }
}

TEST_F(LoadingScreenTest, ASecondCloseReplacesTheActionAndRestartsTheFill) {
  LoadingMediator::OpenLoading();
  Step(0.5);
  std::vector<std::string> ran;
  LoadingMediator::CloseLoading([&] { ran.push_back("first"); });
  Step(1.0);
  const float midway = fill();
  LoadingMediator::CloseLoading([&] { ran.push_back("second"); });
  engine->RunFrame(0.01);
  // The tolerance covers one 0.01 s frame of a 0.5 s fill, about 4% of the distance left with a
  // quadratic ease.
  EXPECT_NEAR(fill(), midway, 0.05f) << "from the bar's value";
  Step(0.4);
  EXPECT_TRUE(shown()) << "still 2 s from opening: the final fill ends at 2.0 s";
  Step(0.2);
  EXPECT_FALSE(shown());
  // The replaced action is dropped, not run late or alongside the new one.
  EXPECT_EQ(ran, std::vector<std::string>{"second"});
}

TEST_F(LoadingScreenTest, OpeningWhileOpenKeepsTheStoredAction) {
  LoadingMediator::OpenLoading();
  auto first = open();
  Step(0.2);
  int ran = 0;
  LoadingMediator::CloseLoading([&] { ++ran; });
  // Opening again during the closing fill neither cancels the close nor makes a new mediator.
  LoadingMediator::OpenLoading();
  EXPECT_EQ(open(), first);
  EXPECT_TRUE(LoadingMediator::s_callback());
  Step(2.0);
  EXPECT_EQ(ran, 1);
}

TEST_F(LoadingScreenTest, AKeptPageOpenedAgainStartsOver) {
  LoadingMediator::OpenLoading();
  LoadingMediator::CloseLoading(nullptr);
  Step(2.2);
  ASSERT_FALSE(shown());
  LoadingMediator::OpenLoading();
  ASSERT_TRUE(open()) << "open again";
  EXPECT_TRUE(shown());
  EXPECT_FLOAT_EQ(fill(), 0.1f);
  // Just past the 3 s of the first move, so the full 0.5 is required here.
  Step(3.05);
  EXPECT_GE(fill(), 0.5f) << "the bar moves again";
  int ran = 0;
  LoadingMediator::CloseLoading([&] { ++ran; });
  Step(0.3);
  EXPECT_EQ(ran, 1) << "its own clock: more than 2 s since the second opening";
}

TEST_F(LoadingScreenTest, TheBarShowsItsProgressOnScreen) {
  LoadingMediator::OpenLoading();
  engine->RunFrame(0.01);
  const eng::PixelBuffer& start = Screen("loading_start");
  // The bar spans x 103..647 around its centre; at a tenth only its left end is filled.
  const eng::RectTransform* bar = eng::RectTransform::Of(open()->view->m_img_fr->gameObject());
  ASSERT_NE(bar, nullptr);
  const int barY = 150;  // bottom strip: 300 high, the bar 10 below its middle
  // A tenth of the 544 wide bar ends near x 157, so 130 is filled and 375, the centre, is not. The
  // colours are copied out before the next capture.
  const eng::Color leftStart = start.GetPixel(130, barY), middleStart = start.GetPixel(375, barY);
  LoadingMediator::CloseLoading(nullptr);
  // About 1.91 s after opening: the fill is well past the centre and the page hasn't closed yet.
  Step(1.9);
  const eng::PixelBuffer& full = Screen("loading_full");
  const eng::Color middleFull = full.GetPixel(375, barY);
  // Filled: the pink of the fill; empty: the white bar.
  EXPECT_GT(leftStart.r, 0.9f);
  EXPECT_LT(leftStart.g, 0.65f) << "filled at its left end";
  EXPECT_GT(middleStart.g, 0.9f) << "not yet filled in the middle";
  EXPECT_LT(middleFull.g, 0.65f) << "filled to the end";
  EXPECT_GT(middleFull.r, 0.9f);
  // The page covers the screen with its wash, pink at the top and blue at the bottom.
  const eng::Color topColour = full.GetPixel(20, 1320), bottomColour = full.GetPixel(20, 10);
  // Pixel rows count from the bottom, so y 1320 is near the top edge.
  EXPECT_GT(topColour.r, bottomColour.r);
  EXPECT_LT(topColour.b, bottomColour.b);
}

}  // namespace
}  // namespace Kel
