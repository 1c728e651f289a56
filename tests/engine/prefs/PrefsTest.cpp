/*
 * Checks that Prefs keeps typed values across restarts, writes only when asked and only when
 * something changed, and never loses a damaged file. A restart is imitated by making a second
 * Prefs on the same path, since loading happens in the constructor. Damaged input is written to
 * disk before that, and the tests then look at the log, the copy set aside and the original path.
 * The tests at the end use a whole Engine to find out when it saves its preferences by itself.
 */
#include "engine/prefs/Prefs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>

#include "engine/console/Console.h"
#include "engine/time/Engine.h"
#include "tests/engine/platform/TestFolder.h"

namespace eng {
namespace {

using plat_test::TestFolder;

class PrefsTest : public ::testing::Test {
 protected:
  TestFolder folder;
  // Only the path is prepared, so a test starts without a preferences file unless it writes one.
  std::string file = folder / "prefs.json";
};

TEST_F(PrefsTest, ValuesSurviveARestartWithTheirTypes) {
  {
    // The inner scope destroys this object before the second one loads, so the values checked
    // below can come only from disk.
    Prefs prefs(file);
    prefs.SetInt("curLv", 12);
    prefs.SetInt("min", std::numeric_limits<int>::min());
    prefs.SetInt("max", std::numeric_limits<int>::max());
    // 0.1 has no exact binary form, and the check below compares exactly, so the written text must
    // carry enough digits to restore the same float.
    prefs.SetFloat("volume", 0.1f);
    // JSON numbers cannot express NaN or infinity, so these two need a representation of their own
    // in the file.
    prefs.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    prefs.SetFloat("inf", -std::numeric_limits<float>::infinity());
    // Non-ASCII text, quotes and a newline test the encoding and escaping of strings.
    prefs.SetString("name", "小熊 \"toy\"\n");
    prefs.SetString("empty", "");
    EXPECT_TRUE(prefs.hasUnsavedChanges());
    ASSERT_TRUE(prefs.Save());
    EXPECT_FALSE(prefs.hasUnsavedChanges());
  }
  Prefs prefs(file);
  EXPECT_EQ(prefs.GetInt("curLv"), 12);
  EXPECT_EQ(prefs.GetInt("min"), std::numeric_limits<int>::min());
  EXPECT_EQ(prefs.GetInt("max"), std::numeric_limits<int>::max());
  EXPECT_EQ(prefs.GetFloat("volume"), 0.1f);
  // NaN compares unequal to itself, so EXPECT_EQ would fail even on a correct value.
  EXPECT_TRUE(std::isnan(prefs.GetFloat("nan")));
  EXPECT_EQ(prefs.GetFloat("inf"), -std::numeric_limits<float>::infinity());
  EXPECT_EQ(prefs.GetString("name"), "小熊 \"toy\"\n");
  EXPECT_TRUE(prefs.HasKey("empty"));
  // The default differs from the stored text, which separates a key holding an empty string from a
  // missing key.
  EXPECT_EQ(prefs.GetString("empty", "default"), "");
  EXPECT_FALSE(prefs.hasUnsavedChanges());
  EXPECT_FALSE(std::filesystem::exists(file + ".tmp"));
}

TEST_F(PrefsTest, ReadingAsAnotherTypeAnswersTheDefault) {
  Prefs prefs(file);
  prefs.SetInt("i", 3);
  prefs.SetFloat("f", 2.5f);
  prefs.SetString("s", "7");

  // Nothing is converted between types: the integer 3 is not read as 3.0, and the text "7" is not
  // parsed as 7.
  EXPECT_EQ(prefs.GetFloat("i", -1.0f), -1.0f);
  EXPECT_EQ(prefs.GetString("i", "d"), "d");
  EXPECT_EQ(prefs.GetInt("f", -1), -1);
  EXPECT_EQ(prefs.GetInt("s", -1), -1);
  EXPECT_EQ(prefs.GetInt("missing", 42), 42);
  EXPECT_FALSE(prefs.HasKey("missing"));

  // Setting another type replaces the value, also across a restart.
  prefs.SetString("i", "now text");
  ASSERT_TRUE(prefs.Save());
  Prefs reloaded(file);
  // A key has one type at a time. If the save had left the old integer in its section, this would
  // read 3.
  EXPECT_EQ(reloaded.GetInt("i", -1), -1);
  EXPECT_EQ(reloaded.GetString("i"), "now text");
  EXPECT_EQ(reloaded.GetFloat("f"), 2.5f);
}

TEST_F(PrefsTest, NothingIsWrittenWithoutSave) {
  {
    Prefs prefs(file);
    prefs.SetInt("a", 1);
  }
  // The object is gone by now, so its destructor must not save either.
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_FALSE(Prefs(file).HasKey("a"));
}

TEST_F(PrefsTest, DeletionsPersistAfterSave) {
  {
    Prefs prefs(file);
    prefs.SetInt("keep", 1);
    prefs.SetInt("drop", 2);
    // Saving first puts "drop" on disk, so the later check proves a removal and not just a value
    // that was never written.
    ASSERT_TRUE(prefs.Save());
    prefs.DeleteKey("drop");
    EXPECT_TRUE(prefs.hasUnsavedChanges());
    ASSERT_TRUE(prefs.Save());
  }
  Prefs prefs(file);
  EXPECT_TRUE(prefs.HasKey("keep"));
  EXPECT_FALSE(prefs.HasKey("drop"));
  prefs.DeleteAll();
  ASSERT_TRUE(prefs.Save());
  EXPECT_FALSE(Prefs(file).HasKey("keep"));
}

// One damaged byte must not cost the player everything: the file goes aside, whole, and
// nothing writes over it, not even the next save.
TEST_F(PrefsTest, CorruptFileIsMovedAsideAndNeverWrittenOver) {
  // The third case is complete JSON followed by one extra character, so a parser that stops at the
  // closing brace would wrongly accept it. The last is well-formed but not an object.
  const std::string cases[] = {
      "",                                   // empty
      R"({"int": {"curLv": 3}, "string": )",  // truncated
      R"({"int": {"curLv": 3}, "string": {"name": "a"}}x)",  // one stray byte
      "not json at all",
      R"([1, 2, 3])",  // valid JSON, wrong shape
  };
  for (const std::string& content : cases) {
    SCOPED_TRACE(content);
    TestFolder::WriteText(file, content);
    ConsoleCapture capture;
    Prefs prefs(file);
    EXPECT_EQ(capture.Count(LogType::Error), 1);
    EXPECT_TRUE(capture.Contains(file));
    // Two of the cases contain a legible "curLv", yet nothing is salvaged from a file that does
    // not parse.
    EXPECT_FALSE(prefs.HasKey("curLv"));
    ASSERT_EQ(prefs.damagedCopyPath(), file + ".damaged");
    EXPECT_EQ(TestFolder::ReadText(file + ".damaged"), content);
    // The original path is free again: the file was moved and not copied, so the save below starts
    // a new one.
    EXPECT_FALSE(std::filesystem::exists(file));

    prefs.SetInt("curLv", 4);
    ASSERT_TRUE(prefs.Save());
    EXPECT_EQ(Prefs(file).GetInt("curLv"), 4);
    EXPECT_EQ(TestFolder::ReadText(file + ".damaged"), content) << "the damaged copy is never written over";
    // Without this the next case would find the name taken and get ".damaged.2" instead.
    std::filesystem::remove(file + ".damaged");
  }
}

TEST_F(PrefsTest, ASecondDamagedFileDoesNotReplaceTheFirst) {
  TestFolder::WriteText(file, "first {");
  { Prefs prefs(file); }
  TestFolder::WriteText(file, "second {");
  ConsoleCapture capture;
  Prefs prefs(file);
  // The first copy has no number, and the count starts at 2 when that name is taken.
  EXPECT_EQ(prefs.damagedCopyPath(), file + ".damaged.2");
  EXPECT_EQ(TestFolder::ReadText(file + ".damaged"), "first {");
  EXPECT_EQ(TestFolder::ReadText(file + ".damaged.2"), "second {");
}

TEST_F(PrefsTest, NothingIsWrittenWhenNothingChanged) {
  // Hand-written layout, so any rewrite by us would show.
  const std::string text = R"({"int":{"curLv":3},"float":{"v":0.5},"string":{"s":"x"}})";
  TestFolder::WriteText(file, text);
  Prefs prefs(file);
  // Setting a key to the value it already has, or deleting one that is absent, does not count as a
  // change.
  prefs.SetInt("curLv", 3);
  prefs.SetFloat("v", 0.5f);
  prefs.SetString("s", "x");
  prefs.DeleteKey("missing");
  EXPECT_FALSE(prefs.hasUnsavedChanges());
  // Having nothing to write counts as success.
  EXPECT_TRUE(prefs.Save());
  EXPECT_EQ(TestFolder::ReadText(file), text);
  // A real change, which shows that the unchanged file above was no accident of Save doing nothing
  // at all.
  prefs.SetFloat("v", -0.5f);
  EXPECT_TRUE(prefs.hasUnsavedChanges());
  ASSERT_TRUE(prefs.Save());
  EXPECT_NE(TestFolder::ReadText(file), text);
  EXPECT_TRUE(prefs.damagedCopyPath().empty());
}

TEST_F(PrefsTest, DamagedEntriesAreSkippedAndTheRestKept) {
  TestFolder::WriteText(file, R"({
    "int": {"goodInt": 5, "text": "x", "real": 1.5, "huge": 5000000000, "negative": -7},
    "float": {"goodFloat": 1.25, "whole": 2, "text": "x"},
    "string": {"goodString": "s", "number": 3},
    "unknownSection": {"a": 1}
  })");
  ConsoleCapture capture;
  Prefs prefs(file);
  EXPECT_EQ(prefs.GetInt("goodInt"), 5);
  EXPECT_EQ(prefs.GetInt("negative"), -7);
  EXPECT_EQ(prefs.GetFloat("goodFloat"), 1.25f);
  // A whole number is accepted as a float, whereas 1.5 is not accepted as an integer.
  EXPECT_EQ(prefs.GetFloat("whole"), 2.0f);
  EXPECT_EQ(prefs.GetString("goodString"), "s");
  for (const char* key : {"text", "real", "huge", "number"}) EXPECT_FALSE(prefs.HasKey(key)) << key;
  // Three bad integers ("text", "real" and "huge", which exceeds 2147483647), one bad float and
  // one bad string make five. The unknown section adds no error.
  EXPECT_EQ(capture.Count(LogType::Error), 5);
  EXPECT_TRUE(capture.Contains("\"huge\""));
  // The unreadable entries survive in a copy, since the next save leaves them out.
  ASSERT_EQ(prefs.damagedCopyPath(), file + ".damaged");
  EXPECT_NE(TestFolder::ReadText(file + ".damaged").find("5000000000"), std::string::npos);
}

TEST_F(PrefsTest, SaveFailureIsReportedAndChangesKept) {
  // A file cannot replace a directory of the same name, so the save has to fail at this path.
  std::filesystem::create_directories(file);  // a folder where the file should be
  ConsoleCapture capture;
  Prefs prefs(file);
  prefs.SetInt("a", 1);
  EXPECT_FALSE(prefs.Save());
  EXPECT_TRUE(prefs.hasUnsavedChanges());
  EXPECT_EQ(prefs.GetInt("a"), 1);
  EXPECT_TRUE(capture.Contains(file));
  // The blocking directory itself is the only entry allowed in the folder.
  for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
    EXPECT_EQ(entry.path().string(), file) << "a failed save leaves no temporary behind";
  // The engine's per-frame save does not retry (and log) until something changes again.
  capture.Clear();
  prefs.SaveIfChanged();
  EXPECT_EQ(capture.Count(LogType::Error), 0);
  // A value different from the current 1 counts as a new change, so one more attempt is made and
  // fails with one more error.
  prefs.SetInt("a", 2);
  prefs.SaveIfChanged();
  EXPECT_EQ(capture.Count(LogType::Error), 1);
}

TEST_F(PrefsTest, SaveCreatesTheFolder) {
  // Neither a nor a/b exists yet, so more than one level has to be created.
  const std::string nested = folder / "a/b/prefs.json";
  Prefs prefs(nested);
  prefs.SetInt("a", 1);
  ASSERT_TRUE(prefs.Save());
  EXPECT_EQ(Prefs(nested).GetInt("a"), 1);
}

}  // namespace
}  // namespace eng

