/*
 * Runs file jobs end to end: a pool worker moves or deletes a file, and the finish callback comes
 * back on the main thread through the Runloop. Run drives a job in a fixed order: start it, wait
 * until the pool is idle, then run one frame, since the callback fires in that frame and not
 * before. The tests then compare the disk and the reported error with what the state and ignore
 * arguments ask for. The run loop is static state, so the fixture resets it before and after each
 * test.
 */
#include "core/runloop/FileCoper.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/runloop/Runloop.h"
#include "engine/console/Console.h"
#include "engine/threads/ThreadPool.h"
#include "tests/core/CoreServicesFixture.h"

namespace Kel {
namespace {

namespace fs = std::filesystem;
using core_test::ReadText;
using core_test::WriteText;
using FileHelper::FileCoper;

class FileCoperTest : public core_test::CoreServicesTest {
 protected:
  void SetUp() override {
    CoreServicesTest::SetUp();
    Runloop::ResetForTests();
    Runloop::Instance();
  }
  // Destroying a run loop leaves a static destroyed mark that makes later adds vanish, so the
  // reset has to come after the base teardown.
  void TearDown() override {
    CoreServicesTest::TearDown();
    Runloop::ResetForTests();
  }

  struct Finish {
    int calls = 0;
    std::shared_ptr<Error> error;
  };
  // Starts a job, lets the worker finish and runs the frame that reports it.
  Finish Run(const std::string& raw, const std::string& dest, int state, const std::string& ignore = "") {
    // The callback captures finish and coper by reference. That holds because the frame below runs
    // it before Run returns.
    Finish finish;
    auto coper = FileCoper::Create(raw, dest, state);
    coper->Start(ignore, [&](FileCoper& c, const std::shared_ptr<Error>& error) {
      EXPECT_EQ(&c, coper.get());
      ++finish.calls;
      finish.error = error;
    });
    engine->threadPool().WaitIdle();
    EXPECT_EQ(finish.calls, 0);  // finishes are handed to the main thread
    engine->RunFrame(0.02);
    return finish;
  }
  std::string src = folder / "download/file.qv";
  std::string dest = folder / "data/bundles/file.qv";
};

// States 1 and 0 both move. The second pass overwrites the "new" left by the first with "newer".
TEST_F(FileCoperTest, MoveReplacesTheDestinationAndMakesItsFolder) {
  WriteText(src, "new");
  const Finish f = Run(src, dest, 1);
  EXPECT_EQ(f.calls, 1);
  EXPECT_EQ(f.error, nullptr);
  EXPECT_EQ(ReadText(dest), "new");
  EXPECT_FALSE(fs::exists(src));

  WriteText(src, "newer");
  EXPECT_EQ(Run(src, dest, 0).error, nullptr);
  EXPECT_EQ(ReadText(dest), "newer");
}

// The job must notice the missing source before it clears the destination; otherwise both copies
// would be gone.
TEST_F(FileCoperTest, AMissingSourceReportsAnErrorAndKeepsTheLocalFile) {
  WriteText(dest, "good local copy");
  const Finish f = Run(src, dest, 0);
  EXPECT_EQ(f.calls, 1);
  ASSERT_NE(f.error, nullptr);
  EXPECT_EQ(f.error->Code(), -1);
  EXPECT_EQ(f.error->Description(), src + " is not exist!");
  EXPECT_EQ(ReadText(dest), "good local copy");
}

TEST_F(FileCoperTest, StatesAndIgnoreEntries) {
  struct Case {
    const char* name;
    int state;
    std::string ignore;
    bool srcAfter;
    // Empty means that the destination must not exist after the job.
    std::optional<std::string> destAfter;
  };
  const std::vector<Case> cases = {
      {"delete job removes the destination", -1, "", true, std::nullopt},
      {"other negative state deletes the source", -2, "", false, "old"},
      {"ignored name stays in place", 0, "file", true, "old"},
      {"ignore entry of the whole name", 1, "file.qv", true, "old"},
      {"non-matching ignore entry", 0, "meta.json", false, "src"},
  };
  for (const Case& c : cases) {
    // Both files are written again for each row, because the row before may have moved or deleted
    // them.
    WriteText(src, "src");
    WriteText(dest, "old");
    const Finish f = Run(src, dest, c.state, c.ignore);
    EXPECT_EQ(f.calls, 1) << c.name;
    EXPECT_EQ(f.error, nullptr) << c.name;
    EXPECT_EQ(fs::exists(src), c.srcAfter) << c.name;
    if (c.destAfter)
      EXPECT_EQ(ReadText(dest), *c.destAfter) << c.name;
    else
      EXPECT_FALSE(fs::exists(dest)) << c.name;
  }
}

// "meta.json.tmp" starts with "meta.json", so it is skipped. A skip counts as success: one
// callback, no error, nothing moved.
TEST_F(FileCoperTest, TheUpdatesManifestIsIgnoredByItsNamePrefix) {
  const std::string meta = folder / "download/meta.json.tmp";
  WriteText(meta, "{}");
  const Finish f = Run(meta, folder / "data/meta.json", 0, "meta.json");
  EXPECT_EQ(f.calls, 1);
  EXPECT_EQ(f.error, nullptr);
  EXPECT_TRUE(fs::exists(meta));
  EXPECT_FALSE(fs::exists(folder / "data/meta.json"));
}

TEST_F(FileCoperTest, AFailedMoveIsWarnedAndReported) {
  WriteText(src, "src");
  // Writing a file below dest turns dest into a non-empty folder, which a file cannot replace.
  WriteText(dest + "/occupied.txt", "a folder sits where the file should go");
  eng::ConsoleCapture capture;
  const Finish f = Run(src, dest, 0);
  EXPECT_EQ(f.calls, 1);
  ASSERT_NE(f.error, nullptr);
  EXPECT_EQ(f.error->Code(), -1);
  EXPECT_TRUE(capture.Contains("MoveFileError: "));
  EXPECT_TRUE(fs::exists(src));
}

TEST_F(FileCoperTest, AJobStartedBeforeAnyRunloopExistsStillReportsItsFinish) {
  // SetUp has already made a run loop, so it is dropped here to let Start begin without one.
  Runloop::ResetForTests();
  WriteText(src, "new");
  EXPECT_EQ(Run(src, dest, 1).calls, 1);
  EXPECT_EQ(ReadText(dest), "new");
}

}  // namespace
}  // namespace Kel
