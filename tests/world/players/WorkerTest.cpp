/*
 * Runs workers frame by frame on small text maps and checks their state, position and claimed job.
 * In the maps the column is x and the row is y, so the "g" in the third row of the first map is
 * cell (4, 2). Each test builds a map, begins the world, makes its workers and then runs frames.
 * The claim lives in two places, the cell's WorkPlayer and the worker's target, and several tests
 * check that both agree.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/console/Console.h"
#include "tests/world/IdleWorldFixture.h"

namespace Kel {
namespace {

using idle_test::IdleWorldTest;
using V = eng::Vector2Int;

class WorkerTest : public IdleWorldTest {
 protected:
  // The cells a walker stood on, frame by frame, until the condition held.
  template <class Condition>
  std::vector<V> TrackUntil(Player* walker, Condition done, double seconds) {
    // The condition is tested before each frame, so one that already holds gives an empty list.
    // Repeats are dropped only when they follow each other: a cell entered twice is listed twice.
    // Running out of time also returns normally, so the caller must check the condition again.
    std::vector<V> cells;
    for (double t = 0; t < seconds && !done(); t += 1.0 / 60) {
      engine->RunFrame(1.0 / 60);
      const V cell = plots->GetIndexByPosition(walker->transform()->position());
      if (cells.empty() || cells.back() != cell) cells.push_back(cell);
    }
    return cells;
  }
};

// The walls leave one route: down column 0, through the bottom row to column 2, up to the top row
// and over to column 4. The grass is therefore reached from (4, 1), since (4, 3) lies behind it.
TEST_F(WorkerTest, AWorkerWalksAroundWallsToItsJobAndClearsItOverTime) {
  BuildWorld({".#...",
              ".#.#.",
              ".#.#g",
              "...#."},
             idle_test::WorldOptions::ClearTime(2));
  BeginWorld();
  Player* worker = MakeWorker(0, 0);
  AreaItem* grass = Cell(4, 2);
  const std::vector<V> cells =
      TrackUntil(worker, [&] { return worker->CurrentState() == EPlayerState::Work; }, 30);
  ASSERT_EQ(worker->CurrentState(), EPlayerState::Work);
  EXPECT_EQ(grass->WorkPlayer.get(), worker);
  for (const V& c : cells) EXPECT_TRUE(plots->IsAreaWalkable(c)) << "walked over " << c.x << "," << c.y;
  EXPECT_EQ(cells.back(), V(4, 1)) << "beside the grass, on the free cell the path ends on";
  // The centres of (4, 1) and (4, 2) are 1 apart, so the worker stops on the edge between them. An
  // edge position counts to the lower index, which agrees with the last tracked cell being (4, 1).
  EXPECT_NEAR(eng::Vector3::Distance(worker->transform()->position(), grass->transform()->position()), 0.5f, 1e-3f)
      << "half a cell short of the job";
  EXPECT_EQ(worker->playerData()->tarItemIdx, V(4, 2));
  EXPECT_LT(eng::Vector3::Distance(worker->playerData()->pos, worker->transform()->position()), 0.1f)
      << "its place is recorded as it walks";

  Frames(1);
  EXPECT_TRUE(grass->clearItem) << "2 s of work are not done after 1 s";
  // One second is already done, so at most 2.5 s pass in all for a job of 2 s.
  ASSERT_TRUE(FramesUntil([&] { return !grass->clearItem; }, 1.5));
  EXPECT_TRUE(plots->IsAreaWalkable(4, 2));
  EXPECT_EQ(grass->clearItemType, EClearItemType::KNone);
  EXPECT_FALSE(grass->WorkPlayer);
  engine->RunFrame(1.0 / 60);
  engine->RunFrame(1.0 / 60);
  EXPECT_EQ(worker->CurrentState(), EPlayerState::Idle) << "no job left";
  EXPECT_FALSE(worker->playerData()->isPutOnMap) << "it waits in the list from the next start on";
  EXPECT_EQ(worker->playerData()->tarItemIdx, V(-1, -1));
}

// The grass at (2, 1) is two columns and one row from either worker, so distance cannot decide.
// The claim made by the first worker must be visible to the second within the same frame.
TEST_F(WorkerTest, TwoWorkersNeverTakeOneJob) {
  BuildWorld({".....",
              "..g..",
              "....."});
  BeginWorld();
  Player* first = MakeWorker(0, 0, "First");
  Player* second = MakeWorker(4, 2, "Second");
  engine->RunFrame(1.0 / 60);  // both start idle and see that they stand on the map
  engine->RunFrame(1.0 / 60);  // both wait: the first takes the grass
  EXPECT_EQ(Cell(2, 1)->WorkPlayer.get(), first);
  EXPECT_EQ(first->CurrentState(), EPlayerState::Move);
  EXPECT_EQ(second->CurrentState(), EPlayerState::Idle) << "the only job is taken: no job for it";
  EXPECT_FALSE(second->playerData()->isPutOnMap);
  EXPECT_EQ(second->TarAreaItem(), nullptr);
  Frames(3);
  EXPECT_EQ(second->CurrentState(), EPlayerState::Idle) << "it stays idle until given a job";
  EXPECT_EQ(first->CurrentState(), EPlayerState::Work);
}

TEST_F(WorkerTest, TwoWorkersTakeTheTwoNearestJobsOneEach) {
  BuildWorld({"g...g",
              "....."});
  BeginWorld();
  // Left is beside (0, 0) and claims it. Right stands two columns and one row from either grass,
  // so with (0, 0) claimed only (4, 0) remains for it.
  Player* left = MakeWorker(1, 1, "Left");
  Player* right = MakeWorker(2, 1, "Right");
  Frames(0.1);
  EXPECT_EQ(Cell(0, 0)->WorkPlayer.get(), left);
  EXPECT_EQ(Cell(4, 0)->WorkPlayer.get(), right) << "the nearer grass is taken: the other one";
}

TEST_F(WorkerTest, AWorkerOnABlockedCellWithoutAJobIsMovedToTheNearestFreeCell) {
  BuildWorld({"...",
              ".#.",
              "..."});
  BeginWorld();
  Player* worker = MakeWorker(1, 1);
  engine->RunFrame(1.0 / 60);  // idle, then waiting: it stands on the map
  engine->RunFrame(1.0 / 60);
  EXPECT_EQ(worker->CurrentState(), EPlayerState::Wait) << "moved, it keeps waiting";
  // Four free cells are at distance 1 from (1, 1). The one in the top row is expected, as ties are
  // settled row by row.
  EXPECT_EQ(worker->transform()->position(), CellPosition(1, 0));
  EXPECT_TRUE(worker->playerData()->isPutOnMap);
  EXPECT_EQ(worker->playerData()->pos, CellPosition(1, 0));
  engine->RunFrame(1.0 / 60);
  EXPECT_EQ(worker->CurrentState(), EPlayerState::Idle) << "then, on a free cell without a job, idles";
}

TEST_F(WorkerTest, AWorkerOnABlockedMapWithNowhereToStandStaysWhereItIs) {
  // The stones are no jobs here, because none of them has an empty side to work from. The worker
  // thus has neither a job nor a free cell to move to.
  BuildWorld({"#s",
              "ss"});
  BeginWorld();
  Player* worker = MakeWorker(0, 0);
  const eng::Vector3 before = worker->transform()->position();
  Frames(0.1);
  EXPECT_EQ(worker->transform()->position(), before) << "never to the world's origin";
  EXPECT_EQ(worker->CurrentState(), EPlayerState::Idle);
}

TEST_F(WorkerTest, AJobTakenOverWhileWalkingSendsTheWorkerBackToWait) {
  BuildWorld({"......g"});
  BeginWorld();
  Player* worker = MakeWorker(0, 0);
  Frames(0.2);
  ASSERT_EQ(worker->CurrentState(), EPlayerState::Move);
  Player* thief = MakeWorker(6, 0, "Thief");
  // Disabled, so that the second player takes no steps of its own and the claim written by hand
  // below is the one change the walking worker meets.
  thief->SetEnabled(false);
  Cell(6, 0)->WorkPlayer = eng::Ref<Player>(thief);
  engine->RunFrame(1.0 / 60);
  EXPECT_NE(worker->CurrentState(), EPlayerState::Move);
  EXPECT_EQ(worker->TarAreaItem(), nullptr);
  EXPECT_EQ(Cell(6, 0)->WorkPlayer.get(), thief) << "the other worker's job is left alone";
}

TEST_F(WorkerTest, WorkIsBankedWhenTheWorkerLeavesAndCountsOnWhenItComesBack) {
  BuildWorld({".g"}, idle_test::WorldOptions::ClearTime(5));
  BeginWorld();
  Player* worker = MakeWorker(0, 0);
  AreaItem* grass = Cell(1, 0);
  ASSERT_TRUE(FramesUntil([&] { return worker->CurrentState() == EPlayerState::Work; }, 5));
  Frames(2);
  worker->ClearTarAreaItem();  // picked up
  // This reference points into the item's record and is last read before the item is cleared
  // further down.
  const ClearItemData& record = *grass->clearItem->clearItemData;
  EXPECT_NEAR(record.haveWorkTime, 2, 0.05);
  EXPECT_EQ(record.startWorkTime, 0) << "no work runs while nobody works";
  clock->Advance(60);  // a long break counts for nothing
  EXPECT_NEAR(record.haveWorkTime, 2, 0.05);
  ASSERT_TRUE(FramesUntil([&] { return worker->CurrentState() == EPlayerState::Work; }, 5));
  // The banked 2 s and these 2.8 s make 4.8 s, just under the 5 s needed. The wait of up to 0.5 s
  // that follows covers the rest.
  Frames(2.8);
  EXPECT_TRUE(grass->clearItem) << "2 + 2.8 s of 5";
  ASSERT_TRUE(FramesUntil([&] { return !grass->clearItem; }, 0.5));
}

TEST_F(WorkerTest, WorkersLogTheirStateChangesWhenTheControllerAsks) {
  BuildWorld({".g"}, idle_test::WorldOptions::ClearTime(0.1f));
  level->isShowStatelog = true;
  BeginWorld();
  // Capturing starts before the worker is made, so that its first entry into Idle is caught too.
  eng::ConsoleCapture console;
  MakeWorker(0, 0, "Toy");
  Frames(1);
  for (const char* line : {"Toy: Enter Idle State", "Toy  Enter Wait ", "Toy: Enter Move State", "Toy: Enter Work State"})
    EXPECT_TRUE(console.Contains(line)) << line;
}

TEST_F(WorkerTest, TheAnimatorPlaysIdleWalkAndWorkAsTheWorkerGoes) {
  auto clip = [](float length) {
    auto c = std::make_shared<eng::AnimationClip>();
    c->SetLength(length);
    c->SetLooping(true);
    return c;
  };
  // The controller is given raw clip pointers and the animator a raw controller pointer, so these
  // shared pointers have to stay in scope while frames run.
  auto idle = clip(1), walk = clip(0.5f), work = clip(0.4f);
  auto controller = std::make_shared<eng::AnimatorController>();
  controller->AddState("idle", idle.get());
  controller->AddState("walk", walk.get());
  controller->AddState("work", work.get());
  BuildWorld({"...g"});
  BeginWorld();
  Player* worker = MakeWorker(0, 0);
  eng::GameObject* model = eng::GameObject::Create("Model");
  model->transform()->SetParent(worker->transform(), false);
  model->AddComponent<eng::Animator>()->SetRuntimeAnimatorController(controller.get());
  auto state = [&] {
    eng::Animator* a = model->GetComponent<eng::Animator>();
    // During a crossfade the state being entered is the one that counts, so the checks do not
    // depend on how long the blend lasts.
    return a->IsInTransition(0) ? a->GetNextAnimatorStateInfo(0) : a->GetCurrentAnimatorStateInfo(0);
  };
  engine->RunFrame(1.0 / 60);
  EXPECT_TRUE(state().IsName("idle"));
  ASSERT_TRUE(FramesUntil([&] { return worker->CurrentState() == EPlayerState::Move; }, 1));
  // One more frame lets the animator follow the change of state that ended the wait.
  engine->RunFrame(1.0 / 60);
  EXPECT_TRUE(state().IsName("walk"));
  ASSERT_TRUE(FramesUntil([&] { return worker->CurrentState() == EPlayerState::Work; }, 5));
  engine->RunFrame(1.0 / 60);
  EXPECT_TRUE(state().IsName("work"));
}

}  // namespace
}  // namespace Kel
