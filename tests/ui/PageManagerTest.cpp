/*
 * Checks the page manager: opening and closing pages, stacking and replacing them per layer,
 * sorting orders, masks, the main camera switch, linked pages, pooled effects and the opening
 * animation. A page description goes to ShowUI, which builds or reuses the page object, registers
 * its mediator and runs the callback. CloseUI then destroys or hides the page as its view type
 * says. The tests read the result from the description's uiObj and maskObj, the mediators' event
 * log, the console and the root's order lists.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/helpers/CRendererOrder.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/scene/TemplateLoader.h"
#include "stepflow/pool/PoolManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "tests/ui/UIFrameworkFixture.h"
#include "ui/page/UI.h"
#include "ui/widgets/Empty4Raycast.h"

namespace uitest {
namespace {

using Kel::EnumMaskStatus;
using Kel::UI;
using Kel::UIAddMode;
using Kel::UICloseMode;
using Kel::UILayer;
using Kel::UIManager;
using Kel::UIViewInfo;
using Kel::UIViewType;
using Lines = std::vector<std::string>;

class PageManagerTest : public UIFrameworkTest {
 protected:
  UIManager& ui() { return UIManager::Instance(); }
  bool HasMediator(const std::string& name) { return Kel::AppFacade::Instance()->HasMediator(name); }
  // Closing a page of this type deactivates it and keeps object, mediator and cache entry, unlike
  // the predefined types used here, whose pages are destroyed.
  static constexpr UIViewInfo kHideWin{UIViewType::Window, UILayer::MidLayer, UIAddMode::Stack, UICloseMode::Hide};
};

TEST_F(PageManagerTest, MediatorLifeCycleFollowsThePage) {
  auto info = Info("PageA", UI::s_popWinMid);
  eng::GameObject* shown = nullptr;
  // The callback line comes last in the list below, so by the time a caller gets the page its
  // mediator is registered, bound and focused.
  ui().ShowUI(info, [&](eng::GameObject* page) {
    shown = page;
    Events().push_back("callback");
  });
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown, info->uiObj.get());
  EXPECT_EQ(TakeEvents(), (Lines{"PageAMediator.OnRegister", "PageAMediator.InitData", "PageAMediator.BindUIData",
                                 "PageAMediator.BindUIEvent", "PageAMediator.WinFocus", "callback"}));
  // Start waits for the first frame, so it must not be counted among the hooks that ran during
  // ShowUI.
  Frame();
  EXPECT_EQ(TakeEvents(), (Lines{"PageAMediator.Start"}));
  // Under its layer, centred where the template put it.
  EXPECT_EQ(shown->transform()->parent(), root->GetLayerByIndex(1));
  EXPECT_EQ(eng::RectTransform::Of(shown)->rect().size(), eng::Vector2(400, 300));

  ui().CloseUI(info);
  // The exact list fixes both count and order: WinClose is logged twice, and OnRemove follows it.
  EXPECT_EQ(TakeEvents(), (Lines{"PageAMediator.WinClose", "PageAMediator.WinClose", "PageAMediator.OnRemove"}));
  EXPECT_FALSE(info->uiObj);
  EXPECT_FALSE(ui().IsCached("Test.PageA"));
}

TEST_F(PageManagerTest, ReplaceRemovesOnlyTheLastPageOfItsLayer) {
  auto a = Info("PageA", UI::s_popWinMid);
  auto b = Info("PageB", UI::s_popWinMid);
  auto c = Info("PageC", UI::s_fullWindow);  // MidLayer, Replace
  auto high = Info("PageD", UI::s_popWin);  // another layer
  ui().ShowUI(a);
  ui().ShowUI(b);
  ui().ShowUI(high);
  // The middle layer holds a and b here. Replace takes out b, the last of them, and leaves a
  // alone, so the list goes from {a, b} to {a, c}; the page on the other layer is untouched.
  ui().ShowUI(c);
  EXPECT_TRUE(a->uiObj);
  EXPECT_FALSE(b->uiObj);
  EXPECT_TRUE(high->uiObj);
  EXPECT_FALSE(HasMediator("PageBMediator"));
  EXPECT_TRUE(HasMediator("PageAMediator"));
  const auto& mid = ui().LayerPages(UILayer::MidLayer);
  EXPECT_EQ(mid, (std::vector<std::shared_ptr<Kel::UIInfo>>{a, c}));
}

TEST_F(PageManagerTest, StackPagesEnterOnceAndTheOneBelowComesBack) {
  auto a = Info("PageA", UI::s_popWinMid);
  auto b = Info("PageB", UI::s_popWinMid);
  ui().ShowUI(a);
  ui().ShowUI(b);
  // Showing an open page again must not push it a second time; otherwise one close would leave a
  // stale copy on the stack.
  ui().ShowUI(b);
  EXPECT_EQ(ui().StackUI(), (std::vector<std::shared_ptr<Kel::UIInfo>>{a, b}));
  const int orderA = CanvasOrder(a->uiObj.get());
  TakeEvents();
  console.Clear();

  // Closing the top page shows the one below again. That goes through the cache, which is why the
  // console was cleared first, and gives the page a new WinFocus.
  ui().CloseUI(b);
  EXPECT_EQ(ui().StackUI(), (std::vector<std::shared_ptr<Kel::UIInfo>>{a}));
  EXPECT_TRUE(console.Contains("Load page from cache: Test.PageA"));
  const Lines events = TakeEvents();
  EXPECT_NE(std::find(events.begin(), events.end(), "PageAMediator.WinFocus"), events.end());
  EXPECT_EQ(CanvasOrder(a->uiObj.get()), orderA);  // re-shown without a new order
}

TEST_F(PageManagerTest, HiddenPagesKeepMediatorAndCacheAndComeBackFocused) {
  auto a = Info("PageA", kHideWin);
  ui().ShowUI(a);
  // The raw pointer stays valid because closing merely hides the page; comparing it later proves
  // that the same object came back.
  eng::GameObject* page = a->uiObj.get();
  ui().CloseUI(a);
  EXPECT_FALSE(page->activeSelf());
  EXPECT_TRUE(HasMediator("PageAMediator"));
  EXPECT_TRUE(ui().IsCached("Test.PageA"));
  TakeEvents();
  console.Clear();
  ui().ShowUI(a);
  EXPECT_TRUE(console.Contains("Load page from cache: Test.PageA"));
  EXPECT_TRUE(page->activeSelf());
  EXPECT_EQ(a->uiObj.get(), page);
  // Just the focus hook runs: no registration and no binding, since the mediator was kept while
  // the page was hidden.
  EXPECT_EQ(TakeEvents(), (Lines{"PageAMediator.WinFocus"}));
}

TEST_F(PageManagerTest, HighLayerOrdersMasksAndGivenBackOrders) {
  auto first = Info("PageA", UI::s_popWin);
  auto second = Info("PageB", UI::s_popWin, EnumMaskStatus::kOnlyShow);
  ui().ShowUI(first);
  ui().ShowUI(second);
  // The layer starts at 1000 and a newcomer takes the last order plus 50: 1050, then 1100. The
  // mask sits one below its page at 1099, above the first page, so it covers that one but not its
  // own.
  EXPECT_EQ(CanvasOrder(first->uiObj.get()), 1050);
  EXPECT_EQ(CanvasOrder(second->uiObj.get()), 1100);
  ASSERT_TRUE(second->maskObj);
  EXPECT_EQ(second->maskObj->name(), "PageBMask");
  EXPECT_EQ(CanvasOrder(second->maskObj.get()), 1099);
  auto* image = second->maskObj->GetComponent<eng::Image>();
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->color(), eng::Color(0, 0, 0, 0.5f));

  ui().CloseUI(second);
  EXPECT_FALSE(second->maskObj);
  // Closing the page returned 1100 to the layer, and the third page is given the same number
  // again.
  EXPECT_EQ(root->GetSortingOrderList(UILayer::HighLayer), (std::vector<int>{1000, 1050}));
  auto third = Info("PageC", UI::s_popWin);
  ui().ShowUI(third);
  EXPECT_EQ(CanvasOrder(third->uiObj.get()), 1100);
}

TEST_F(PageManagerTest, TwentyReShowsStayInsideTheLayer) {
  auto mid = Info("PageA", kHideWin);
  auto high = Info("PageB", UI::s_popWin);
  ui().ShowUI(high);
  // Guards against orders leaking while hidden pages come back. The middle layer starts at 0 in
  // steps of 50, so if closing kept its order, the twentieth show would reach 1000 and sit among
  // the high layer's pages.
  for (int i = 0; i < 20; ++i) {
    ui().ShowUI(mid);
    ui().CloseUI(mid);
  }
  ui().ShowUI(mid);
  EXPECT_LT(CanvasOrder(mid->uiObj.get()), 1000);
  EXPECT_LT(CanvasOrder(mid->uiObj.get()), CanvasOrder(high->uiObj.get()));
  // The layer's starting value plus one order for the page that is open now.
  EXPECT_EQ(root->GetSortingOrderList(UILayer::MidLayer).size(), 2u);
}

TEST_F(PageManagerTest, TouchMasksCloseThePageAndOnlyShowDoesNot) {
  // The two flags are independent: kTouchCloseAlpha closes on a tap although nothing is drawn. It
  // uses an Empty4Raycast in place of the Image to catch the pointer.
  struct Case {
    EnumMaskStatus mask;
    bool closes;
    bool visible;
  };
  const Case cases[] = {
      {EnumMaskStatus::kOnlyShow, false, true},
      {EnumMaskStatus::kTouchClose, true, true},
      {EnumMaskStatus::kTouchCloseAlpha, true, false},
  };
  for (const Case& c : cases) {
    auto info = Info("PageA", UI::s_popWin, c.mask);
    ui().ShowUI(info);
    ASSERT_TRUE(info->maskObj);
    EXPECT_EQ(info->maskObj->GetComponent<Kel::Empty4Raycast>() != nullptr, !c.visible);
    EXPECT_EQ(info->maskObj->GetComponent<eng::Image>() != nullptr, c.visible);
    // The 400 x 300 page is centred on (375, 667) and covers x 175 to 575 and y 517 to 817, so
    // this point hits the mask alone.
    Tap(30, 30);  // outside the page, on the mask
    EXPECT_EQ(!info->uiObj, c.closes) << static_cast<int>(c.mask);
    // The kOnlyShow case leaves its page open, so it is cleared before the next case shows the
    // same page with another mask.
    ui().CloseAll();
  }
}

TEST_F(PageManagerTest, CloseButtonClosesThePage) {
  auto info = Info("PageA", UI::s_popWinMid);
  ui().ShowUI(info);
  EXPECT_TRUE(console.Contains("find close button"));
  Frame();
  Tap(375 + 200 - 20, 667 + 150 - 20);  // the close button in the panel's top-right corner
  EXPECT_FALSE(info->uiObj);
}

TEST_F(PageManagerTest, FullScreenPagesSwitchTheMainCameraOff) {
  eng::GameObject* go = eng::GameObject::Create("Main Camera");
  go->SetTag("MainCamera");
  eng::Camera* camera = go->AddComponent<eng::Camera>();
  auto a = Info("PageA", UI::s_popWinMid, EnumMaskStatus::kNone, true);
  auto b = Info("PageB", UI::s_popWin, EnumMaskStatus::kNone, true);
  ui().ShowUI(a);
  // Two full-screen pages are open now, on different layers. The camera depends on their count, so
  // closing one leaves it off and closing the second turns it back on.
  ui().ShowUI(b);
  EXPECT_FALSE(camera->enabled());
  ui().CloseUI(b);
  EXPECT_FALSE(camera->enabled());
  EXPECT_EQ(ui().fullScreenCount(), 1);
  ui().CloseUI(a);
  EXPECT_TRUE(camera->enabled());
}

TEST_F(PageManagerTest, AFullScreenPageDestroyedFromOutsideStillLeavesTheCount) {
  eng::GameObject* go = eng::GameObject::Create("Main Camera");
  go->SetTag("MainCamera");
  eng::Camera* camera = go->AddComponent<eng::Camera>();
  auto full = Info("PageA", UI::s_popWinMid, EnumMaskStatus::kNone, true);
  auto next = Info("PageB", UI::s_fullWindow);  // MidLayer, Replace: drops the last page of the layer
  ui().ShowUI(full);
  EXPECT_FALSE(camera->enabled());
  // Destroys the page behind the manager's back, so the count still includes it. The next page
  // replaces the last one of this layer, and dropping that dead entry has to lower the count even
  // though its object is gone.
  eng::Object::DestroyImmediate(full->uiObj.get());
  ui().ShowUI(next);
  EXPECT_EQ(ui().fullScreenCount(), 0);
  EXPECT_TRUE(camera->enabled()) << "no full-screen page is left";
  ui().ShowUI(full);  // counted again once, as a new page
  EXPECT_EQ(ui().fullScreenCount(), 1);
  ui().CloseUI(full);
  EXPECT_EQ(ui().fullScreenCount(), 0);
  EXPECT_TRUE(camera->enabled());
}

TEST_F(PageManagerTest, CloseAllDestroysHiddenPagesAndTheirMediators) {
  ui().CloseAll();  // nothing open: nothing happens
  EXPECT_TRUE(ui().StackUI().empty());

  auto hidden = Info("PageA", kHideWin);
  auto shown = Info("PageB", UI::s_popWinMid);
  ui().ShowUI(hidden);
  ui().CloseUI(hidden);
  ui().ShowUI(shown);
  // Kept because the hidden page is closed already and yet still exists; this Ref turns false only
  // if CloseAll destroys it as well.
  eng::Ref<eng::GameObject> hiddenPage = hidden->uiObj;
  ui().CloseAll();
  EXPECT_FALSE(hiddenPage);
  EXPECT_FALSE(shown->uiObj);
  EXPECT_FALSE(HasMediator("PageAMediator"));
  EXPECT_FALSE(HasMediator("PageBMediator"));
  EXPECT_FALSE(ui().IsCached("Test.PageA"));
  EXPECT_TRUE(ui().StackUI().empty());
  for (UILayer l : {UILayer::LowLayer, UILayer::MidLayer, UILayer::HighLayer, UILayer::HighestLayer})
    EXPECT_TRUE(ui().LayerPages(l).empty());
  // A page shown again after it builds a fresh instance with a fresh mediator.
  ui().ShowUI(hidden);
  // The description itself survives CloseAll and can be shown again.
  EXPECT_TRUE(HasMediator("PageAMediator"));
}

TEST_F(PageManagerTest, APageDestroyedFromOutsideOpensAgain) {
  auto info = Info("PageA", kHideWin);
  ui().ShowUI(info);
  // The description now points to a dead object while the manager still lists the page. Showing it
  // must build a new one and leave a single entry in the layer, not a dead one beside a live one.
  eng::Object::DestroyImmediate(info->uiObj.get());
  ui().ShowUI(info);
  ASSERT_TRUE(info->uiObj);
  EXPECT_TRUE(info->uiObj->activeSelf());
  EXPECT_TRUE(HasMediator("PageAMediator"));
  EXPECT_EQ(ui().LayerPages(UILayer::MidLayer).size(), 1u);
}

TEST_F(PageManagerTest, EmptyDescriptionsAndMissingTemplatesAreRefused) {
  ui().ShowUI(UI::s_loginView());
  EXPECT_TRUE(console.Contains("the page description is empty"));
  // A null description must return quietly; the stack check further down covers this call too.
  ui().ShowUI(nullptr);
  auto missing = std::make_shared<Kel::UIInfo>("test", "Nothing", "Test.Unknown", UI::s_popWin);
  ui().ShowUI(missing);
  EXPECT_TRUE(console.Contains("no such view class: Test.Unknown") || console.Contains("no such view class:"));
  EXPECT_TRUE(ui().StackUI().empty());
  // The page class exists this time and its template does not, which exercises the loading failure
  // apart from the unknown class above. A failed page must not stay on the stack.
  templates.erase("test/PageA");
  ui().ShowUI(Info("PageA", UI::s_popWin));
  EXPECT_TRUE(console.Contains("could not load res PageA from test"));
  EXPECT_TRUE(ui().StackUI().empty());
}

TEST_F(PageManagerTest, LinkedPagesOpenBeforeAndGoWithThePage) {
  auto link = Info("PageB", UI::s_popWin);
  // The list at the end names the linked pages. They open and close with this one, although the
  // link lies on another layer and is not shown or closed by the test itself.
  auto main = std::make_shared<Kel::UIInfo>("test", "PageA", "Test.PageA", UI::s_popWinMid, false, false,
                                            EnumMaskStatus::kNone, std::vector<std::shared_ptr<Kel::UIInfo>>{link});
  ui().ShowUI(main);
  EXPECT_TRUE(link->uiObj);
  ui().CloseUI(main);
  EXPECT_FALSE(link->uiObj);
  EXPECT_FALSE(main->uiObj);
}

TEST_F(PageManagerTest, EffectsComeFromThePoolAndGoBackWithTheirPageOrTheirTime) {
  auto fx = eng::GameObject::CreateDetached("Spark");
  templates["fx/Spark"] = fx;
  auto info = Info("PageA", UI::s_popWinMid);
  ui().ShowUI(info);
  Kel::PoolManager* pool = Kel::PoolManager::Instance();
  // Plays for 0.5 s at a local offset of (10, 20, 0). The page has its close button as child 0, so
  // the effect becomes child 1.
  ui().AddEffect(info, "fx", "Spark", info->uiObj->transform(), 0.5f, {10, 20, 0});
  ASSERT_EQ(info->uiObj->transform()->childCount(), 2);  // the close button and the effect
  eng::Ref<eng::GameObject> spark(info->uiObj->transform()->GetChild(1)->gameObject());
  ASSERT_TRUE(spark);
  EXPECT_TRUE(pool->IsSpawned(spark.get()));
  EXPECT_EQ(spark->transform()->localPosition(), eng::Vector3(10, 20, 0));
  // The layer's orders were 0 and 50, the latter for the page, so the effect takes 100 and draws
  // above it. Once it ends, the list is back to {0, 50}.
  const int order = spark->GetComponent<Kel::CRendererOrder>()->order;
  EXPECT_EQ(order, 100);  // a new order on the page's layer, after the page's 50
  // 40 frames at 60 per second are about 0.67 s, past the effect's 0.5 s.
  engine.RunFrames(40, 1.0 / 60.0);
  ASSERT_TRUE(spark);  // given back, not destroyed
  EXPECT_FALSE(pool->IsSpawned(spark.get()));
  EXPECT_FALSE(spark->activeSelf());
  EXPECT_EQ(root->GetSortingOrderList(UILayer::MidLayer), (std::vector<int>{0, 50}));

  // The next effect reuses the pooled copy; removing the page gives it back at once.
  ui().AddEffect(info, "fx", "Spark", info->uiObj->transform(), 0.5f);
  EXPECT_TRUE(pool->IsSpawned(spark.get()));
  EXPECT_EQ(spark->transform()->parent(), info->uiObj->transform());
  // The effect is a child of the page, and closing destroys the page. It has to go back to the
  // pool before that, or the pooled copy would be destroyed along with its parent.
  ui().CloseUI(info);
  ASSERT_TRUE(spark);
  EXPECT_FALSE(pool->IsSpawned(spark.get()));
  engine.RunFrames(40, 1.0 / 60.0);  // the timer finds nothing left to give back
  EXPECT_FALSE(pool->IsSpawned(spark.get()));

  // The page is closed by now and no effect is given; the call just leaves its message.
  ui().RemoveEffectManual(info, nullptr);
  EXPECT_TRUE(console.Contains("====returneffectmanularemove"));
}

// The pool hands the same object out again, so a timer left over from an earlier use would end the
// later one. The first effect starts at 0 s and would end at 0.5 s; the second starts at 0.2 s and
// ends at 0.7 s. At 0.6 s the object must still be in use, at 0.8 s it must be back.
TEST_F(PageManagerTest, AnEffectEndedEarlyTakesItsTimerWithItSoTheNextSpawnKeepsItsOwn) {
  templates["fx/Spark"] = eng::GameObject::CreateDetached("Spark");
  auto info = Info("PageA", UI::s_popWinMid);
  ui().ShowUI(info);
  Kel::PoolManager* pool = Kel::PoolManager::Instance();
  eng::Transform* page = info->uiObj->transform();
  // The newest effect is the page's last child. page is captured by reference, so this follows the
  // variable when it is set to a rebuilt page.
  auto lastChild = [&] { return eng::Ref<eng::GameObject>(page->GetChild(page->childCount() - 1)->gameObject()); };
  const auto orders = [&] { return root->GetSortingOrderList(UILayer::MidLayer); };

  for (const char* how : {"removed by hand", "removed with its page"}) {
    SCOPED_TRACE(how);
    const bool byHand = std::string(how) == "removed by hand";
    ui().AddEffect(info, "fx", "Spark", page, 0.5f);  // its timer would run out at 0.5 s
    eng::Ref<eng::GameObject> first = lastChild();
    engine.RunFrames(12, 1.0 / 60.0);  // 0.2 s
    if (byHand) {
      ui().RemoveEffectManual(info, first.get());
    } else {
      ui().CloseUI(info);
      ui().ShowUI(info);
      // Closing destroyed the old page, so the earlier transform pointer must not be used any
      // more.
      page = info->uiObj->transform();
    }
    EXPECT_FALSE(pool->IsSpawned(first.get()));
    ui().AddEffect(info, "fx", "Spark", page, 0.5f);  // the pool hands out the same copy
    eng::Ref<eng::GameObject> second = lastChild();
    // The rest of the loop relies on this: with a different copy the old timer could not touch the
    // new effect, and the checks would prove nothing.
    ASSERT_EQ(second.get(), first.get());
    const std::vector<int> withEffect = orders();
    engine.RunFrames(24, 1.0 / 60.0);  // 0.6 s: past the first timer, not the second
    EXPECT_TRUE(pool->IsSpawned(second.get())) << "the old timer did not end the new effect";
    EXPECT_EQ(orders(), withEffect) << "nor took its order";
    engine.RunFrames(12, 1.0 / 60.0);  // past the second timer
    ASSERT_TRUE(second) << "given back, never destroyed while the pool holds it";
    EXPECT_FALSE(pool->IsSpawned(second.get()));
    EXPECT_TRUE(pool->Owns(second.get()));
    // The effect has ended and its copy belongs to the pool. Destroying it here would leave the
    // pool with a dead object, and the two extra frames give a delayed destruction time to show.
    ui().RemoveEffectManual(info, second.get());  // late: it is parked in the pool already
    EXPECT_TRUE(second) << "a late removal leaves the parked copy alone";
    engine.RunFrames(2, 1.0 / 60.0);
    EXPECT_TRUE(second);
  }
}

TEST_F(PageManagerTest, EffectsStartTheParticleSystemsOfTheirChildren) {
  // Nothing plays by itself: the root's system stays still, each direct child's starts.
  templates["fx/Burst"] = eng::TemplateLoader::Load(R"({"name": "Burst",
    "components": [{"$type": "ParticleSystem", "playOnAwake": false}],
    "children": [
      {"name": "Glow", "components": [{"$type": "ParticleSystem", "playOnAwake": false, "rateOverTime": 0,
                                       "bursts": [{"time": 0, "count": 6}]}]},
      {"name": "Dust", "components": [{"$type": "ParticleSystem", "playOnAwake": false}]},
      {"name": "Plain"}]})", "burst");
  // Stops here if the text above could not be loaded, before the page manager is given an empty
  // template.
  ASSERT_TRUE(templates["fx/Burst"]);
  auto info = Info("PageA", UI::s_popWinMid);
  ui().ShowUI(info);
  // Starting an effect goes through the direct children of its root. The root's own system is left
  // alone, and "Plain", a child without a system, must not disturb the others.
  ui().AddEffect(info, "fx", "Burst", info->uiObj->transform(), 0.5f);
  // Child 0 is the close button. The pointer stays usable after the effect ends, because the copy
  // is parked in the pool and not destroyed.
  eng::Transform* fx = info->uiObj->transform()->GetChild(1);
  auto system = [fx](const char* child) {
    return fx->Find(child)->gameObject()->GetComponent<eng::ParticleSystem>();
  };
  EXPECT_FALSE(fx->gameObject()->GetComponent<eng::ParticleSystem>()->isPlaying());
  EXPECT_TRUE(system("Glow")->isPlaying());
  EXPECT_TRUE(system("Dust")->isPlaying());
  Frame();
  // The rate is 0 and a single burst of 6 is set at time 0, so the count is exact after one frame.
  EXPECT_EQ(system("Glow")->particleCount(), 6);

  // Back in the pool the systems stop; the next use of the pooled copy starts them again.
  engine.RunFrames(40, 1.0 / 60.0);
  EXPECT_TRUE(system("Glow")->isStopped());
  EXPECT_EQ(system("Glow")->particleCount(), 0);
  ui().AddEffect(info, "fx", "Burst", info->uiObj->transform(), 0.5f);
  // The same transform shows that the pooled copy is in use again, so its systems were restarted
  // and not freshly created.
  EXPECT_EQ(info->uiObj->transform()->GetChild(1), fx);
  EXPECT_TRUE(system("Glow")->isPlaying());
}

}  // namespace
}  // namespace uitest

namespace uitest {
namespace {

// Uses the base fixture directly, as it needs one page and no helpers. The last constructor
// argument turns the opening animation on, and the page starts at scale zero.
TEST_F(UIFrameworkTest, TheDefaultOpenAnimationGrowsThePageAndTellsTheMediator) {
  auto info = std::make_shared<Kel::UIInfo>("test", "PageA", "Test.PageA", Kel::UI::s_popWin, false, true);
  Kel::UIManager::Instance().ShowUI(info);
  eng::Transform* page = info->uiObj->transform();
  EXPECT_EQ(page->localScale(), eng::Vector3::zero());
  TakeEvents();
  // 10 frames of 0.02 s are 0.2 s, in the middle of the growth. The next 30 bring it to 0.8 s,
  // when the scale must be exactly one and the mediator must have been told.
  engine.RunFrames(10, 0.02);
  EXPECT_GT(page->localScale().x, 0.1f);
  EXPECT_LT(page->localScale().x, 1.0f);
  engine.RunFrames(30, 0.02);
  EXPECT_EQ(page->localScale(), eng::Vector3::one());
  const auto events = TakeEvents();
  EXPECT_NE(std::find(events.begin(), events.end(), "PageAMediator.OpenAniEnd"), events.end());
}

}  // namespace
}  // namespace uitest
