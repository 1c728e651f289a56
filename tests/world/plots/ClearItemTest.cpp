// Clearing items with workers on the wall clock, their rewards, and reward boxes.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "core/events/CrossCtxEvtManager.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/console/Console.h"
#include "engine/math/AnimationCurve.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "screens/tips/IngredientMediator.h"
#include "screens/tips/IngredientView.h"
#include "tests/world/SavedValue.h"
#include "tests/world/WorldPackageFixture.h"
#include "ui/page/UIManager.h"
#include "ui/view/UIRoot2d.h"
#include "world/plots/BoxRewardItem.h"
#include "world/plots/ItemTipsCtrl.h"
#include "world/state/GameData.h"

namespace Kel {
namespace {

using idle_test::WorldPackageTest;
using Seconds = std::chrono::seconds;

// Adds rewards, progress bars and box models to a map built from text. Reward, Bar and Box work on
// the cells as built, so they belong between BuildWorld and BeginWorld; Cell and Record are for
// the running world. Restart drops what they added, so a test that needs it again must call them
// again after the next BuildWorld.
class ClearItemTest : public WorldPackageTest {
 protected:
  // The cell as built, before the plots have begun.
  AreaItem* Built(int x, int y) const {
    // Entries can be empty, since a map may have gaps, so each is tested before its index is read.
    // The helpers below use the result without a check: the coordinates must name a cell that
    // exists and, for Reward and Box, one that holds an item.
    for (const eng::Ref<AreaItem>& cell : config->dictionarySerialized->areaItems)
      if (cell && cell->areaItemIndex == eng::Vector2Int(x, y)) return cell.get();
    return nullptr;
  }
  void Reward(int x, int y, EMaterialsType type, int amount) { Built(x, y)->clearItem->rewardItem = {type, amount, 0}; }
  // A progress bar on the cell, and the tip that floats up from it.
  void Bar(int x, int y) {
    AreaItem* cell = Built(x, y);
    eng::GameObject* canvas = eng::GameObject::Create("Bar");
    canvas->transform()->SetParent(cell->transform(), false);
    eng::GameObject* slider = eng::GameObject::Create("Slider");
    slider->transform()->SetParent(canvas->transform(), false);
    eng::GameObject* tip = eng::GameObject::Create("Tip");
    tip->transform()->SetParent(canvas->transform(), false);
    auto* ctrl = tip->AddComponent<ItemTipsCtrl>();
    ctrl->itemNum = eng::Ref<eng::Text>(tip->AddComponent<eng::Text>());
    // Starts hidden, so a test that later finds the tip active knows that paying a reward showed
    // it.
    tip->SetActive(false);
    cell->sliderCanvas = eng::Ref<eng::GameObject>(canvas);
    cell->clearSlider = eng::Ref<eng::Slider>(slider->AddComponent<eng::Slider>());
    cell->awardTips = eng::Ref<eng::Transform>(tip->transform());
  }
  // The model of a box on the cell: its panel with two cost slots and an "open" animation
  // of one second (or no animator at all).
  BoxRewardItem* Box(int x, int y, std::vector<RewardItem> costs, RewardItem reward, bool animated = true) {
    // The model hangs under the cell's clear item, and the names of its children matter: the tests
    // find them by paths such as "expendBg/cost0" under the panel. The returned pointer does not
    // own the box, which can be destroyed once it has opened.
    ClearItem* item = Built(x, y)->clearItem.get();
    eng::GameObject* model = eng::GameObject::Create("Box");
    model->transform()->SetParent(item->transform(), false);
    auto* box = model->AddComponent<BoxRewardItem>();
    eng::GameObject* panel = eng::GameObject::Create("Panel");
    panel->transform()->SetParent(model->transform(), false);
    eng::GameObject::Create("lbl_reveal")->transform()->SetParent(panel->transform(), false);
    eng::GameObject* costRoot = eng::GameObject::Create("expendBg");
    costRoot->transform()->SetParent(panel->transform(), false);
    // There are two slots whatever the number of costs, so that a box with one cost can show that
    // the spare slot is hidden.
    for (int i = 0; i < 2; ++i) {
      eng::GameObject* slot = eng::GameObject::Create("cost" + std::to_string(i));
      slot->transform()->SetParent(costRoot->transform(), false);
      slot->AddComponent<ItemTipsCtrl>()->itemNum = eng::Ref<eng::Text>(slot->AddComponent<eng::Text>());
    }
    // Hidden at first, so PanelShown is true only after the world itself has shown the panel.
    panel->SetActive(false);
    box->boxCanvas = eng::Ref<eng::Transform>(panel->transform());
    box->boxPos = eng::Ref<eng::Transform>(model->transform());
    box->expendList = std::move(costs);
    box->rewardItem = reward;
    if (animated) model->AddComponent<eng::Animator>()->SetRuntimeAnimatorController(OpenController());
    item->itemObj = eng::Ref<eng::GameObject>(model);
    item->gameObject()->SetActive(false);  // woken again with its model: it hears the taps
    item->gameObject()->SetActive(true);
    return box;
  }
  eng::AnimatorController* OpenController() {
    // Built at the first call and shared by the boxes of a test. The fixture keeps the clips and
    // the controller, because states and animators are handed raw pointers.
    if (!controller) {
      for (const char* name : {"idle", "open"}) {
        auto clip = std::make_shared<eng::AnimationClip>();
        clip->SetName(name);
        // The height grows from 1 to 1.2 between 0 s and 1 s, which makes the clip one second
        // long. Only "idle" loops; "open" has to reach an end, since the reward is paid then.
        clip->SetCurve("", "Transform", "localScale.y", eng::AnimationCurve::Linear(0, 1, 1, 1.2f));
        clip->SetLooping(std::string(name) == "idle");
        clips.push_back(clip);
      }
      controller = std::make_shared<eng::AnimatorController>();
      for (const auto& clip : clips) controller->AddState(clip->name(), clip.get());
      eng::AnimatorTransition& back = controller->AddTransition("open", "idle");
      // Exit time 1 is the end of the clip, so "open" plays through once before it blends back to
      // "idle" over a quarter of a second.
      back.hasExitTime = true;
      back.exitTime = 1;
      back.duration = 0.25f;
    }
    return controller.get();
  }
  // Calls the click handler directly with default event data. No hit test is involved, so a box
  // whose panel is hidden can be tapped as well.
  static void Tap(BoxRewardItem* box) {
    eng::PointerEventData data;
    box->OnPointerClick(data);
  }
  static bool PanelShown(BoxRewardItem* box) { return box->boxCanvas->gameObject()->activeSelf(); }

