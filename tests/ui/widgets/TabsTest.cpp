/*
 * Checks five tab and animation widgets by tapping buttons on the simulated screen, stepping the
 * test clock and reading back sprites, sizes, active flags and sibling order. In each test the
 * widget is created asleep, its public lists and settings are filled in, and Wake then lets it
 * read them, so the setup has to come before Wake. Bad setups, such as an index outside the row or
 * lists of unequal length, are checked through the console text and through what stays unchanged.
 * The sprites and their frame timing have a fixture of their own.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "pkg/tween/Tweens.h"
#include "tests/ui/widgets/WidgetFixture.h"
#include "ui/widgets/tabs/QvFrameImg.h"
#include "ui/widgets/tabs/QvObjLoopShow.h"
#include "ui/widgets/tabs/QvSwichPage.h"
#include "ui/widgets/tabs/QvTabCRLike.h"
#include "ui/widgets/tabs/QvTabListCtrl.h"

namespace widgettest {
namespace {

// The caller has to keep the returned pointer, because the widgets are handed the bare get(). The
// height matters to the tab row, where a button ends up as tall as its sprite.
std::shared_ptr<eng::Sprite> MakeSprite(const std::string& name, float height = 10) {
  auto s = eng::Sprite::Create(nullptr, eng::Rect(0, 0, 10, height));
  s->SetName(name);
  return s;
}

// Tabs in a row are 150 apart and 100 wide, so the 50 wide gaps keep a tap at x 100, 250 or 400 on
// a single button.
class TabsTest : public WidgetTest {
 protected:
  // Three 100 × 60 buttons in a row at y 200, x 100, 250, 400.
  std::vector<eng::Button*> Row(eng::GameObject* parent = nullptr) {
    std::vector<eng::Button*> row;
    for (int i = 0; i < 3; ++i)
      row.push_back(Box("Tab" + std::to_string(i), {100.0f + 150 * i, 200}, {100, 60}, parent)
                        ->gameObject()
                        ->AddComponent<eng::Button>());
    return row;
  }
  static float Height(eng::Button* b) { return eng::RectTransform::Of(b->gameObject())->sizeDelta().y; }
  static eng::Sprite* SpriteOf(eng::Button* b) { return b->GetComponent<eng::Image>()->sprite(); }
  // Height changes are tweened on the button's rect transform, so a running tween there is the
  // sign that a selection was applied.
  static bool Tweening(eng::Button* b) { return pkg::tween::Tweens::IsTweening(eng::RectTransform::Of(b->gameObject())); }
};

TEST_F(TabsTest, CrLikeTabsSwapSpriteAndHeightAndCarryTheEffect) {
  auto normal = MakeSprite("normal", 60), selected = MakeSprite("selected", 90);
  std::vector<eng::Button*> tabs = Row();
  auto* crlike = Sleeping<Kel::QvTabCRLike>("Tabs", {375, 1000});
  crlike->normalSprite = normal.get();
  crlike->selectSprite = selected.get();
  // Starting on the last tab proves that the index set here is used, and gives the later tap on
  // tab 0 something to deselect.
  crlike->curSelectIndex = 2;
  for (eng::Button* b : tabs) crlike->buttons.emplace_back(b);
  eng::RectTransform* glowRt = Rect("Glow", {10, 10}, {20, 20});
  // With both anchors in the middle of the parent, a local position of zero puts the effect at the
  // button's centre, whatever its height.
  glowRt->SetAnchorMin({0.5f, 0.5f});
  glowRt->SetAnchorMax({0.5f, 0.5f});
  eng::GameObject* glow = glowRt->gameObject();
  crlike->SetEffect(glow);
  Wake(crlike);
  // Long enough for the height tween to finish, so the exact end heights can be compared.
  Seconds(0.25);
  EXPECT_EQ(SpriteOf(tabs[2]), selected.get());
  EXPECT_NEAR(Height(tabs[2]), 90, 1e-3);
  EXPECT_NEAR(Height(tabs[0]), 60, 1e-3);

  Tap(100, 200);
  Seconds(0.25);
  EXPECT_EQ(crlike->curSelectIndex, 0);
  EXPECT_EQ(SpriteOf(tabs[2]), normal.get());
  EXPECT_NEAR(Height(tabs[2]), 60, 1e-3);
  EXPECT_EQ(SpriteOf(tabs[0]), selected.get());
  EXPECT_NEAR(Height(tabs[0]), 90, 1e-3);
  EXPECT_EQ(glow->transform()->parent(), tabs[0]->transform());
  EXPECT_EQ(glow->transform()->localPosition(), eng::Vector3::zero());

  // A tap on the tab that is already selected runs its tween again, while SetCurrentIndex with the
  // current index, below, does nothing.
  Tap(100, 200);
  EXPECT_TRUE(Tweening(tabs[0])) << "the selected tween runs again";
  EXPECT_FALSE(Tweening(tabs[2]));
  Seconds(0.25);

  crlike->SetCurrentIndex(5);
  crlike->SetCurrentIndex(0);
  EXPECT_FALSE(Tweening(tabs[0]) || Tweening(tabs[1]) || Tweening(tabs[2])) << "out of range or current: ignored";
  // Selecting from code swaps sprites and heights like a tap, but leaves the effect on tab 0,
  // where the last tap put it.
  crlike->SetCurrentIndex(1);
  Seconds(0.25);
  EXPECT_EQ(SpriteOf(tabs[1]), selected.get());
  EXPECT_NEAR(Height(tabs[0]), 60, 1e-3);
  EXPECT_EQ(glow->transform()->parent(), tabs[0]->transform()) << "the effect stays";
}

TEST_F(TabsTest, CrLikeTabsStartedOutsideTheRowLogAndTouchNoButton) {
  auto normal = MakeSprite("normal", 60), selected = MakeSprite("selected", 90);
  std::vector<eng::Button*> tabs = Row();
  auto* crlike = Sleeping<Kel::QvTabCRLike>("Tabs", {375, 1000});
  crlike->normalSprite = normal.get();
  crlike->selectSprite = selected.get();
  // One past the last valid index of a row of three.
  crlike->curSelectIndex = 3;
  for (eng::Button* b : tabs) crlike->buttons.emplace_back(b);
  Wake(crlike);
  Seconds(0.25);
  EXPECT_TRUE(console.Contains("no tab button at 3 of 3"));
  // The heights stay at the 60 that Row gave, so no button was treated as selected.
  for (eng::Button* b : tabs) EXPECT_NEAR(Height(b), 60, 1e-3);

  // The tap has no valid earlier tab to deselect, and must still select its own.
  Tap(250, 200);
  Seconds(0.25);
  EXPECT_EQ(crlike->curSelectIndex, 1) << "the row still works after a bad start";
  EXPECT_EQ(SpriteOf(tabs[1]), selected.get());
  EXPECT_NEAR(Height(tabs[1]), 90, 1e-3);
}

TEST_F(TabsTest, ListCtrlShowsTheObjectOfTheClickedButton) {
  std::vector<eng::Button*> buttons = Row();
  auto* ctrl = Sleeping<Kel::QvTabListCtrl>("Ctrl", {375, 1000});
  std::vector<eng::GameObject*> pages;
  for (int i = 0; i < 3; ++i) {
    pages.push_back(eng::GameObject::Create("Page" + std::to_string(i)));
    // Button and page are paired by their place in the two lists, so both are filled in the same
    // pass.
    ctrl->tabBtnList.emplace_back(buttons[i]);
    ctrl->selectTabList.emplace_back(pages[i]);
  }
  ctrl->initSelectIndex = 1;
  Wake(ctrl);
  auto shown = [&] {
    std::vector<bool> v;
    for (eng::GameObject* p : pages) v.push_back(p->activeSelf());
    return v;
  };
  EXPECT_EQ(shown(), (std::vector<bool>{false, true, false}));
  Tap(400, 200);
  EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));
  Tap(100, 200);
  EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
}

TEST_F(TabsTest, ListCtrlRefusesListsOfUnequalLength) {
  std::vector<eng::Button*> buttons = Row();
  auto* ctrl = Sleeping<Kel::QvTabListCtrl>("Ctrl", {375, 1000});
  eng::GameObject* page = eng::GameObject::Create("Page");
  for (eng::Button* b : buttons) ctrl->tabBtnList.emplace_back(b);
  ctrl->selectTabList.emplace_back(page);
  // With 3 buttons and 1 page the pairing is refused as a whole: no click listener is added, even
  // for the first button, and the page keeps its active state.
  Wake(ctrl);
  EXPECT_TRUE(console.Contains("3 buttons but 1 tabs"));
  Tap(400, 200);
  EXPECT_TRUE(page->activeSelf());
  EXPECT_EQ(buttons[2]->onClick().listenerCount(), 0);
}

TEST_F(TabsTest, SwichPageBringsThePressedButtonToTheFront) {
  // The buttons need a common parent, since the front is expressed as the last place among
  // siblings.
  eng::GameObject* bar = Rect("Bar", {375, 667}, {750, 1334})->gameObject();
  std::vector<eng::Button*> abc = Row(bar);
  auto* pages = Sleeping<Kel::QvSwichPage>("Pages", {375, 1000});
  for (eng::Button* b : abc) pages->PageButtonTab.emplace_back(b);
  Wake(pages);
  Tap(250, 200);  // B
  auto order = [&] {
    std::string s;
    for (int i = 0; i < bar->transform()->childCount(); ++i) s += bar->transform()->GetChild(i)->gameObject()->name();
    return s;
  };
  // Moving Tab1 alone to the end would give Tab0Tab2Tab1. The expected order also has Tab0 behind
  // Tab2, as if Tab0 had been brought forward before the tap: 012, then 120, then 201.
  EXPECT_EQ(order(), "Tab2Tab0Tab1");
  pages->SetPageBtnByIndex(0);
  EXPECT_EQ(order(), "Tab2Tab1Tab0");
  // With three buttons the last valid index is 2, so this is reported and not applied.
  pages->SetPageBtnByIndex(3);
  EXPECT_TRUE(console.Contains("no page button at 3"));
}

TEST_F(TabsTest, LoopShowRevealsOneMoreObjectEveryLoopTimesFrames) {
  // Each case runs on the same widget after the default interval has been tested.
  struct Case {
    int loopTimes;
    std::vector<int> shownAfter;  // objects shown after 1, 2, 3... frames (first four)
  };
  // With -1 a step comes in every frame, so the count runs 2, 3 and wraps to 1. With 0 it never
  // advances past the first object.
  const Case cases[] = {
      {-1, {2, 3, 1, 2}},
      {0, {1, 1, 1, 1}},
  };
  auto* loop = Sleeping<Kel::QvObjLoopShow>("Loop");
  std::vector<eng::GameObject*> objs;
  for (int i = 0; i < 3; ++i) {
    objs.push_back(eng::GameObject::Create("Dot" + std::to_string(i)));
    loop->objTab.emplace_back(objs.back());
  }
  Wake(loop);
  auto shown = [&] {
    int n = 0;
    for (eng::GameObject* o : objs) n += o->activeSelf();
    return n;
  };
  loop->StartPlayImg();
  EXPECT_EQ(shown(), 1);
  // The default interval is 15 frames: nothing changes in the first 14, and the next one reveals
  // the second object.
  Frames(14);
  EXPECT_EQ(shown(), 1);
  Frame();
  EXPECT_EQ(shown(), 2);
  Frames(15);
  EXPECT_EQ(shown(), 3);
  Frames(15);
  EXPECT_EQ(shown(), 1) << "back to the first alone";
  EXPECT_TRUE(objs[0]->activeSelf());
  // Stopping shows the whole list, whatever step the loop had reached.
  loop->StopPlayImg();
  EXPECT_EQ(shown(), 3);

  for (const Case& c : cases) {
    SCOPED_TRACE(c.loopTimes);
    loop->loopTimes = c.loopTimes;
    // Clears the frame count left by the run before, so that the first step of this case falls
    // where the table expects it.
    loop->m_times = 0;
    loop->StartPlayImg();
    for (int expected : c.shownAfter) {
      Frame();
      EXPECT_EQ(shown(), expected);
    }
  }
}

// The fixture owns the sprites in frames for the whole test, since the player is given only bare
// pointers to them. Several players may be made in one test; their sprites are simply added.
class FrameImgTest : public WidgetTest {
 protected:
  Kel::QvFrameImg* Player(bool playOnAwake, bool playOnce, int count = 3) {
    auto* player = Sleeping<Kel::QvFrameImg>("Player");
    for (int i = 0; i < count; ++i) {
      frames.push_back(MakeSprite("f" + std::to_string(i)));
      player->sprites.emplace_back(frames.back().get());
    }
    player->fps = 16;  // four frames of the test clock each
    player->playOnAwake = playOnAwake;
    player->playOnce = playOnce;
    Wake(player);
    return player;
  }
  std::string Shown(Kel::QvFrameImg* p) const {
    eng::Sprite* s = p->GetComponent<eng::Image>()->sprite();
    // The dash tells an image without a sprite from one showing a named sprite.
    return s ? s->name() : "-";
  }
  std::vector<std::shared_ptr<eng::Sprite>> frames;
};

TEST_F(FrameImgTest, PlayedOnceEachSpriteShowsItsTimeAndTheLastStaysUp) {
  Kel::QvFrameImg* player = Player(true, true);
  std::string seen;
  for (int i = 0; i < 16; ++i) {
    Frame();
    // Drops the leading f and keeps the number. A frame without a sprite would add nothing and
    // make the string too short.
    seen += Shown(player).substr(1);
  }
  // Four frames each for sprites 0 and 1, then the last one stays for the remaining eight although
  // playing has ended and the index is back at 0.
  EXPECT_EQ(seen, "0000111122222222");
  EXPECT_FALSE(player->m_isPlaying);
  EXPECT_EQ(player->m_curIndex, 0);
  player->Play();
  Frame();
  EXPECT_EQ(Shown(player), "f0") << "a later play starts from the first sprite";
}

TEST_F(FrameImgTest, PlayWithoutSetUpKeepsTheFirstSpriteAndEmptyOrShrunkListsAreRefused) {
  Kel::QvFrameImg* player = Player(false, false);
  // Without SetUp the call does not start any advance: 20 frames would be time for five sprites,
  // yet the first one stays.
  player->Play();
  Frames(20);
  EXPECT_EQ(Shown(player), "f0");
  player->SetUp();
  Frames(4);
  EXPECT_EQ(Shown(player), "f0") << "the advance shows in the next frame";
  Frame();
  EXPECT_EQ(Shown(player), "f1");
  player->Stop();
  EXPECT_EQ(Shown(player), "f0");

  player->Play();
  // Sprite 0 takes frames 1 to 4, sprite 1 frames 5 to 8, and sprite 2 appears in frame 9.
  Frames(9);
  ASSERT_EQ(Shown(player), "f2");
  // The index now stands at 2 in a list of one, so the player has to check it against the current
  // size before it reads a sprite.
  player->sprites.resize(1);  // the list shrinks under the running animation
  Frames(2);
  EXPECT_FALSE(player->m_isPlaying);
  EXPECT_EQ(Shown(player), "f2") << "nothing past the list is shown";
  EXPECT_TRUE(console.Contains("sprites; stopped"));

  Kel::QvFrameImg* empty = Player(true, false, 0);
  Frame();
  // An empty list is refused both when waking with playOnAwake and when played by hand.
  empty->Play();
  Frames(2);
  EXPECT_FALSE(empty->m_isPlaying);
  EXPECT_TRUE(console.Contains("has no sprites"));
}

}  // namespace
}  // namespace widgettest
