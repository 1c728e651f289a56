/*
 * Exercises two static event buses, FXEventManager and RoleEditEventManager, and the value records
 * sent over them. A listener receives a std::any and casts it back to the type the dispatcher put
 * in, so both sides must agree on that type. Adding, removing and dispatching return a bool, which
 * the tests check along with what the listeners heard. The buses keep their listeners in static
 * state, so the fixture resets them, and CrossCtxEvtManager with them, before and after each test.
 */
#include <gtest/gtest.h>

#include <any>
#include <vector>

#include "core/events/CrossCtxEvtManager.h"
#include "toolkit/fx/EvtCrossserArg2.h"
#include "toolkit/fx/EvtInfo.h"
#include "toolkit/fx/FXEventManager.h"
#include "toolkit/fx/RoleEditEventManager.h"

namespace Kel {
namespace {

using FX = FXEventManager::FXEvtEnum;
using RoleEdit = RoleEditEventManager::RoleEditEvtEnum;

class EffectEventBusTest : public ::testing::Test {
 protected:
  void SetUp() override { Reset(); }
  void TearDown() override { Reset(); }
  // The listeners capture locals of a test body by reference. Clearing the buses afterwards keeps
  // a later dispatch from calling into variables that no longer exist.
  static void Reset() {
    FXEventManager::ResetForTests();
    RoleEditEventManager::ResetForTests();
    CrossCtxEvtManager::ResetForTests();
  }
};

TEST_F(EffectEventBusTest, DispatchingWithoutListenersCallsNothing) {
  EXPECT_FALSE(FXEventManager::DispatchEvt(FX::kSpawn, std::any(1)));
  EXPECT_FALSE(RoleEditEventManager::DispatchEvt(RoleEdit::kShakeScreen, {}));
  int calls = 0;
  const ObjEvtCallback listener = [&calls](const std::any&) { ++calls; };
  // Removing a callback that was not added yet must report false, and must not stop the same
  // callback from being added next.
  EXPECT_FALSE(FXEventManager::RemoveEvtListener(FX::kSpawn, listener));
  EXPECT_TRUE(FXEventManager::AddEvtListener(FX::kSpawn, listener));
  // A listener on kSpawn does not count for kDestroy, so this dispatch still finds nobody and
  // returns false.
  EXPECT_FALSE(FXEventManager::DispatchEvt(FX::kDestroy, {}));
  EXPECT_EQ(calls, 0);
}

TEST_F(EffectEventBusTest, EventsGoByTheirValuesNameOnTheirOwnBus) {
  std::vector<std::string> heard;
  ObjEvtCallback onSpawn = [&](const std::any& payload) {
    // The cast to a const reference reads the record inside the std::any without copying it; a
    // payload of another type would throw std::bad_any_cast.
    const EvtInfo& info = std::any_cast<const EvtInfo&>(payload);
    heard.push_back("spawn " + info.fxIndex + " " + std::to_string(info.skillId));
  };
  ObjEvtCallback onShake = [&](const std::any& payload) {
    heard.push_back("shake " + std::to_string(static_cast<int>(std::any_cast<EnumShakeLevel>(payload))));
  };
  EXPECT_TRUE(FXEventManager::AddEvtListener(FX::kSpawn, onSpawn));
  EXPECT_TRUE(RoleEditEventManager::AddEvtListener(RoleEdit::kShakeScreen, onShake));
  // Listeners are filed under the enumerator's name as text, which is why the count is asked for
  // with a string.
  EXPECT_EQ(FXEventManager::ObjListenerCount("kSpawn"), 1u);
  EXPECT_EQ(RoleEditEventManager::ObjListenerCount("kShakeScreen"), 1u);

  const EvtInfo info(7, EnumEvtType::kFX, {1, 2, 3}, {0, 90, 0}, {1, 1, 1}, "sparkle", 0.5f, 0.25f,
                     EnumFXPosType::kFollow, EnumShakeLevel::kLevel2);
  EXPECT_TRUE(FXEventManager::DispatchEvt(FX::kSpawn, std::any(info)));
  EXPECT_TRUE(RoleEditEventManager::DispatchEvt(RoleEdit::kShakeScreen, std::any(EnumShakeLevel::kLevel3)));
  EXPECT_FALSE(FXEventManager::DispatchEvt(FX::kDestroy, {}));
  EXPECT_FALSE(CrossCtxEvtManager::PubEvt("kSpawn", {})) << "no other bus shares the names";
  EXPECT_FALSE(RoleEditEventManager::DispatchEvt(RoleEdit::kSpawnFX, {}));
  EXPECT_EQ(heard, (std::vector<std::string>{"spawn sparkle 7", "shake 3"}));

  EXPECT_TRUE(FXEventManager::RemoveEvtListener(FX::kSpawn, onSpawn));
  EXPECT_FALSE(FXEventManager::DispatchEvt(FX::kSpawn, std::any(info)));
  EXPECT_EQ(heard.size(), 2u);
}

TEST_F(EffectEventBusTest, RecordsKeepTheirArgumentsInFieldOrder) {
  // Each vector has its 1 on a different axis and the two times differ, so two swapped arguments
  // would show.
  const EvtInfo info(3, EnumEvtType::kShakeScreen, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, "boom", 1.5f, 2.5f,
                     EnumFXPosType::kSelectPos, EnumShakeLevel::kLevel5);
  EXPECT_EQ(info.skillId, 3);
  EXPECT_EQ(info.evtType, EnumEvtType::kShakeScreen);
  EXPECT_EQ(info.pos, eng::Vector3(1, 0, 0));
  EXPECT_EQ(info.rotate, eng::Vector3(0, 1, 0));
  EXPECT_EQ(info.scale, eng::Vector3(0, 0, 1));
  EXPECT_EQ(info.fxIndex, "boom");
  EXPECT_FLOAT_EQ(info.time, 1.5f);
  EXPECT_FLOAT_EQ(info.transTime, 2.5f);
  EXPECT_EQ(info.posType, EnumFXPosType::kSelectPos);
  EXPECT_EQ(info.shakeLv, EnumShakeLevel::kLevel5);
  const EvtCrossserArg2 arg(info, nullptr);
  EXPECT_EQ(arg.evtInfo.fxIndex, "boom");
  EXPECT_FALSE(arg.trans);
  EXPECT_EQ(RoleEditEventManager::EventName(RoleEdit::kAtkTime), "kAtkTime");
  // A value without a named enumerator goes by its number, so 9 becomes "9".
  EXPECT_EQ(FXEventManager::EventName(static_cast<FX>(9)), "9");
}

}  // namespace
}  // namespace Kel