  GameData& data() { return GameData::Instance(); }
  // Works only while the item is still on its cell, as clearing empties that reference. After a
  // clearing, read the record through SavedItems instead.
  ClearItemData& Record(int x, int y) { return *Cell(x, y)->clearItem->clearItemData; }
  // The saved records of the clearable items, as the save file holds them now.
  nlohmann::json SavedItems() {
    // Null when nothing has been saved yet. Otherwise the records are keyed by cell, such as
    // "ClearItemId_1_0" for (1, 0).
    nlohmann::json items = idle_test::SavedValue(persistent(), "ClearItemsKey");
    return items.is_null() ? nlohmann::json() : items["clearItemDataDic"];
  }
  void UtcAt(std::chrono::system_clock::time_point t) { clock->SetUtc(t); }
  std::chrono::system_clock::time_point Utc() const { return clock->UtcNow(); }

  std::vector<std::shared_ptr<eng::AnimationClip>> clips;
  std::shared_ptr<eng::AnimatorController> controller;
};

// A worker beside a wood pile of 5 s of work that pays 3 wood.
class ClearingTest : public ClearItemTest {
 protected:
  // Called again after Restart to set up the same pile, reward and bar over the saved progress. A
  // failed assertion here leaves only this helper, not the test that called it. On return the
  // worker has done one frame of work, so the bar has been updated.
  void StartMap() {
    BuildWorld({".w"}, idle_test::WorldOptions::ClearTime(5));
    Reward(1, 0, EMaterialsType::KWood, 3);
    Bar(1, 0);
    BeginWorld();
    worker = MakeWorker(0, 0);
    ASSERT_TRUE(FramesUntil([&] { return worker->CurrentState() == EPlayerState::Work; }, 3));
    Frames(1.0 / 60);  // its first frame of work
  }
  // The slider belongs to the cell and not to the item, and runs from 0 to 1: 2 s of 5 s give 0.4.
  // The tolerance of 0.02 used by the tests equals 0.1 s of work.
  float Progress() { return Cell(1, 0)->clearSlider->value(); }

