/*
 * Tests walking actors and buildings with minimal classes derived from the game's own templates.
 * The walking tests build a grid, send a Walker off and compare its position with distances worked
 * out by hand; the turning and steering tests need no grid, only one frame of known length to set
 * the frame time. The last test follows houses from waking, through registering and beginning, to
 * a save that is read back after a restart.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/world/IdleWorldFixture.h"
#include "world/actors/Building.h"
#include "world/actors/MoveActor.h"
#include "world/saves/HouseData.h"
#include "engine/time/Time.h"
#include "world/saves/SaveDataMgr.h"

namespace Kel {
namespace {

using idle_test::IdleWorldTest;
using V = eng::Vector2Int;

// An actor that only walks: no state machine.
class Walker : public MoveActor<Walker, MoveAttributes, int> {};

class TestHouseAttributes : public BuildingAttributes {};

// A building of the house kind that records what it was handed.
class TestHouse : public Building<TestHouse, TestHouseAttributes, int> {
 public:
  // The type under which the manager's lookups in the last test find these houses.
  EBuildingType BuildingType() const override { return EBuildingType::House; }
  int begins = 0;
  std::shared_ptr<HouseData> record;

 protected:
  void OnBegin(const std::any& data) override {
    // Counted whether or not a record comes along, so a repeated begin would show.
    ++begins;
    // The pointer form of any_cast yields null for an empty or differently typed value instead of
    // throwing, and record then stays as it was.
    if (auto* r = std::any_cast<std::shared_ptr<HouseData>>(&data)) record = *r;
  }
};

class ActorsTest : public IdleWorldTest {
 protected:
  Walker* MakeWalker(const eng::Vector3& at, float speed) {
    eng::GameObject* go = eng::GameObject::Create("Walker");
    go->transform()->SetPosition(at);
    // The attributes go on before the Walker, so the speed is in place when the actor is added.
    go->AddComponent<MoveAttributes>()->moveSpeed = speed;
    return go->AddComponent<Walker>();
  }
  // Call BuildWorld first: a house registers with the building manager as it wakes, which happens
  // inside this method.
  TestHouse* MakeHouse(int id) {
    eng::GameObject* go = eng::GameObject::Create("House" + std::to_string(id));
    go->AddComponent<TestHouseAttributes>();
    go->SetActive(false);
    auto* house = go->AddComponent<TestHouse>();
    house->_id = id;
    go->SetActive(true);  // wakes with its id set
    return house;
  }
};

TEST_F(ActorsTest, AnEmptyPathGoesStraightToHalfACellShortOfTheTarget) {
  BuildWorld({".....", "....."});
  BeginWorld();
  Walker* walker = MakeWalker(CellPosition(0, 0), 2);
  walker->MoveToDestination({}, Cell(4, 0));
  Frames(1.7);
  EXPECT_FALSE(walker->IsReachDestionation()) << "3.5 units at 2 a second take 1.75 s";
  // 1.7 s is 102 frames, and at 2 units a second that makes 3.4 units, a tenth short of the
  // stopping point at 3.5.
  EXPECT_NEAR(walker->transform()->position().x, 3.4f, 0.02f);
  Frames(0.1);
  EXPECT_TRUE(walker->IsReachDestionation());
  EXPECT_NEAR(eng::Vector3::Distance(walker->transform()->position(), CellPosition(3, 0) + eng::Vector3(0.5f, 0, 0)), 0,
              1e-4f);
  EXPECT_NEAR(walker->transform()->forward().x, 1, 1e-4f) << "it faces where it walks";
}

TEST_F(ActorsTest, APathCellWithoutACellObjectIsPassedWithoutAPause) {
  BuildWorld({"... ", ".. .", "...."});
  BeginWorld();
  Walker* walker = MakeWalker(CellPosition(0, 0), 1);
  // (2, 1) has no cell: the walk goes from (1, 0) straight on to (3, 1), never up to y = 1
  // on the way to (2, 1), and without a stop.
  walker->MoveToDestination({{0, 0}, {1, 0}, {2, 1}, {3, 1}}, Cell(3, 2));
  float maxZ = 0;
  eng::Vector3 last = walker->transform()->position();
  int stillFrames = 0;
  // The frame limit keeps a walk that never arrives from hanging the test; the check after the
  // loop then fails.
  while (!walker->IsReachDestionation() && eng::Time::frameCount() < 600) {
    engine->RunFrame(1.0 / 60);
    const eng::Vector3 p = walker->transform()->position();
    // Ending at 2.999 instead of 3 leaves out the frames at the corner (3, 1), where the next leg
    // starts.
    if (p.x < 1.0f || p.x > 2.999f) continue;  // the leg in question
    // The line climbs 1 over a run of 2, so at x = 2 it is at z = 0.5. A walker heading for (2, 1)
    // would be at z = 1 there, an excess of 0.5, far over the limit below.
    maxZ = std::max(maxZ, p.z - (p.x - 1.0f) / 2.0f);  // off the straight line (1, 0) to (3, 1)
    if (eng::Vector3::Distance(p, last) < 1e-6f) ++stillFrames;
    last = p;
  }
  EXPECT_TRUE(walker->IsReachDestionation());
  EXPECT_LT(maxZ, 1e-3f);
  EXPECT_LE(stillFrames, 1);
}

TEST_F(ActorsTest, ANewWalkReplacesTheOneUnderWay) {
  BuildWorld({".....", ".....", ".....", "....."});
  BeginWorld();
  Walker* walker = MakeWalker(CellPosition(0, 0), 2);
  walker->MoveToDestination({}, Cell(1, 0));  // done after 0.25 s
  Frames(0.1);
  walker->MoveToDestination({{0, 0}, {0, 1}, {0, 2}}, Cell(0, 3));
  // Now 0.4 s after the first order, later than the 0.25 s that walk needed, so a leftover finish
  // from it would show here.
  Frames(0.3);
  EXPECT_FALSE(walker->IsReachDestionation()) << "the first walk's end does not count";
  ASSERT_TRUE(FramesUntil([&] { return walker->IsReachDestionation(); }, 3));
  // Half a cell past the last path cell (0, 2), which is also half a cell short of the target (0,
  // 3).
  EXPECT_NEAR(eng::Vector3::Distance(walker->transform()->position(), CellPosition(0, 2) + eng::Vector3(0, 0, 0.5f)), 0,
              1e-3f);
}

TEST_F(ActorsTest, ASpeedOfZeroIsTheLeastSpeedSoAWalkStillEnds) {
  BuildWorld({"..."});
  BeginWorld();
  Walker* walker = MakeWalker(CellPosition(0, 0), 0);
  EXPECT_FLOAT_EQ(walker->attributes()->MoveSpeed(), ActorAttributes::kLeastSpeed);
  walker->MoveToDestination({}, Cell(2, 0));
  // At the least speed the 1.5 units would take about 1500 s, so only the first second is run and
  // its 0.001 units are measured.
  Frames(1);
  const eng::Vector3 p = walker->transform()->position();
  // A travel time divided by a speed of zero would turn the position into infinity or NaN.
  EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.z));
  EXPECT_NEAR(p.x, CellPosition(0, 0).x + 0.001f, 1e-4f);
  walker->attributes()->SetMoveSpeed(-3);
  EXPECT_FLOAT_EQ(walker->attributes()->MoveSpeed(), ActorAttributes::kLeastSpeed);
}

TEST_F(ActorsTest, TurningIsAPureTurnAboutTheVerticalAxisAtTheRotateSpeed) {
  eng::GameObject* go = eng::GameObject::Create("Walker");
  auto* a = go->AddComponent<MoveAttributes>();
  a->rotateSpeed = 90;
  Walker* walker = go->AddComponent<Walker>();
  // Sets the frame time of 0.2 s that TurnToDirection uses further down.
  engine->RunFrame(0.2);
  // The height of 5 is ignored; equal x and z give a heading of 45°, measured from +z toward +x.
  walker->TurnDirection(eng::Vector3(1, 5, 1));
  EXPECT_NEAR(walker->transform()->eulerAngles().y, 45, 1e-3f);
  EXPECT_NEAR(walker->transform()->eulerAngles().x, 0, 1e-3f) << "no pitch";
  walker->TurnDirection(eng::Vector3(-1, 0, 0));
  EXPECT_NEAR(walker->transform()->eulerAngles().y, 270, 1e-3f);
  // From 270° the short way to +z is upward to 360°, and 90 × 0.2 = 18° of it are covered, which
  // gives 288°.
  walker->TurnToDirection(0, eng::Vector3(0, 0, 1));  // 90° a second over the 0.2 s frame
  EXPECT_NEAR(walker->transform()->eulerAngles().y, 288, 1e-2f);
  walker->TurnToDirection(0, eng::Vector3(1e-6f, 0, 0));  // too short to turn toward
  EXPECT_NEAR(walker->transform()->eulerAngles().y, 288, 1e-2f);
}

TEST_F(ActorsTest, SteeringEasesTheSpeedAndTurnsTheDirectionTowardTheInput) {
  eng::GameObject* go = eng::GameObject::Create("Walker");
  auto* a = go->AddComponent<MoveAttributes>();
  a->moveSpeed = 4;
  a->moveSpeedSmoothing = 5;
  a->rotateSpeed = 90;
  Walker* walker = go->AddComponent<Walker>();
  engine->RunFrame(0.1);
  float speed = 0;
  // An unlikely value, so that a write made without any input would be noticed.
  eng::Vector3 direction(9, 9, 9);
  walker->InputToMove(0, eng::Vector3::forward(), eng::Vector3::right(), speed, direction, false);
  EXPECT_EQ(speed, 0) << "no input: nothing changes";
  EXPECT_EQ(direction, eng::Vector3(9, 9, 9));
  a->moveInput = eng::Vector2(0.5f, 0);  // half power, to the right
  walker->InputToMove(0, eng::Vector3::forward(), eng::Vector3::right(), speed, direction, false);
  // The target speed is 0.5 × 4 = 2; starting from 0, (2 − 0) × 5 × 0.1 gives 1.
  EXPECT_NEAR(speed, 0.5f * 4 * 0.5f, 1e-4f) << "(power × speed − speed) × smoothing × frame time";
  // The turn starts from straight ahead and not from the (9, 9, 9) passed in, whose heading would
  // be 45°.
  EXPECT_NEAR(ActorMath::Heading(direction), 4.5f, 1e-2f) << "90° a second × 0.1 s × power 0.5";
  EXPECT_NEAR(direction.magnitude(), 1, 1e-4f);
}

TEST_F(ActorsTest, BuildingsRegisterOnceBeginOnceAndAHouseWithoutARecordGetsAFreshOneThatIsSaved) {
  BuildWorld({".."});
  TestHouse* house = MakeHouse(7);
  TestHouse* other = MakeHouse(8);
  // The house is already registered and the next call passes null; neither may add an entry, so
  // the count stays at two.
  buildings->RegisterBuilding(house);
  buildings->RegisterBuilding(nullptr);
  ASSERT_EQ(buildings->Buildings().size(), 2u) << "registered as it woke, and once";
  // Placed before BeginWorld, so house 8 has a record to be handed while house 7 has none.
  SaveDataMgr::Instance().Load<AllBuildingData>(SaveDataMgr::IDLE_BUILDINGS_KEY)->houseDataDic[8] =
      std::make_shared<HouseData>(HouseData{true, false, 30});
  BeginWorld();
  // The manager begins a second time and the house is then begun directly, yet its count has to
  // stay at one.
  buildings->Begin();
  house->Begin(std::any());
  EXPECT_EQ(house->begins, 1);
  ASSERT_TRUE(house->record);
  EXPECT_FALSE(house->record->isBuilted);
  EXPECT_EQ(other->record->builtTime, 30) << "a kept record is handed over";
  EXPECT_EQ(buildings->GetBuildingByType<TestHouse>(EBuildingType::House), house);
  EXPECT_EQ(buildings->GetBuildingsByType<TestHouse>(EBuildingType::House).size(), 2u);
  EXPECT_EQ(buildings->GetBuildingByType<TestHouse>(EBuildingType::Unknown), nullptr);
  buildings->Save();
  // Ends the run in which the houses and the manager lived, so from here on only the reloaded data
  // is looked at.
  Restart();
  auto saved = SaveDataMgr::Instance().Load<AllBuildingData>(SaveDataMgr::IDLE_BUILDINGS_KEY);
  EXPECT_EQ(saved->houseDataDic.count(7), 1u) << "the fresh record was saved with the others";
  EXPECT_EQ(saved->houseDataDic.at(8)->builtTime, 30);
}

}  // namespace
}  // namespace Kel
