/*
 * Checks the config cache and the load recorder, which both keep class-wide state that their
 * fixtures clear around each test. Small table classes stand for the ways a load can end: a table,
 * a null table, a failure, or no loader at all. The tests ask the cache for them and use the load
 * counter, the held keys and the captured console to tell a cached answer from a new load.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/config/ConfigPool.h"
#include "core/config/ResLoadRecorder.h"
#include "engine/console/Console.h"
#include "tests/core/data/DataTestSupport.h"

namespace Kel {
namespace {

// Table classes whose loads are counted.
struct Loads {
  // Shared by the counting tables below and zeroed in SetUp. A test that reads it must therefore
  // ask only for tables whose loads it means to count.
  static inline int count = 0;
  static inline bool fail = false;
};

class ItemConfig : public IConfig {
 public:
  static constexpr const char* kTypeName = "ItemConfig";
  static std::shared_ptr<ItemConfig> Deserialize() {
    ++Loads::count;
    return std::make_shared<ItemConfig>();
  }
};

class Func_SwitchConfig : public IConfig {
 public:
  static constexpr const char* kTypeName = "Func_SwitchConfig";
  static std::shared_ptr<Func_SwitchConfig> Deserialize() { return std::make_shared<Func_SwitchConfig>(); }
};

class NothingConfig : public IConfig {
 public:
  static constexpr const char* kTypeName = "NothingConfig";
  // A load that works but yields no table, as opposed to one that fails; the cache has to remember
  // this null.
  static std::shared_ptr<NothingConfig> Deserialize() {
    ++Loads::count;
    return nullptr;
  }
};

class FlakyConfig : public IConfig {
 public:
  static constexpr const char* kTypeName = "FlakyConfig";
  // The optional keeps two outcomes apart: an empty optional means the load failed, while a null
  // pointer inside it would be a valid result.
  static std::optional<std::shared_ptr<FlakyConfig>> Deserialize() {
    ++Loads::count;
    if (Loads::fail) return std::nullopt;
    return std::make_shared<FlakyConfig>();
  }
};

class PlainConfig : public IConfig {  // no Deserialize
 public:
  static constexpr const char* kTypeName = "PlainConfig";
};

class Short : public IConfig {
 public:
  // The key is formed from this name and not from the C++ class name. Its four characters are
  // fewer than the six that are cut off.
  static constexpr const char* kTypeName = "Tiny";
  static std::shared_ptr<Short> Deserialize() { return std::make_shared<Short>(); }
};

// Another class that claims the item table's key.
class OtherItemConfig : public IConfig {
 public:
  // The same name gives the same key "item", although the C++ type is unrelated to ItemConfig.
  static constexpr const char* kTypeName = "ItemConfig";
  static std::shared_ptr<OtherItemConfig> Deserialize() { return std::make_shared<OtherItemConfig>(); }
};

class ConfigPoolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ConfigPool::ClearCache();
    Loads::count = 0;
    Loads::fail = false;
  }
  void TearDown() override { ConfigPool::ClearCache(); }
};

TEST_F(ConfigPoolTest, KeysFromClassNames) {
  struct Case {
    const char* name;
    const char* key;
  } cases[] = {
      {"LevelConfig", "level"},          {"ItemConfig", "item"},
      {"GlobalConfig", "global"},        {"LoginConfig", "login"},
      {"FuncSwitchConfig", "funcswitch"}, {"Func_SwitchConfig", "func_switch"},
      {"I18nConfig", "i18n"},             {"Config", ""},
      {"LevelCfgXYZ", "level"},  // the ending is cut unseen
  };
  // The last six characters are dropped and the rest is lowercased, whatever the ending says:
  // "LevelCfgXYZ" has eleven characters, leaving "Level" and then "level". A name of exactly six
  // gives an empty key, which is still a key; a shorter one gives none.
  for (const Case& c : cases) EXPECT_EQ(ConfigPool::KeyOf(c.name), c.key) << c.name;
  EXPECT_FALSE(ConfigPool::KeyOf("Tiny").has_value());
}

TEST_F(ConfigPoolTest, LoadsOncePerRunUntilCleared) {
  auto first = ConfigPool::Get<ItemConfig>();
  auto second = ConfigPool::Get<ItemConfig>();
  EXPECT_EQ(first, second);
  EXPECT_EQ(Loads::count, 1);
  EXPECT_TRUE(ConfigPool::Contains("item"));

  ConfigPool::ClearCache();
  auto third = ConfigPool::Get<ItemConfig>();
  // The first table is still held here, so the new one cannot reuse its address and the pointers
  // are sure to differ.
  EXPECT_NE(third, first);
  EXPECT_EQ(Loads::count, 2);

  EXPECT_TRUE(ConfigPool::Get<Func_SwitchConfig>());
  EXPECT_TRUE(ConfigPool::Contains("func_switch"));
}

TEST_F(ConfigPoolTest, ANullTableIsCachedAsNull) {
  EXPECT_EQ(ConfigPool::Get<NothingConfig>(), nullptr);
  EXPECT_EQ(ConfigPool::Get<NothingConfig>(), nullptr);
  // The second request did not load again, so the stored null counts as a hit.
  EXPECT_EQ(Loads::count, 1);
  ConfigPool::ClearCache();
  ConfigPool::Get<NothingConfig>();
  EXPECT_EQ(Loads::count, 2);
}

TEST_F(ConfigPoolTest, AFailedLoadIsTriedAgain) {
  Loads::fail = true;
  EXPECT_EQ(ConfigPool::Get<FlakyConfig>(), nullptr);
  // A failed load leaves no entry behind, which is what lets the next request try again.
  EXPECT_FALSE(ConfigPool::Contains("flaky"));
  Loads::fail = false;
  EXPECT_NE(ConfigPool::Get<FlakyConfig>(), nullptr);
  EXPECT_NE(ConfigPool::Get<FlakyConfig>(), nullptr);
  // Three requests make two loads: the failed one and the good one, whose result answers the last
  // request.
  EXPECT_EQ(Loads::count, 2);
}

TEST_F(ConfigPoolTest, ClassesThatCannotFormAKeyOrLoadGetNothing) {
  eng::ConsoleCapture capture;
  EXPECT_EQ(ConfigPool::Get<Short>(), nullptr);
  EXPECT_TRUE(capture.Contains("too short"));
  EXPECT_EQ(ConfigPool::Get<PlainConfig>(), nullptr);
  EXPECT_FALSE(ConfigPool::Contains("plain"));
}

TEST_F(ConfigPoolTest, AKeyHeldByAnotherClassAnswersNull) {
  // Whoever loads first holds the key, so the item table has to come before the other class.
  ConfigPool::Get<ItemConfig>();
  eng::ConsoleCapture capture;
  EXPECT_EQ(ConfigPool::Get<OtherItemConfig>(), nullptr);
  EXPECT_TRUE(capture.Contains("is not a ItemConfig"));
}

class ResLoadRecorderTest : public ::testing::Test {
 protected:
  void SetUp() override { ResLoadRecorder::Reset(); }
  void TearDown() override { ResLoadRecorder::Reset(); }
  // Binary mode keeps line endings as written, so the comparison covers the exact bytes.
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  data_test::ScratchFolder folder{"recorder"};
};

TEST_F(ResLoadRecorderTest, RecordsEachNameOnceWhileOn) {
  const std::string file = folder / "res.txt";
  // While recording is off the call still answers true: false is for a write that failed, not for
  // one that was skipped.
  EXPECT_TRUE(ResLoadRecorder::AppendLineToFile(file, "a"));
  EXPECT_FALSE(std::filesystem::exists(file));  // off: nothing, not even the file

  ResLoadRecorder::SetRecordToggle(true);
  ResLoadRecorder::AppendLineToFile(file, "a");
  ResLoadRecorder::AppendLineToFile(file, "b");
  ResLoadRecorder::AppendLineToFile(file, "a");
  EXPECT_EQ(Read(file), "a\nb\n");

  // Truncating the file does not clear the set of names already seen; only Reset in the fixture
  // starts that anew.
  ResLoadRecorder::ClearFileCtx(file);
  ResLoadRecorder::AppendLineToFile(file, "a");  // seen before the truncation: not again
  ResLoadRecorder::AppendLineToFile(file, "c");
  EXPECT_EQ(Read(file), "c\n");

  eng::ConsoleCapture capture;
  // The parent folders do not exist and are not created, so the write fails, is logged and answers
  // false.
  EXPECT_FALSE(ResLoadRecorder::AppendLineToFile(folder / "missing/dir/res.txt", "d"));
  EXPECT_TRUE(capture.Contains("ResLoadRecorder"));
}

}  // namespace
}  // namespace Kel
