/*
 * Checks four progress widgets against a simulated clock: the plain bar, the bar with nodes, the
 * count-down and the ring marker. ProgressTest supplies Bar(), which NodeProgTest reuses as the
 * inner bar of its node widget. Apart from the plain bar, the widgets are made asleep, given their
 * fields and then woken, so whatever they read on waking has to be set before Wake. The ring's
 * angle functions are checked with tables, and the last test runs the ring from the turning target
 * to the sweep.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/timer/QvTimer.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "tests/ui/widgets/WidgetFixture.h"
#include "ui/widgets/progress/QvDynamicNodeProg.h"
#include "ui/widgets/progress/QvImageCountDown.h"
#include "ui/widgets/progress/QvProgressBar.h"
#include "ui/widgets/progress/QvRingMarker.h"

namespace widgettest {
namespace {

class ProgressTest : public WidgetTest {
 protected:
  // A bar whose fill image is 400 × 40, at local (0, 20) of the bar.
  Kel::QvProgressBar* Bar() {
    auto* bar = Rect("Bar", {375, 667}, {400, 40})->gameObject()->AddComponent<Kel::QvProgressBar>();
    // Children are placed from the parent's lower left corner: (200, 40) in a bar whose centre is
    // at (200, 20) gives local (0, 20).
    bar->forground = Box("Fill", {200, 40}, {400, 40}, bar->gameObject());
    return bar;
  }
};

TEST_F(ProgressTest, BarValuesAreClampedAndAZeroMaximumIsRefused) {
  Kel::QvProgressBar* bar = Bar();
  struct Case {
    int value, max;
    float fill;
  };
  // 3/2 is cut to 1 and -1/5 to 0, while 1/4 must give 0.25, which a division of whole numbers
  // would turn into 0.
  for (const Case& c : {Case{3, 2, 1}, Case{-1, 5, 0}, Case{1, 4, 0.25f}}) {
    bar->SetValue(c.value, c.max);
    EXPECT_FLOAT_EQ(bar->GetValue(), c.fill) << c.value << "/" << c.max;
  }
  bar->SetValue(1.7f);
  EXPECT_FLOAT_EQ(bar->GetValue(), 1);
  bar->SetValue(-0.2f);
  EXPECT_FLOAT_EQ(bar->GetValue(), 0);
  // 0.4 is neither limit, so the check below would notice a jump to 0 or 1.
  bar->SetValue(0.4f);
  bar->SetValue(3, 0);
  EXPECT_FLOAT_EQ(bar->GetValue(), 0.4f) << "left as it was";
  EXPECT_TRUE(console.Contains("maxValue is 0"));
}

class NodeProgTest : public ProgressTest {
 protected:
  Kel::QvDynamicNodeProg* Prog(Kel::EDynamicNodeType type = Kel::EDynamicNodeType::kHorizontal) {
    auto* prog = Sleeping<Kel::QvDynamicNodeProg>("Prog");
    prog->nbProgressBar = Bar();
    prog->eDynamicNodeType = type;
    // Replaces the template of an earlier Prog() call in the same test. That earlier prog must
    // make no nodes from then on, as the fixture no longer holds its template.
    nodeTemplate = eng::GameObject::CreateDetached("Node");
    eng::RectTransform::Ensure(nodeTemplate.get())->SetSizeDelta({10, 10});
    prog->nodePrefab = eng::RectTransform::Of(nodeTemplate.get());
    Wake(prog);
    return prog;
  }
  eng::Transform* fill(Kel::QvDynamicNodeProg* prog) { return prog->nbProgressBar->forground->transform(); }
  std::shared_ptr<eng::GameObject> nodeTemplate;
};

TEST_F(NodeProgTest, NodeOffsetsRunAlongTheBarsAxisAroundTheFillImage) {
  Kel::QvDynamicNodeProg* prog = Prog();
  fill(prog)->SetLocalPosition({0, 20, 5});
  EXPECT_FLOAT_EQ(prog->m_progWidth, 400);
  EXPECT_EQ(prog->GetNodeOffset(0.5f), eng::Vector3(0, 20, 5));
  // The place along the axis is (value - 0.5) * 400, so 0 gives -200 and 1 gives 200. The other
  // two coordinates are those of the fill image.
  EXPECT_EQ(prog->GetNodeOffset(0), eng::Vector3(-200, 20, 5));
  EXPECT_EQ(prog->GetNodeOffset(1), eng::Vector3(200, 20, 5));
  Kel::QvDynamicNodeProg* upright = Prog(Kel::EDynamicNodeType::kVertical);
  fill(upright)->SetLocalPosition({7, 20, 0});
  EXPECT_FLOAT_EQ(upright->m_progWidth, 40);
  // (1 - 0.5) * 40 = 20 is the whole y; the fill image's own y of 20 is not added, or the result
  // would be 40.
  EXPECT_EQ(upright->GetNodeOffset(1), eng::Vector3(7, 20, 0));
}

TEST_F(NodeProgTest, NodesSlideInLastFirstAllAtOnceOrAGapApart) {
  for (bool oneByOne : {false, true}) {
    SCOPED_TRACE(oneByOne);
    Kel::QvDynamicNodeProg* prog = Prog();
    prog->gap = 0.25f;
    int completed = 0;
    prog->Init({0.25f, 0.75f}, oneByOne, [&] { ++completed; });
    eng::Transform* bar = fill(prog);
    // One by one, Init makes only the first node before it returns, and the next follows after the
    // gap.
    ASSERT_EQ(bar->childCount(), oneByOne ? 1 : 2);
    // Completion means that the last node has been made, not that it has arrived: all at once, it
    // comes inside Init while the nodes have yet to slide.
    EXPECT_EQ(completed, oneByOne ? 0 : 1);
    eng::Transform* last = bar->GetChild(0);
    EXPECT_LT(last->localPosition().x, -300) << "starts a screen to the left";
    Seconds(0.5);
    EXPECT_EQ(bar->childCount(), 2);
    EXPECT_EQ(completed, 1);
    Seconds(0.5);
    // (0.75 - 0.5) * 400 = 100, and in the same way 0.25 gives -100.
    EXPECT_NEAR(last->localPosition().x, 100, 1e-3) << "the last value's node came first";
    EXPECT_NEAR(bar->GetChild(1)->localPosition().x, -100, 1e-3);
  }
}

TEST_F(NodeProgTest, RuningMovesTheBarAndTheHandleTogether) {
  Kel::QvDynamicNodeProg* prog = Prog();
  prog->handle = Rect("Handle", {0, 0}, {20, 20}, prog->nbProgressBar->gameObject());
  prog->Runing(1);
  Seconds(0.5);
  // The way from 0 to 1 takes one second at an even pace, so at half time the bar is at 0.5 and
  // the handle at (0.5 - 0.5) * 400 = 0.
  EXPECT_NEAR(prog->GetValue(), 0.5, 1e-4);
  EXPECT_NEAR(prog->handle->transform()->localPosition().x, 0, 0.1);
  Seconds(0.5);
  EXPECT_NEAR(prog->GetValue(), 1, 1e-6);
  prog->Reset();
  EXPECT_FLOAT_EQ(prog->GetValue(), 0);
}

class CountDownTest : public WidgetTest {
 protected:
  Kel::QvImageCountDown* Counter(int seconds = 5) {
    auto* counter = Sleeping<Kel::QvImageCountDown>("Counter");
    // Added while the object sleeps, so the Text is there by the time the counter wakes.
    counter->gameObject()->AddComponent<eng::Text>();
    counter->circleImg = Box("Circle", {50, 50}, {100, 100}, counter->gameObject());
    counter->seconds = seconds;
    Wake(counter);
    return counter;
  }
  // The text at each second, and the completions by then.
  std::vector<std::string> Run(Kel::QvImageCountDown* counter, int steps) {
    std::vector<std::string> texts;
    Frame();
    for (int i = 0; i < steps; ++i) {
      texts.push_back(counter->m_text->text());
      Seconds(1);
    }
    return texts;
  }
  int completions = 0;
};

TEST_F(CountDownTest, CountsDownOncePerSecondThenCompletesOnce) {
  Kel::QvImageCountDown* counter = Counter();
  // The 3 takes the place of the 5 that Counter() put in seconds.
  counter->CountDown([this] { ++completions; }, 3);
  Frame();
  EXPECT_EQ(counter->m_text->text(), "3");
  EXPECT_FLOAT_EQ(counter->circleImg->fillAmount(), 1);
  Seconds(1);
  EXPECT_EQ(counter->m_text->text(), "2");
  // The circle shows what remains over the total, here 2 of 3 seconds.
  EXPECT_NEAR(counter->circleImg->fillAmount(), 2.0 / 3, 1e-6);
  Seconds(1);
  EXPECT_EQ(counter->m_text->text(), "1");
  EXPECT_EQ(completions, 0);
  Seconds(1);
  EXPECT_EQ(completions, 1);
  // Time enough for a second round, were the timer still running.
  Seconds(3);
  EXPECT_EQ(completions, 1);

  counter->CountDownStop();
  counter->CountDown([this] { ++completions; }, 0);  // keeps seconds
  Frame();
  // 3 and not 5: the earlier call stored its own number in seconds.
  EXPECT_EQ(counter->m_text->text(), "3");
}

// m_curCnt stays at the end without a stop: the next count-down completes at its first
// step, and only there.
TEST_F(CountDownTest, ASecondCountDownWithoutStopCompletesAtOnceAndOnce) {
  Kel::QvImageCountDown* counter = Counter(2);
  // A null callback is accepted, and the count still reaches its end after 2 s, within the 3 s
  // waited.
  counter->CountDown(nullptr, 0);
  Seconds(3);
  counter->CountDown([this] { ++completions; }, 0);
  Frame();
  EXPECT_EQ(completions, 1);
  Seconds(4);
  EXPECT_EQ(completions, 1);
}

TEST_F(CountDownTest, ASecondsFieldOfZeroIsRefusedAtCreation) {
  Kel::QvImageCountDown* counter = Counter(0);
  EXPECT_TRUE(console.Contains("QvImageCountDown: seconds is 0"));
  // A known finite fill to start from; a share of 0 out of 0 seconds would put NaN in its place.
  counter->circleImg->SetFillAmount(0.5f);
  counter->CountDown([this] { ++completions; }, 0);
  Frame();
  EXPECT_EQ(completions, 1) << "nothing to count: done at the first step";
  EXPECT_FALSE(std::isnan(counter->circleImg->fillAmount()));

  Kel::QvImageCountDown* gone = Counter(3);
  gone->CountDown([this] { ++completions; }, 3);
  Frame();
  // The counter goes with almost 3 s left. The 5 s that follow would let a surviving timer call
  // back, and completions would become 2.
  eng::Object::DestroyImmediate(gone->gameObject());
  Seconds(5);
  EXPECT_EQ(completions, 1) << "the timer went with the object";
}

// A ring centred at (375, 667) with a 40 wide marker 200 above its centre and a target
// sector (an image) turned about the ring's centre.
class RingTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    ring = Sleeping<Kel::QvRingMarker>("Ring", {375, 667}, {500, 500});
    eng::RectTransform* markerRt = Rect("Marker", {375, 867}, {40, 20}, canvasObject);
    ring->marker = markerRt->transform();
    handle = Rect("Handle", {0, 0}, {5, 5}, markerRt->gameObject())->transform();
    eng::GameObject* target = eng::GameObject::Create("Target");
    target->transform()->SetParent(canvasObject->transform(), false);
    // The image sits on a child of the target, so it has to be searched for among the children, as
    // the last ring test does.
    Box("Sector", {0, 0}, {30, 30}, target);
    ring->activer = target->transform();
    ring->ringer = eng::GameObject::Create("Deco")->transform();
    Wake(ring);
  }
  Kel::QvRingMarker* ring = nullptr;
  eng::Transform* handle = nullptr;
};

TEST_F(RingTest, RandomDegreesAreWholeAndBetweenHalfAndAllOfTheMaximum) {
  // The loop checks the size without the sign; these two flags then show that both signs occur
  // within the 200 draws.
  bool plus = false, minus = false;
  for (int i = 0; i < 200; ++i) {
    const int d = ring->RandomDegree(40);
    EXPECT_GE(std::abs(d), 20);
    EXPECT_LE(std::abs(d), 40);
    (d > 0 ? plus : minus) = true;
  }
  EXPECT_TRUE(plus && minus);
}

TEST_F(RingTest, TheTargetArcCountsAcrossTheSeamBothWays) {
  struct Case {
    float rot, dest, width;
    bool inside;
  };
  // Half the width counts on each side, ends included: 165 is exactly 10 from 175 and inside, 164
  // is 11 away and outside. Across the seam, -178 stands for 182, which is 7 from 175 and so
  // inside.
  const Case cases[] = {
      {179, 175, 20, true},  {-178, 175, 20, true}, {0, 175, 20, false}, {165, 175, 20, true},
      {164, 175, 20, false}, {10, 0, 20, true},      {-11, 0, 20, false},
      // The arc past -180 on the other side of the seam.
      {179, -175, 20, true}, {-170, -175, 20, true}, {170, -175, 20, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Kel::QvRingMarker::InsideArc(c.rot, c.dest, c.width), c.inside)
        << c.rot << " in " << c.dest << " ± " << c.width / 2;
}

TEST_F(RingTest, TheSweepTakesTheShorterWay) {
  struct Case {
    float marker, dest;
    int way;
  };
  // The difference is taken the short way round: from 170 to -170 it is -340, or 20 after adding a
  // full turn, so the way is 1. With no difference, and for the half turn from 90 to -90, the
  // answer is -1.
  for (const Case& c : {Case{30, 0, -1}, Case{-30, 0, 1}, Case{0, 0, -1}, Case{170, -170, 1}, Case{-170, 170, -1},
                        Case{90, -90, -1}})
    EXPECT_EQ(Kel::QvRingMarker::SweepDirection(c.marker, c.dest), c.way) << c.marker << " to " << c.dest;
}

TEST_F(RingTest, AfterTheTargetTurnsTheMarkerSweepsAndTheTargetLightsWhileItIsInside) {
  std::vector<eng::Vector3> handlePositions;
  ring->BindHandle3d([&](const eng::Vector3& p) { handlePositions.push_back(p); });
  ring->Init();
  EXPECT_EQ(ring->handle3d.get(), handle);
  // Half of the marker's width, 20, at a distance of 200 gives atan(0.1), about 5.71 degrees; both
  // halves make about 11.42.
  EXPECT_NEAR(ring->m_markerAngle, 2 * std::atan(20.0 / 200) * 57.29578, 1e-3);
  ring->speed = 2;
  ring->StartRun(40);
  Seconds(0.5);
  Frame();
  // The target turns first, and the sweep waits for this flag, so m_destAngle is read only once it
  // is set.
  ASSERT_TRUE(ring->m_canStartMarker);
  const float dest = ring->m_destAngle;
  EXPECT_GE(std::abs(dest), 20);
  EXPECT_LE(std::abs(dest), 40);
  // The marker starts from 0, so the sign of dest alone says which way is shorter.
  EXPECT_EQ(ring->nagtive, dest > 0 ? 1 : -1) << "towards the target";
  eng::Image* sector = ring->activer->gameObject()->GetComponentInChildren<eng::Image>();
  bool sawRed = false, sawGreenAfter = false;
  for (int i = 0; i < 60; ++i) {
    Frame();
    const bool red = sector->color() == eng::Color(1, 0, 0, 1);
    EXPECT_TRUE(red || sector->color() == eng::Color(0, 1, 0, 1));
    // Green counts only after a red frame, so the green of the approach does not pass for the
    // sweep beyond the target.
    sawGreenAfter = sawGreenAfter || (sawRed && !red);
    sawRed = sawRed || red;
  }
  EXPECT_TRUE(sawRed);
  EXPECT_TRUE(sawGreenAfter) << "the marker sweeps on past the target";
  EXPECT_GE(handlePositions.size(), 60u);
  // Angles are read back from 0 to 360, so a turn of about -44 arrives as about 316 and is brought
  // below 0 before comparing. The time is 0.5 s plus 61 frames of 1/64 s, the one before the loop
  // and the loop's 60.
  float deco = ring->ringer->localEulerAngles().z;
  EXPECT_NEAR(deco > 180 ? deco - 360 : deco, -30 * (0.5 + 61.0 / 64), 0.5) << "the ring turns 30 degrees a second";
}

}  // namespace
}  // namespace widgettest
