/*
 * Checks pooled tips that queue, float and fade, tips that slide in from slots, and markers that
 * follow scene objects. Small subclasses of the tip managers override the hooks that fill a tip
 * and record what arrives, so tests can compare order, time and state. Tips are copied from one
 * detached template owned by the fixture, and the managers get their template and root before
 * Wake. The marker tests need the UI root and a tagged camera before the hud is initialised.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "stepflow/pool/PoolManager.h"
#include "tests/ui/widgets/WidgetFixture.h"
#include "ui/view/UIRoot2d.h"
#include "ui/widgets/tips/PlayerHud.h"
#include "ui/widgets/tips/SliderTipMgr.h"
#include "ui/widgets/tips/TipMgr.h"

namespace widgettest {
namespace {

// A snapshot taken while a tip is being filled; at is in seconds since the level was loaded. The
// pointer stays comparable after the tip goes back to the pool, which is how reuse is recognised.
struct Shown {
  eng::Transform* tip;
  std::string text;
  float at;
  float alpha;
};

// Writes the queued text on the tip and notes when each tip was filled.
class TextTips : public Kel::TipMgr {
 public:
  std::vector<Shown> shown;

 protected:
  void SetTipCtx(eng::Transform* trans, const std::any& dataInfo) override {
    // The pointer form of any_cast gives null when the data is not a std::string, which shows as a
    // question mark instead of throwing. A plain literal would be stored as const char*, so the
    // tests wrap their texts in std::string.
    const auto* text = std::any_cast<std::string>(&dataInfo);
    trans->GetComponent<eng::Text>()->SetText(text ? *text : "?");
    shown.push_back({trans, text ? *text : "?", eng::Time::timeSinceLevelLoad(),
                     trans->GetComponent<eng::CanvasGroup>()->alpha()});
  }
};

class SlidingTips : public Kel::SliderTipMgr {
 public:
  std::vector<std::string> left, right;

 protected:
  // The value form of any_cast throws on another type, so these tips must be queued as
  // std::string.
  void SetLeft2RightCtx(eng::Transform*, const std::any& d) override { left.push_back(std::any_cast<std::string>(d)); }
  void SetRight2LeftCtx(eng::Transform*, const std::any& d) override { right.push_back(std::any_cast<std::string>(d)); }
};

class TipsTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    // The template lives outside the scene and is held here, since the managers receive it as a
    // bare pointer.
    tipTemplate = eng::GameObject::CreateDetached("Tip");
    eng::RectTransform* rt = eng::RectTransform::Ensure(tipTemplate.get());
    rt->SetSizeDelta({300, 60});
    // The height of 100 is the start position that later checks expect of a fresh copy.
    rt->SetAnchoredPosition({0, 100});
    // SetTipCtx uses the CanvasGroup and the Text without a null check, so copies need both.
    tipTemplate->AddComponent<eng::CanvasGroup>();
    tipTemplate->AddComponent<eng::Text>();
    tipsRoot = Rect("Tips", {375, 667}, {750, 1334})->transform();
  }
  TextTips* Tips(int pooled = 5) {
    auto* tips = Sleeping<TextTips>("TipMgr");
    tips->preObj = tipTemplate.get();
    tips->pooledAmount = pooled;
    // Root, template and pool size are set while the manager is still asleep.
    tips->SetRoot(tipsRoot);
    Wake(tips);
    return tips;
  }
  std::shared_ptr<eng::GameObject> tipTemplate;
  eng::Transform* tipsRoot = nullptr;
};

TEST_F(TipsTest, QueuedTipsAppearAGapApartAndEachFloatsAwayAfterItsLifetime) {
  TextTips* tips = Tips();
  for (const char* t : {"one", "two", "three"}) tips->Show(std::string(t));
  // Tips appear about 1, 2 and 3 s in, so 3.2 s covers the third while it has not yet begun to
  // rise.
  Seconds(3.2);
  ASSERT_EQ(tips->shown.size(), 3u);
  EXPECT_EQ(tips->shown[0].text, "one");
  EXPECT_EQ(tips->shown[2].text, "three");
  // The tolerance of 0.05 s leaves room for a few frames of 1 / 64 s, as a tip can appear only
  // when a frame runs.
  for (int i = 1; i < 3; ++i) EXPECT_NEAR(tips->shown[i].at - tips->shown[i - 1].at, 1, 0.05) << i;
  eng::Transform* last = tips->shown[2].tip;
  EXPECT_EQ(last->parent(), tipsRoot);
  EXPECT_NEAR(last->localPosition().y, 100, 1e-3) << "placed as the template";
  eng::Transform* first = tips->shown[0].tip;

  const float appeared = tips->shown[0].at;
  // Counts from the moment the first tip appeared, so the check lands 2.5 s into its life however
  // long the queue took.
  Seconds(appeared + 2.5 - eng::Time::timeSinceLevelLoad());
  EXPECT_GT(first->localPosition().y, 150) << "floating up";
  EXPECT_LT(first->GetComponent<eng::CanvasGroup>()->alpha(), 0.75f) << "and fading";
  // Brings the first tip to 3.1 s of age, just past its lifetime of 3 s.
  Seconds(0.6);
  EXPECT_FALSE(first->gameObject()->activeSelf()) << "back in the pool";
  EXPECT_TRUE(Kel::PoolManager::Instance()->PoolOf(tipTemplate.get()));
}

TEST_F(TipsTest, ATipTakenFromThePoolAgainIsVisible) {
  // A pool of one copy makes the second tip take the used one.
  TextTips* tips = Tips(1);
  tips->Show(std::string("first"));
  Seconds(4.5);  // shown at 1 s, gone by 4 s
  ASSERT_EQ(tips->shown.size(), 1u);
  eng::Transform* used = tips->shown[0].tip;
  ASSERT_FALSE(used->gameObject()->activeSelf());
  // The copy goes back fully faded, so it would stay invisible if nothing restored its alpha.
  EXPECT_NEAR(used->GetComponent<eng::CanvasGroup>()->alpha(), 0, 1e-4);
  tips->Show(std::string("again"));
  // The gap since the first tip is long over, so one frame is enough for the next.
  Frame();
  ASSERT_EQ(tips->shown.size(), 2u);
  EXPECT_EQ(tips->shown[1].tip, used) << "the same copy";
  // The alpha was noted inside SetTipCtx, so it was already restored before the tip was filled.
  EXPECT_FLOAT_EQ(tips->shown[1].alpha, 1);
  EXPECT_NEAR(used->localPosition().y, 100, 1e-3);
}

class SliderTipsTest : public TipsTest {
 protected:
  // Gives slots to the left-to-right kind alone; the other kind has a template but nowhere to
  // appear. Slots stand at x 0, from y 300 upwards in steps of 100.
  SlidingTips* Slider(int leftSlots) {
    auto* slider = Sleeping<SlidingTips>("SliderTipMgr");
    slider->left2RightPreObj = tipTemplate.get();
    slider->right2LeftPreObj = tipTemplate.get();
    slider->SetRoot(tipsRoot);
    for (int i = 0; i < leftSlots; ++i)
      slider->left2RightPoses.emplace_back(Rect("Slot" + std::to_string(i), {0, 300.0f + 100 * i}, {10, 10})->transform());
    Wake(slider);
    Frame();  // Start marks the slots free
    return slider;
  }
};

TEST_F(SliderTipsTest, TipsTakeFreeSlotsAndTheRestWaitForOne) {
  SlidingTips* slider = Slider(2);
  for (const char* t : {"a", "b", "c"}) slider->ShowLeft2Right(std::string(t));
  Frame();
  EXPECT_EQ(slider->left.size(), 1u);
  Frame();
  EXPECT_EQ(slider->left.size(), 2u) << "one a frame with no gap";
  // With both slots taken there is no index to choose, and -1 says so.
  EXPECT_EQ(slider->GetRandomAvailIndex(true), -1);
  Seconds(2.5);
  EXPECT_EQ(slider->left.size(), 2u) << "the third waits while both slots are busy";
  // About 3.1 s after the first tip its slot is free again, and the waiting third tip takes it.
  Seconds(0.6);
  EXPECT_EQ(slider->left, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(slider->m_left2RightQueue.size(), 0u);
}

TEST_F(SliderTipsTest, ATipSlidesFromItsSlotToTheEndValue) {
  SlidingTips* slider = Slider(1);
  slider->ShowLeft2Right(std::string("a"));
  Frame();
  eng::Transform* tip = nullptr;
  // Copies are recognised by the Tip prefix of the template's name. The slots are not children of
  // this root, so they cannot be mistaken for one.
  for (int i = 0; i < tipsRoot->childCount(); ++i)
    if (tipsRoot->GetChild(i)->gameObject()->name().rfind("Tip", 0) == 0) tip = tipsRoot->GetChild(i);
  ASSERT_TRUE(tip);
  EXPECT_NEAR(tip->position().y, 300, 1e-3) << "at the slot";
  Seconds(0.4);
  // The slide ends within 0.4 s at a local x of 200; the tip then rests there until its time is
  // up.
  EXPECT_NEAR(tip->localPosition().x, 200, 1e-3);
  Seconds(3);
  EXPECT_FALSE(tip->gameObject()->activeSelf());
  EXPECT_EQ(slider->GetRandomAvailIndex(true), 0) << "the slot is free again";
}

TEST_F(SliderTipsTest, TipsOfAKindWithoutSlotsStayQueued) {
  SlidingTips* slider = Slider(1);
  slider->ShowRight2Left(std::string("r"));
  Seconds(2);
  EXPECT_TRUE(slider->right.empty());
  // The tip is kept in the queue rather than dropped or filled without a place.
  EXPECT_EQ(slider->m_right2LeftQueue.size(), 1u);
}

class HudTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    // Must exist before markers are added, because they are placed under its layer 0.
    Kel::UIRoot2d::CreateDefault()->InitUIRoot();
    eng::GameObject* cam = eng::GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    // Ten units in front of the z = 0 plane where the test objects stand, so they have a valid
    // screen position.
    cam->transform()->SetPosition({0, 0, -10});
    camera = cam->AddComponent<eng::Camera>();
    hub = eng::GameObject::CreateDetached("NamePlate");
    eng::RectTransform::Ensure(hub.get())->SetSizeDelta({120, 30});
    hud = eng::GameObject::Create("Hud")->AddComponent<Kel::PlayerHud>();
    hud->Init();
  }
  // Works out the expected marker position from the camera itself; the depth in z is dropped
  // because markers are placed in two dimensions.
  eng::Vector2 Screen(eng::Transform* t) const {
    const eng::Vector3 p = camera->WorldToScreenPoint(t->position());
    return {p.x, p.y};
  }
  eng::Camera* camera = nullptr;
  std::shared_ptr<eng::GameObject> hub;
  Kel::PlayerHud* hud = nullptr;
};

TEST_F(HudTest, MarkersAreMadeHiddenOncePerObjectAndFollowTheirObjects) {
  eng::Transform* a = eng::GameObject::Create("A")->transform();
  eng::Transform* b = eng::GameObject::Create("B")->transform();
  hud->AddPlayer(a, hub.get());
  eng::RectTransform* marker = hud->MarkerOf(a);
  ASSERT_TRUE(marker);
  // Markers start hidden and are shown through ShowHub.
  EXPECT_FALSE(marker->gameObject()->activeSelf());
  EXPECT_EQ(marker->transform()->parent(), Kel::UIRoot2d::Instance()->GetLayerByIndex(0));
  hud->AddPlayer(a, hub.get());
  EXPECT_EQ(hud->MarkerOf(a), marker) << "the first marker is kept";
  hud->AddPlayer(b, hub.get());
  hud->ShowHub(a, true);
  EXPECT_TRUE(marker->gameObject()->activeSelf());

  a->SetPosition({1, 2, 0});
  b->SetPosition({-1, 0, 0});
  Frame();
  EXPECT_NEAR(marker->anchoredPosition().x, Screen(a).x, 1e-3);
  EXPECT_NEAR(marker->anchoredPosition().y, Screen(a).y, 1e-3);

  const eng::Vector2 left = hud->MarkerOf(b)->anchoredPosition();
  // Fetched while b is still alive, because b cannot serve as a key once its object is destroyed.
  eng::RectTransform* bMarker = hud->MarkerOf(b);
  // Immediate, so the next frame already meets an entry whose object is gone. It must skip that
  // entry and still move the marker of a.
  eng::Object::DestroyImmediate(b->gameObject());
  a->SetPosition({0, -1, 0});
  Frame();
  EXPECT_EQ(bMarker->anchoredPosition(), left) << "a marker of a gone object stays";
  EXPECT_NEAR(marker->anchoredPosition().y, Screen(a).y, 1e-3);

  // The Ref turns false when its target is destroyed, which a raw pointer could not show.
  eng::Ref<eng::RectTransform> kept(marker);
  hud->Reset();
  Frame();
  EXPECT_FALSE(kept);
  EXPECT_EQ(hud->MarkerOf(a), nullptr);
}

}  // namespace
}  // namespace widgettest
