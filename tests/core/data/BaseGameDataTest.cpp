/*
 * Checks how the player data reads the preferences when it is built, and how each change is stored
 * and published. A second object over the same preferences plays the part of the next start. Event
 * probes collect the payloads, and a console capture shows texts that could not be read. The last
 * test measures an interval in engine time.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/data/BaseGameData.h"
#include "core/data/TimeData.h"
#include "engine/console/Console.h"
#include "tests/core/data/DataTestSupport.h"

namespace Kel {
namespace {

// The game's player data runs Init right after construction; so does this one.
class LoadedData : public BaseGameData {
 public:
  LoadedData() { Init(); }
};

class BaseGameDataTest : public data_test::EngineTest {};

TEST_F(BaseGameDataTest, FirstStartReadsDefaultsAndWritesOnlyThePreferences) {
  // The probe must exist before the data, because building the data already publishes the
  // preferences.
  data_test::GameEventProbe preferenceEvents(BaseGameData::LOCAL_PREFERENCE_NOTIFY);
  LoadedData data;
  EXPECT_EQ(data.GetCurrLv(), 1);
  EXPECT_EQ(data.GetLoop(), 0);
  EXPECT_EQ(data.GetCurCurrency(), (Currency{0, 0}));
  EXPECT_EQ(data.GetCurrentShape()->shapeId, 0);
  EXPECT_TRUE(data.GetUnlockShapeList()->empty());
  EXPECT_TRUE(data.GetLocalPreference()->viberate);
  EXPECT_EQ(data.GetLocalPreference()->bgSound, 1.0);
  EXPECT_EQ(data.GetLocalPreference()->fxSound, 1.0);
  EXPECT_EQ(data.GetAdSwitch(), 1);

  EXPECT_EQ(prefs().GetString("localPreference"), R"({"viberate":true,"bgSound":1.0,"fxSound":1.0})");
  ASSERT_EQ(preferenceEvents.payloads.size(), 1u);
  // The payload is the same shared object that the data holds, not a copy, so the pointers can be
  // compared.
  EXPECT_EQ(std::any_cast<std::shared_ptr<LocalPreferenceData>>(preferenceEvents.payloads[0]),
            data.GetLocalPreference());
  // Defaults that were only read are not written back; a key appears once its value is set.
  for (const char* key : {"curLv", "loop", "curCurrency", "curShape", "unlockShapes", "adSwitch"})
    EXPECT_FALSE(prefs().HasKey(key)) << key;
}

TEST_F(BaseGameDataTest, StoredLevelZeroReadsAsOne) {
  struct Case {
    int stored;
    int read;
  } cases[] = {{0, 1}, {-3, -3}, {7, 7}};
  // Only a stored 0 is replaced by 1; the -3 passes through, so this is not a lower bound. Each
  // row builds a new object, since the stored level is read on construction.
  for (const Case& c : cases) {
    prefs().SetInt("curLv", c.stored);
    EXPECT_EQ(LoadedData().GetCurrLv(), c.read) << c.stored;
  }
}

TEST_F(BaseGameDataTest, StoredValuesComeBackOnTheNextStart) {
  {
    LoadedData first;
    first.SetCurrLv(12);
    first.SetLoop(3);
    first.AddCurrency({40, 2});
    first.SetCurrencyShape(std::make_shared<UnlockShape>(UnlockShape{9}));
    first.AddUnlockShape(std::make_shared<UnlockShape>(UnlockShape{4}));
    // Two separate objects with the same id both count as new, which is why the stored list holds
    // 4 twice.
    first.AddUnlockShape(std::make_shared<UnlockShape>(UnlockShape{4}));
    first.GetLocalPreference()->bgSound = 0.5;
    first.GetLocalPreference()->viberate = false;
    // The edits above change the shared object in place; this call is what carries them into the
    // stored text.
    first.SaveLocalPreference(first.GetLocalPreference());
    first.SetAdSwitch(0);
  }
  EXPECT_EQ(prefs().GetString("curCurrency"), R"({"gold":40,"diamond":2})");
  EXPECT_EQ(prefs().GetString("curShape"), R"({"shapeId":9})");
  EXPECT_EQ(prefs().GetString("unlockShapes"), R"([{"shapeId":4},{"shapeId":4}])");
  EXPECT_EQ(prefs().GetString("localPreference"), R"({"viberate":false,"bgSound":0.5,"fxSound":1.0})");

  // The first object is gone by now, so everything read here comes from the preferences.
  LoadedData second;
  EXPECT_EQ(second.GetCurrLv(), 12);
  EXPECT_EQ(second.GetLoop(), 3);
  EXPECT_EQ(second.GetCurCurrency(), (Currency{40, 2}));
  EXPECT_EQ(second.GetCurrentShape()->shapeId, 9);
  ASSERT_EQ(second.GetUnlockShapeList()->size(), 2u);
  EXPECT_EQ(second.GetLocalPreference()->bgSound, 0.5);
  EXPECT_FALSE(second.GetLocalPreference()->viberate);
  EXPECT_EQ(second.GetAdSwitch(), 0);
}

TEST_F(BaseGameDataTest, AddCurrencyReplacesTheRecordStoresAndPublishes) {
  LoadedData data;
  data.AddCurrency({10, 1});
  const Currency before = data.GetCurCurrency();
  data_test::GameEventProbe events(BaseGameData::CURRENCY_CHANGE_NOTIFY);
  const Currency given{5, 2};
  const Currency result = data.AddCurrency(given);
  // 10 + 5 gold and 1 + 2 diamonds make {15, 3}. The checks further down make sure that neither
  // the argument nor the amount fetched earlier changes with the sum.
  EXPECT_EQ(result, (Currency{15, 3}));
  EXPECT_EQ(prefs().GetString("curCurrency"), R"({"gold":15,"diamond":3})");
  ASSERT_EQ(events.payloads.size(), 1u);
  EXPECT_EQ(std::any_cast<Currency>(events.payloads[0]), result);
  EXPECT_EQ(given, (Currency{5, 2}));
  EXPECT_EQ(before, (Currency{10, 1}));

  EXPECT_EQ(data.AddCurrency({-20, 0}).gold, -5);  // spending has no floor
}

TEST_F(BaseGameDataTest, CurrencySumsStayInsideTheIntegerRange) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  LoadedData data;
  data.AddCurrency({kMax - 1, kMin + 1});
  // Each sum would pass its limit by 4, since the gold is 1 below the maximum and the diamonds 1
  // above the minimum. Both stop at the limit instead of wrapping around.
  EXPECT_EQ(data.AddCurrency({5, -5}), (Currency{kMax, kMin}));
  EXPECT_EQ(prefs().GetString("curCurrency"),
            "{\"gold\":" + std::to_string(kMax) + ",\"diamond\":" + std::to_string(kMin) + "}");
  // A sum that was held at the limit counts on from there, and the cut-off part is not remembered.
  EXPECT_EQ(data.AddCurrency({-1, 1}), (Currency{kMax - 1, kMin + 1}));
}

TEST_F(BaseGameDataTest, CheckCurrencyEnough) {
  LoadedData data;
  data.AddCurrency({5, 3});
  struct Case {
    int type;
    int cnt;
    bool enough;
  } cases[] = {{0, 5, true}, {0, 6, false}, {1, 3, true}, {1, 4, false}, {2, 0, false}, {-1, 0, false}};
  // An amount equal to the balance is enough: 5 of 5 gold passes, 6 does not. Types other than 0
  // and 1 answer false even for a count of 0, so an unknown currency can never be spent.
  for (const Case& c : cases)
    EXPECT_EQ(data.CheckCurrencyEnough(static_cast<ECurrencyType>(c.type), c.cnt), c.enough) << c.type << " " << c.cnt;
}

TEST_F(BaseGameDataTest, UnlockedShapesAreToldApartByIdentity) {
  LoadedData data;
  data_test::GameEventProbe events(BaseGameData::UNLOCK_SHAPE_NOTIFY);
  auto shape = std::make_shared<UnlockShape>(UnlockShape{4});
  EXPECT_TRUE(data.AddUnlockShape(shape));
  // The same pointer a second time is refused; the next line adds an equal value in another object
  // and is accepted.
  EXPECT_FALSE(data.AddUnlockShape(shape));
  EXPECT_TRUE(data.AddUnlockShape(std::make_shared<UnlockShape>(UnlockShape{4})));
  EXPECT_EQ(data.GetUnlockShapeList()->size(), 2u);
  EXPECT_EQ(prefs().GetString("unlockShapes"), R"([{"shapeId":4},{"shapeId":4}])");
  // Three calls give two events, so a refused shape is not published.
  ASSERT_EQ(events.payloads.size(), 2u);
  EXPECT_EQ(std::any_cast<std::shared_ptr<UnlockShapeList>>(events.payloads[1]), data.GetUnlockShapeList());
}

TEST_F(BaseGameDataTest, LevelPublishesLoopAndAdSwitchDoNot) {
  LoadedData data;
  data_test::GameEventProbe level(BaseGameData::LV_CHANGE_NOTIFY);
  data_test::GameEventProbe shape(BaseGameData::SHAPE_CHANGE_NOTIFY);
  data.SetCurrLv(4);
  data.SetLoop(2);
  data.SetAdSwitch(0);
  data.SetCurrencyShape(std::make_shared<UnlockShape>(UnlockShape{3}));
  // The probe saw just the level change, although the loop and the ad switch were set as well;
  // those two are only stored.
  ASSERT_EQ(level.payloads.size(), 1u);
  EXPECT_EQ(std::any_cast<int>(level.payloads[0]), 4);
  EXPECT_EQ(shape.payloads.size(), 1u);
  EXPECT_EQ(prefs().GetInt("curLv"), 4);
  EXPECT_EQ(prefs().GetInt("loop"), 2);
  EXPECT_EQ(prefs().GetInt("adSwitch"), 0);
  EXPECT_FALSE(Kel::GameCtxEvtManager::HasEntry("loopChangeNotify"));
}

TEST_F(BaseGameDataTest, UnreadableStoredTextsAreLoggedAndReadAsDefaults) {
  struct Case {
    const char* key;
    const char* text;
  } cases[] = {
      {"curCurrency", "{gold:1"},
      {"curCurrency", R"({"gold":"many","diamond":1})"},
      {"curCurrency", R"({"gold":4294967296})"},
      {"curShape", "[1]"},
      {"unlockShapes", R"({"shapeId":1})"},
      {"unlockShapes", R"([{"shapeId":1},7])"},
      {"localPreference", R"({"viberate":"yes"})"},
      {"localPreference", "not json"},
  };
  // The rows cover broken syntax, wrong member types and wrong outer shapes. 4294967296 is 2 to
  // the power of 32 and does not fit the 32-bit amount. One bad element, the 7 after a good shape,
  // discards the whole list.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " = " + c.text);
    // Without this, the broken text of an earlier row would still be stored and could produce the
    // error line expected here.
    prefs().DeleteAll();
    prefs().SetString(c.key, c.text);
    // The capture has to start before the data is built, because the texts are parsed during
    // construction.
    eng::ConsoleCapture capture;
    LoadedData data;
    EXPECT_TRUE(capture.Contains("does not parse")) << "no error line";
    EXPECT_EQ(data.GetCurCurrency(), (Currency{0, 0}));
    EXPECT_EQ(data.GetCurrentShape()->shapeId, 0);
    EXPECT_TRUE(data.GetUnlockShapeList()->empty());
    EXPECT_EQ(data.GetLocalPreference()->fxSound, 1.0);
    EXPECT_EQ(data.GetAdSwitch(), 1);  // read after the broken key: the start-up went on
  }
}

TEST_F(BaseGameDataTest, MissingMembersKeepTheRecordDefaults) {
  prefs().SetString("curCurrency", R"({"diamond":6})");
  prefs().SetString("localPreference", R"({"bgSound":0.25})");
  LoadedData data;
  EXPECT_EQ(data.GetCurCurrency(), (Currency{0, 6}));
  // A missing member reads as false or 0.0, unlike a missing key, which gives the first-start
  // values of true and 1.0. The stored text exists here, so those start values do not apply.
  EXPECT_FALSE(data.GetLocalPreference()->viberate);
  EXPECT_EQ(data.GetLocalPreference()->bgSound, 0.25);
  EXPECT_EQ(data.GetLocalPreference()->fxSound, 0.0);
}

TEST_F(BaseGameDataTest, TimeDataIsOneInstanceThatTouchesNoPreference) {
  // Reset at both ends, so no recorded times come in from another test or leak into the next.
  TimeData::ResetInstance();
  TimeData& first = TimeData::Instance();
  EXPECT_EQ(&first, &TimeData::Instance());
  // Building LoadedData would have written this key, so its absence shows that the time data does
  // not go through that loading.
  EXPECT_FALSE(prefs().HasKey("localPreference"));
  first.RecordBeginTime();
  // The interval follows engine time: one frame of 0.25 seconds gives exactly 250 ms without any
  // real waiting.
  engine->RunFrame(0.25);
  first.RecordOverTime();
  EXPECT_EQ(std::chrono::duration_cast<std::chrono::milliseconds>(first.GetIntervalTime()).count(), 250);
  TimeData::ResetInstance();
}

}  // namespace
}  // namespace Kel