  Player* worker = nullptr;
};

TEST_F(ClearingTest, WorkRunningWhenTheGameClosesCountsTheClosedTimeAtTheNextStart) {
  StartMap();
  Frames(2);
  EXPECT_NEAR(Progress(), 0.4f, 0.02f);
  // Saved while a stretch is running, so the file keeps its start time. On return the 2 s worked
  // and the 60 s closed far exceed the 5 s needed.
  level->SaveData();  // the timed save, while the worker is still at it
  const auto closedAt = Utc();
  Restart();
  UtcAt(closedAt + Seconds(60));  // an hour's minute later on the phone's clock
  StartMap();
  EXPECT_FALSE(Cell(1, 0)->clearItem) << "finished on the first frame of work after the return";
  EXPECT_EQ(data().WoodNumber(), 3);
  EXPECT_TRUE(plots->IsAreaWalkable(1, 0));
  // Read from the save file, because the cell no longer holds an item whose record could be asked.
  const nlohmann::json saved = SavedItems()["ClearItemId_1_0"];
  EXPECT_EQ(saved["isFinish"], true);
  EXPECT_EQ(saved["isRewarded"], true);
  Frames(1);
  EXPECT_EQ(data().WoodNumber(), 3) << "paid once";
}

TEST_F(ClearingTest, PausedWorkAddsUpAndTimeWhilePausedOrClosedDoesNotCount) {
  StartMap();
  Frames(2);
  worker->ClearTarAreaItem();  // picked up: the stretch is banked
  EXPECT_NEAR(Record(1, 0).haveWorkTime, 2, 0.05);
  // A start time of 0 means that no stretch is running. The hour spent closed therefore has
  // nothing to be measured from, unlike in the test above where the worker was still at it.
  EXPECT_EQ(Record(1, 0).startWorkTime, 0);
  level->SaveData();
  const auto closedAt = Utc();
  Restart();
  UtcAt(closedAt + Seconds(3600));
  StartMap();
  EXPECT_NEAR(Progress(), 0.4f, 0.02f) << "the banked 2 s, nothing of the hour";
  // Brings the total to about 4.5 s, so the pile must still stand. The wait of up to 1 s below
  // covers the remaining half second.
  Frames(2.5);
  EXPECT_TRUE(Cell(1, 0)->clearItem) << "2 s + 2.5 s of 5 s";
  ASSERT_TRUE(FramesUntil([&] { return !Cell(1, 0)->clearItem; }, 1));
  EXPECT_EQ(data().WoodNumber(), 3);
}

TEST_F(ClearingTest, AClockSetBackNeverTakesProgressBack) {
  StartMap();
  Frames(2);
  const float before = Progress();
  UtcAt(Utc() - Seconds(3600));
  // Starts at a full bar, so the first sample replaces it. Sampling on each of the 30 frames
  // catches a dip that lasts a single frame, which a check at the end would miss.
  float lowest = 1;
  for (int i = 0; i < 30; ++i) {
    Frames(1.0 / 60);
    lowest = std::min(lowest, Progress());
  }
  EXPECT_GE(lowest, before) << "work goes on from where it was";
  worker->ClearTarAreaItem();
  EXPECT_NEAR(Record(1, 0).haveWorkTime, 2.5, 0.05) << "2 s before the change, 0.5 s after";
  // Hands the same job back, with 2.5 s banked and about 2.5 s to go. That fits the 4 s wait only
  // if the second change of the clock costs no progress.
  worker->SetTarAreaItem(Cell(1, 0));
  UtcAt(Utc() - Seconds(60));  // set back while nobody works: the next stretch starts from 0
  ASSERT_TRUE(FramesUntil([&] { return !Cell(1, 0)->clearItem; }, 4));
  EXPECT_EQ(data().WoodNumber(), 3);
}

TEST_F(ClearingTest, TheClearedStateIsSavedBeforeTheRewardIsPaid) {
  StartMap();
  nlohmann::json savedWhenPaid;
  int paid = 0;
  // Runs inside the payment event and reads the save file at that moment, so it sees what would
  // survive if the game ended right there. Other materials are ignored.
  ObjEvtCallback listener([&](const std::any& kind) {
    if (std::any_cast<EMaterialsType>(kind) != EMaterialsType::KWood) return;
    ++paid;
    savedWhenPaid = SavedItems()["ClearItemId_1_0"];
  });
  CrossCtxEvtManager::AddEvtListener(GameData::CHANGE_MATERIALS_NUMBER, listener);
  ASSERT_TRUE(FramesUntil([&] { return !Cell(1, 0)->clearItem; }, 6));
  // The listener refers to local variables of this test, so it must be gone before they are.
  CrossCtxEvtManager::RemoveEvtListener(GameData::CHANGE_MATERIALS_NUMBER, listener);
  // Makes sure the event came at all; without it the saved copy would be empty and the checks
  // below would say nothing about the order.
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(savedWhenPaid["isFinish"], true) << "a kill after the payment cannot pay again";
  EXPECT_EQ(savedWhenPaid["isRewarded"], true);
  EXPECT_EQ(data().WoodNumber(), 3);
  Restart();
  BuildWorld({".w"});
  BeginWorld();
  EXPECT_FALSE(Cell(1, 0)->clearItem) << "gone for good";
  EXPECT_EQ(data().WoodNumber(), 3);
}

TEST_F(ClearItemTest, TheRewardFloatsUpFromTheCellAndAnItemWithoutOneClearsQuietly) {
  // The stone lies behind the grass in a single row, so the worker can reach it only after the
  // grass is cleared. This fixes the order of the two checks.
  BuildWorld({".gs"}, idle_test::WorldOptions::ClearTime(0.5f));
  Reward(1, 0, EMaterialsType::KGold, 25);
  Bar(1, 0);
  Bar(2, 0);
  BeginWorld();
  eng::Transform* tip = Cell(1, 0)->awardTips.get();
  // The height before the tip moves. The tip must return to it after floating, or the next reward
  // on this cell would start from a higher place.
  const float rest = tip->localPosition().y;
  Player* worker = MakeWorker(0, 0);
  ASSERT_TRUE(FramesUntil([&] { return !Cell(1, 0)->clearItem; }, 4));
  EXPECT_EQ(data().GetPlayerMaterials(EMaterialsType::KGold, 0), 25);
  EXPECT_TRUE(tip->gameObject()->activeSelf());
  EXPECT_EQ(tip->GetComponent<ItemTipsCtrl>()->itemNum->text(), "+25");
  Frames(0.5);
  EXPECT_GT(tip->localPosition().y, rest + 5);
  // 1.1 s after the clearing, just past the tip's one second.
  Frames(0.6);
  EXPECT_FALSE(tip->gameObject()->activeSelf()) << "gone after its second";
  EXPECT_FLOAT_EQ(tip->localPosition().y, rest);

  eng::Transform* quiet = Cell(2, 0)->awardTips.get();
  ASSERT_TRUE(FramesUntil([&] { return !Cell(2, 0)->clearItem; }, 4)) << "the stone has no reward";
  EXPECT_FALSE(quiet->gameObject()->activeSelf());
  EXPECT_EQ(data().StoneNumber(), 0);
  (void)worker;
}

// Boxes -----------------------------------------------------------------------------------

TEST_F(ClearItemTest, ABoxOpensOnlyBesideAFreeCell) {
  // The second box, at (2, 0), has free cells at (1, 1) and (3, 1), but these touch it only at the
  // corners. It stays locked, so only the four straight neighbours count.
  BuildWorld({"bwbg",
              "..g."},
             idle_test::WorldOptions::ClearTime(1));
  // Its one free neighbour comes after it in the map: it opens from the start all the same.
  BoxRewardItem* open = Box(0, 0, {}, {EMaterialsType::KStone, 2, 0});
  BoxRewardItem* shut = Box(2, 0, {}, {EMaterialsType::KGold, 5, 0});
  BeginWorld();
  EXPECT_TRUE(PanelShown(open));
  EXPECT_TRUE(open->boxCanvas->Find("lbl_reveal")->gameObject()->activeSelf()) << "free: \"reveal\"";
  EXPECT_FALSE(PanelShown(shut)) << "wood, grass and grass around it";

  Tap(shut);
  // Longer than the opening animation of one second, so an opening started by mistake would have
  // ended and shown itself by now.
  Frames(1.5);
  EXPECT_TRUE(shut->gameObject()->activeSelf()) << "a locked box does not open";
  EXPECT_FALSE(Record(2, 0).isRewarded);

  MakeWorker(1, 1);
  ASSERT_TRUE(FramesUntil([&] { return !Cell(1, 0)->clearItem; }, 5)) << "the wood beside it is cleared";
  EXPECT_TRUE(PanelShown(shut)) << "its neighbour's clearing unlocks it";
  EXPECT_EQ(level->GuideBoxAreaId(), eng::Vector2Int(2, 0)) << "the first-box guide points at it";
  Tap(shut);
  EXPECT_FALSE(PanelShown(shut)) << "the panel hides while it opens";
  EXPECT_TRUE(shut->IsOpening());
  ASSERT_TRUE(FramesUntil([&] { return !Cell(2, 0)->clearItem; }, 2));
  EXPECT_EQ(data().GetPlayerMaterials(EMaterialsType::KGold, 0), 5);
  EXPECT_TRUE(plots->IsAreaWalkable(2, 0));
}

TEST_F(ClearItemTest, TwoBoxesTappedTogetherCannotSpendTheSameGold) {
  BuildWorld({"b.b"});
  const std::vector<RewardItem> cost{{EMaterialsType::KGold, 10, 0}};
  BoxRewardItem* left = Box(0, 0, cost, {EMaterialsType::KWood, 4, 0});
  BoxRewardItem* right = Box(2, 0, cost, {EMaterialsType::KWood, 4, 0});
  // Enough for exactly one of the two boxes.
  data().AddPlayerMaterials(EMaterialsType::KGold, 10, 0);
  BeginWorld();
  ASSERT_TRUE(PanelShown(left) && PanelShown(right));
  EXPECT_EQ(left->boxCanvas->Find("expendBg/cost0")->GetComponent<ItemTipsCtrl>()->itemNum->text(), "-10");
  EXPECT_FALSE(left->boxCanvas->Find("expendBg/cost1")->gameObject()->activeSelf()) << "one cost, one slot";
  EXPECT_FALSE(left->boxCanvas->Find("lbl_reveal")->gameObject()->activeSelf());

  // The cost is taken at the tap, not when the animation ends. Were it taken at the end, both taps
  // would find the 10 gold still there and both boxes would open.
  Tap(left);
  Tap(right);  // before the first one's animation has ended
  EXPECT_EQ(data().GetPlayerMaterials(EMaterialsType::KGold, 0), 0) << "the gold went at the first tap";
  EXPECT_TRUE(left->IsOpening());
  EXPECT_FALSE(right->IsOpening()) << "nothing left to pay the second";
  ASSERT_TRUE(FramesUntil([&] { return !Cell(0, 0)->clearItem; }, 2));
  Frames(1.5);
  EXPECT_EQ(data().GetPlayerMaterials(EMaterialsType::KGold, 0), 0) << "paid once, never below 0";
  EXPECT_EQ(data().WoodNumber(), 4) << "one reward";
  EXPECT_TRUE(Cell(2, 0)->clearItem);
  EXPECT_FALSE(Record(2, 0).isRewarded);
  EXPECT_TRUE(PanelShown(right)) << "it waits for gold";
}

TEST_F(ClearItemTest, AnOpenedBoxIsSavedAsRewardedBeforeItsRewardAndAnnouncesItself) {
  BuildWorld({"b."});
  BoxRewardItem* box = Box(0, 0, {}, {EMaterialsType::KGold, 7, 0});
  // Tests as empty once the object is destroyed, so the check near the end works for a hidden box
  // as well as for a destroyed one.
  const eng::Ref<eng::GameObject> boxObject(box->gameObject());  // the box may be gone by the end
  BeginWorld();
  state_test::BusProbe<CrossCtxEvtManager> opened("idoOpenRewardBox");
  Tap(box);
  EXPECT_EQ(SavedItems()["ClearItemId_0_0"]["isRewarded"], true) << "kept before the animation ends";
  EXPECT_EQ(data().GetPlayerMaterials(EMaterialsType::KGold, 0), 0) << "paid when it has opened";
  // A second tap during the opening must change nothing: one event and 7 gold are expected, not
  // two events and 14.
  Tap(box);
  ASSERT_TRUE(FramesUntil([&] { return opened.count() > 0; }, 2));
  EXPECT_EQ(opened.count(), 1u);
  EXPECT_EQ(data().GetPlayerMaterials(EMaterialsType::KGold, 0), 7);
  EXPECT_TRUE(!boxObject || !boxObject->activeSelf()) << "the opened box is hidden or destroyed";
  Restart();
  BuildWorld({"b."});
  BeginWorld();
  EXPECT_FALSE(Cell(0, 0)->clearItem) << "an opened box never comes back";
}

TEST_F(ClearItemTest, ABoxClosedWithTheWorldWhileItOpensIsFreed) {
  BuildWorld({"b."});
  BoxRewardItem* box = Box(0, 0, {}, {EMaterialsType::KGold, 7, 0});
  BeginWorld();
  Tap(box);
  ASSERT_TRUE(box->IsOpening());
  // Weak pointers watch the memory without keeping it alive. Shared ones would make the test
  // itself the reason why the box is not freed.
  std::weak_ptr<eng::Object> boxMemory = box->weak_from_this();
  std::weak_ptr<eng::Object> itemMemory = Cell(0, 0)->clearItem->weak_from_this();

  // Ends the world halfway through the animation, so the callback waiting for its end never gets
  // to run. If that callback kept its references, the box and the item would stay in memory.
  Restart();
  EXPECT_TRUE(boxMemory.expired()) << "the opening's pending end names the box and its item";
  EXPECT_TRUE(itemMemory.expired());
}

TEST_F(ClearItemTest, ABoxWithoutItsOpeningAnimationOpensAtOnceAndSaysSo) {
  eng::ConsoleCapture console;
  BuildWorld({"b."});
  BoxRewardItem* box = Box(0, 0, {{EMaterialsType::KWood, 2, 0}}, {EMaterialsType::KGold, 9, 0}, false);
  data().AddPlayerMaterials(EMaterialsType::KWood, 2, 0);
  BeginWorld();
  state_test::BusProbe<CrossCtxEvtManager> opened("idoOpenRewardBox");
  Tap(box);
  // No frame has run since the tap, so event, reward and clearing must all have happened inside
  // it.
  EXPECT_EQ(opened.count(), 1u) << "it would otherwise stay shut for good";
  EXPECT_EQ(data().GetPlayerMaterials(EMaterialsType::KGold, 0), 9);
  EXPECT_EQ(data().WoodNumber(), 0);
  EXPECT_FALSE(Cell(0, 0)->clearItem);
  int logged = 0;
  // Each line containing the text adds 1, so the message must appear exactly once, not merely at
  // least once.
  for (const auto& line : console.lines()) logged += line.text.find("no animator state \"open\"") != std::string::npos;
  EXPECT_EQ(logged, 1);
}

TEST_F(ClearItemTest, AnIngredientGoesToTheIngredientWindowAndIsOwned) {
  OpenPackage();
  // The reward opens a window, so the package and the UI root have to be ready before the box is
  // tapped.
  UIRoot2d::CreateDefault()->InitUIRoot();
  BuildWorld({"b."});
  BoxRewardItem* box = Box(0, 0, {}, {EMaterialsType::KItemType, 1, 3002});
  // Gives the cell a tip that could float up; without it the last check would have nothing to look
  // at.
  Bar(0, 0);
  BeginWorld();
  Tap(box);
  const auto& page = IngredientMediator::s_view();
  // The window may take some frames to appear, and GetUI gives null until then.
  ASSERT_TRUE(FramesUntil([&] { return UIManager::Instance().GetUI(page) != nullptr; }, 2));
  auto view = std::dynamic_pointer_cast<IngredientView>(UIManager::Instance().GetUI(page)->view);
  // Stops the test here if the window is of another type or has no mediator yet, since the lines
  // below go through both.
  ASSERT_TRUE(view && view->mediator());
  ASSERT_TRUE(view->mediator()->m_awardData);
  EXPECT_EQ(view->mediator()->m_awardData->rewardItem.rewardId, 3002);
  EXPECT_EQ(data().GetPlayerMaterials(EMaterialsType::KItemType, 3002), 1);
  EXPECT_FALSE(Cell(0, 0)->awardTips->gameObject()->activeSelf()) << "no floating tip";
}

}  // namespace
}  // namespace Kel