namespace eng {
namespace {

// A game that is killed (the usual end on a phone) has on disk whatever it changed up to the
// end of the last frame, or up to the moment it was paused or lost focus.
TEST(EnginePrefsTest, ChangesReachTheDiskAtFrameEndPauseFocusLossAndQuit) {
  // A lambda without captures converts to this plain function pointer, so the engine is passed in
  // as an argument.
  struct Case {
    const char* name;
    void (*trigger)(Engine&);
  };
  const Case cases[] = {
      {"frame end", [](Engine& e) { e.RunFrame(0.02); }},
      {"pause", [](Engine& e) { e.SendApplicationPause(true); }},
      {"focus loss", [](Engine& e) { e.SendApplicationFocus(false); }},
      {"quit", [](Engine& e) { e.SendApplicationQuit(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    plat_test::TestFolder folder;
    // The engine keeps its preferences in prefs.json inside the folder given here.
    Engine engine(Engine::Options{nullptr, folder.path()});
    const std::string file = folder / "prefs.json";
    engine.prefs().SetInt("money", 120);
    EXPECT_FALSE(std::filesystem::exists(file));
    c.trigger(engine);
    // Read by a separate Prefs while the engine is still alive, so the value must have been
    // written by the trigger and not on destruction.
    EXPECT_EQ(Prefs(file).GetInt("money"), 120);
    EXPECT_FALSE(engine.prefs().hasUnsavedChanges());
  }
}

TEST(EnginePrefsTest, AFrameWithoutChangesWritesNothing) {
  plat_test::TestFolder folder;
  const std::string file = folder / "prefs.json";
  // The spacing is hand-written, so a rewrite with the same values would most likely still alter
  // the text compared at the end.
  plat_test::TestFolder::WriteText(file, R"({"int": {"money": 5}})");
  {
    Engine engine(Engine::Options{nullptr, folder.path()});
    EXPECT_EQ(engine.prefs().GetInt("money"), 5);
    engine.RunFrames(3, 0.02);
    engine.SendApplicationPause(true);
    engine.SendApplicationQuit();
  }
  // Checked after the engine is destroyed, so its shutdown is covered too.
  EXPECT_EQ(plat_test::TestFolder::ReadText(file), R"({"int": {"money": 5}})");
}

}  // namespace
}  // namespace eng
