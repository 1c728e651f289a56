/*
 * Plays UICurrencyCollect on a simulated clock and counts coins in flight and completions.
 * Effect() builds the component with a template, a start and a target; a test then starts a play
 * and steps frames or seconds, while holder() and Flying() read the coins back from the scene.
 * Tests that change a setting do so after Effect() and before PlayCurrencyFly.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/Transform.h"
#include "tests/ui/widgets/WidgetFixture.h"
#include "ui/widgets/currency/UICurrencyCollect.h"

namespace widgettest {
namespace {

using Kel::CurrencyExpType;
using Kel::UICurrencyCollect;

// Coins scattering within 1 unit of the origin, pausing 0.1 s and flying for 0.5 to 1 s to
// (10, 10, 0), shrinking to nothing.
class CurrencyCollectTest : public WidgetTest {
 protected:
  UICurrencyCollect* Effect(CurrencyExpType type = CurrencyExpType::kStep, int count = 5) {
    effect = eng::GameObject::Create("Collect")->AddComponent<UICurrencyCollect>();
    eng::GameObject* coin = eng::GameObject::Create("Coin");
    coin->transform()->SetParent(effect->transform(), false);
    effect->prefab = coin->transform();
    effect->startTarget = eng::GameObject::Create("From")->transform();
    eng::GameObject* to = eng::GameObject::Create("To");
    to->transform()->SetPosition({10, 10, 0});
    effect->collectTarget = to->transform();
    effect->range = 1;
    effect->timeToStop = 0.1f;
    effect->minTimeToCollect = 0.5f;
    effect->maxTimeToCollect = 1.0f;
    effect->currencyExpType = type;
    effect->cnt = count;
    Frame();  // Start hides the template
    return effect;
  }
  eng::Transform* holder() const { return effect->transform()->Find(UICurrencyCollect::kParentName); }
  // Gives 0 when there is no holder, so a test can call it before the first coin and after the
  // coins are gone. Landed coins stay as inactive children, so activeSelf, not childCount, tells
  // which still fly.
  int Flying() const {
    eng::Transform* h = holder();
    int n = 0;
    for (int i = 0; h && i < h->childCount(); ++i) n += h->GetChild(i)->gameObject()->activeSelf();
    return n;
  }
  UICurrencyCollect* effect = nullptr;
};

TEST_F(CurrencyCollectTest, StepCoinsAppearOneAFrameAndTheLastLandingCompletes) {
  Effect();
  EXPECT_FALSE(effect->prefab->gameObject()->activeSelf());
  int completions = 0, flyingAtCompletion = -1;
  float scaleAtCompletion = -1;
  effect->PlayCurrencyFly([&] {
    ++completions;
    flyingAtCompletion = Flying();
    scaleAtCompletion = holder()->GetChild(0)->localScale().x;
  });
  EXPECT_TRUE(effect->isPlaying());
  EXPECT_EQ(Flying(), 0);
  for (int frame = 1; frame <= 5; ++frame) {
    Frame();
    EXPECT_EQ(Flying(), frame);
  }
  // isPlaying covers the spawning, not the flights: it ends with the fifth coin while all five are
  // still under way.
  EXPECT_FALSE(effect->isPlaying());
  for (int i = 0; i < holder()->childCount(); ++i)
    EXPECT_LE(holder()->GetChild(i)->position().magnitude(), 1.0001f) << "scattered within range";
  Seconds(1.2);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(flyingAtCompletion, 0) << "it came with the last landing";
  EXPECT_NEAR(scaleAtCompletion, 0, 1e-4) << "an end scale of 0 shrinks coins to nothing";
  effect->PlayCurrencyFly(nullptr);
  Frames(5);
  EXPECT_EQ(effect->tweener.size(), 10u) << "the finished flights of the first play left the list";
}

TEST_F(CurrencyCollectTest, ExpoCoinsLeaveTogetherAndFlyAfterTheGlideAndThePause) {
  Effect(CurrencyExpType::kExpo);
  effect->timeToStop = 0.2f;
  effect->PlayCurrencyFly(nullptr);
  EXPECT_EQ(Flying(), 5) << "all at once";
  // The glide takes 0.5 s and the pause 0.2 s: 0.65 s falls just before the flight, 0.75 s just
  // after its start.
  Seconds(0.65);
  auto scale = [&] { return holder()->GetChild(0)->localScale().x; };
  EXPECT_FLOAT_EQ(scale(), 1) << "gliding, then pausing";
  Seconds(0.1);
  EXPECT_LT(scale(), 0.999f) << "flying from 0.7 s on";
}

TEST_F(CurrencyCollectTest, OverlappingPlaysShareOneCountSoTheLastCompletionRepeats) {
  Effect(CurrencyExpType::kStep, 3);
  int first = 0, second = 0;
  effect->PlayCurrencyFly([&] { ++first; });
  Frame();
  effect->PlayCurrencyFly([&] { ++second; });
  Seconds(2);
  EXPECT_EQ(first, 0);
  // The second play sets the count back to 3 and replaces the callback; landings 3, 4, 5 and 6
  // find the count used up, which makes 4 calls.
  EXPECT_EQ(second, 4) << "at the third landing of six, and at each one after";
}

TEST_F(CurrencyCollectTest, TheRKeyAddsCoinsThatCountDownThePlay) {
  Effect(CurrencyExpType::kStep, 2);
  int completions = 0;
  effect->PlayCurrencyFly([&] { ++completions; });
  Key(eng::KeyCode::R);
  Frame();
  Frames(3);
  EXPECT_EQ(Flying(), 4);
  Seconds(2);
  // Two coins from the play and two from the key land on a count of 2, so the second, third and
  // fourth landing complete. Had the key raised the count to 4, only one would.
  EXPECT_EQ(completions, 3);
}

TEST_F(CurrencyCollectTest, DisablingEndsEveryPlayAtOnceWithoutCompleting) {
  Effect(CurrencyExpType::kStep, 5);
  int completions = 0;
  effect->PlayCurrencyFly([&] { ++completions; });
  Frames(2);
  ASSERT_EQ(Flying(), 2);
  effect->SetEnabled(false);
  // These two hold before any frame runs, so SetEnabled itself must stop the play; the holder is
  // looked for only after a frame.
  EXPECT_FALSE(effect->isPlaying());
  EXPECT_TRUE(effect->tweener.empty());
  Frame();
  EXPECT_EQ(holder(), nullptr) << "the coins went with their holder";
  effect->SetEnabled(true);
  Seconds(2);
  EXPECT_EQ(holder(), nullptr) << "the stopped play spawns no more coins";
  EXPECT_EQ(completions, 0);

  // The component is enabled again here, so the missing completion is due to cnt alone.
  effect->cnt = 0;
  effect->PlayCurrencyFly([&] { ++completions; });
  Seconds(1);
  EXPECT_EQ(Flying(), 0);
  EXPECT_EQ(completions, 0) << "no coins, no completion";
}

}  // namespace
}  // namespace widgettest
