/*
 * Tests replacing files as a whole by way of a temporary, using a separate TestFolder in each
 * test. Write does the job in one call, while TemporaryFor and Commit split it for content that is
 * streamed out first. ClearStale removes leftovers recognised by their names.
 */
#include "engine/platform/AtomicFile.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/engine/platform/TestFolder.h"

namespace eng {
namespace {

namespace fs = std::filesystem;
using plat_test::TestFolder;

TEST(AtomicFileTest, WriteReplacesWholeAndLeavesNoTemporary) {
  TestFolder folder;
  const std::string file = folder / "save.json";
  // The old text is longer on purpose: overwriting it in place without truncating would leave its
  // tail behind "new".
  TestFolder::WriteText(file, "old contents, longer than the new");
  std::string error;
  ASSERT_TRUE(AtomicFile::Write(file, std::string_view("new"), &error)) << error;
  EXPECT_EQ(TestFolder::ReadText(file), "new");
  int entries = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(folder.path())) ++entries;
  // A temporary left beside the target would make this 2.
  EXPECT_EQ(entries, 1);
}

TEST(AtomicFileTest, FailuresKeepTheOldFileAndSayWhy) {
  TestFolder folder;
  std::string error;
  // The parent folder does not exist, and Write reports that instead of creating it.
  EXPECT_FALSE(AtomicFile::Write(folder / "missing/save.json", std::string_view("x"), &error));
  EXPECT_NE(error.find("missing"), std::string::npos);

  // A folder in the target's place cannot be replaced; the temporary goes.
  fs::create_directories(folder / "taken");
  const std::string temporary = folder / "part";
  TestFolder::WriteText(temporary, "bytes");
  EXPECT_FALSE(AtomicFile::Commit(temporary, folder / "taken", &error));
  EXPECT_FALSE(fs::exists(temporary));
  EXPECT_TRUE(fs::is_directory(folder / "taken"));
}

TEST(AtomicFileTest, CommitMovesAStreamedTemporaryIntoPlace) {
  TestFolder folder;
  const std::string temporary = AtomicFile::TemporaryFor(folder / "a.bin").string();
  TestFolder::WriteText(temporary, "streamed");
  // The error argument may be left out.
  ASSERT_TRUE(AtomicFile::Commit(temporary, folder / "a.bin"));
  EXPECT_EQ(TestFolder::ReadText(folder / "a.bin"), "streamed");
  EXPECT_FALSE(fs::exists(temporary));
}

TEST(AtomicFileTest, ClearStaleRemovesOnlyTheKnownLeftovers) {
  TestFolder folder;
  fs::create_directories(folder / "res/sub");
  const char* stale[] = {"prefs.json.tmp",       "prefs.json.tmp17", "res/a.bundle.unzipping", "res/sub/config.db.copying",
                         "res/x.tmp3",           "save.json.tmp-4242-7"};
  // These come close to the patterns but must survive: a suffix with no name before it, text after
  // the suffix, or numbers that are absent or wrongly joined, as in "a.tmp-" and "c.tmp1-2".
  const char* kept[] = {"prefs.json", "res/big.bundle.download", "res/tmp", "res/.tmp", "res/a.tmpx",
                        "res/notes.tmp.txt", "prefs.json.damaged", "res/.unzipping", "a.tmp-", "b.tmp-1--2",
                        "c.tmp1-2"};
  for (const char* name : stale) TestFolder::WriteText(folder / name, "x");
  for (const char* name : kept) TestFolder::WriteText(folder / name, "x");
  // The result counts removed files, including those in subfolders; a folder that does not exist
  // gives 0.
  EXPECT_EQ(AtomicFile::ClearStale(folder.path()), 6);
  for (const char* name : stale) EXPECT_FALSE(fs::exists(folder / name)) << name;
  for (const char* name : kept) EXPECT_TRUE(fs::exists(folder / name)) << name;
  EXPECT_EQ(AtomicFile::ClearStale(folder / "absent"), 0);
}

}  // namespace
}  // namespace eng
