/*
 * Runs the real program as a child process and judges it from outside, by its exit code, its
 * printed output and the files left in its data folder. The tests cover a plain run, a bad command
 * line, unusable packages or data folders, and the clearing of half-written files at start. Each
 * test gets a data folder of its own, which TearDown removes with all that the run wrote.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/e2e/RunToys.h"

namespace {

using e2e::RunResult;
using e2e::RunToys;

class HeadlessRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name is part of the path, so tests of this fixture do not share a folder.
    data = std::filesystem::temp_directory_path() /
           ("toys-e2e-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(data);
  }
  void TearDown() override { std::filesystem::remove_all(data); }
  std::filesystem::path data;
};

TEST_F(HeadlessRunTest, RunsTheGivenFramesWithoutADisplayAndExitsCleanly) {
  RunResult run = RunToys("--frames 30 --data " + data.string());
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("30 frames done"), std::string::npos) << run.output;
}

TEST_F(HeadlessRunTest, RefusesABadCommandLine) {
  RunResult run = RunToys("--frames many");
  // Exit code 2 marks a command line that cannot be parsed; a package or data folder that cannot
  // be used gives 1.
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.output.find("usage"), std::string::npos) << run.output;
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  // Creates the parents first, so a name such as "res/pack.bundle" works in a fresh data folder.
  std::filesystem::create_directories(path.parent_path());
  std::FILE* f = std::fopen(path.c_str(), "wb");
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
}

std::string ReadFile(const std::filesystem::path& path) {
  std::string bytes;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  // A file that cannot be opened reads as empty, so callers that must tell the two apart check the
  // size or the expected content.
  if (!f) return bytes;
  char buffer[65536];
  while (size_t n = std::fread(buffer, 1, sizeof buffer, f)) bytes.append(buffer, n);
  std::fclose(f);
  return bytes;
}

// A package or data folder that cannot serve is said plainly, and the run fails.
TEST_F(HeadlessRunTest, ABadPackageOrDataFolderEndsTheRunWithAReason) {
  const std::string package = ReadFile(TOYS_PACKAGE_PATH);
  // Stops here if the package could not be read; otherwise cut.zip would be an empty file and not
  // a truncated archive.
  ASSERT_GT(package.size(), 1000u);
  // A zip keeps its central directory at the end, so the first half alone has lost the index a
  // reader needs.
  WriteFile(data / "cut.zip", package.substr(0, package.size() / 2));
  WriteFile(data / "text.zip", "this is not an archive");
  // A regular file used as a parent: no folder can be created at plain-file/sub.
  WriteFile(data / "plain-file", "x");
  struct Case {
    std::string args;
    std::string says;
  };
  const std::string folder = " --data " + (data / "run").string();
  const Case cases[] = {
      {"--package " + (data / "missing.zip").string() + folder, "does not exist"},
      {"--package " + (data / "cut.zip").string() + folder, "not a readable zip archive"},
      {"--package " + (data / "text.zip").string() + folder, "not a readable zip archive"},
      {"--package " + std::string(TOYS_PACKAGE_PATH) + " --data " + (data / "plain-file/sub").string(),
       "data folder"},
  };
  for (const Case& c : cases) {
    RunResult run = RunToys("--frames 1 " + c.args);
    EXPECT_EQ(run.exitCode, 1) << c.args << "\n" << run.output;
    EXPECT_NE(run.output.find(c.says), std::string::npos) << c.args << "\n" << run.output;
  }
  // Uses the same data folder as the three package cases, so their failures must come from the
  // package and must not spoil a later run.
  RunResult good = RunToys("--frames 1 --package " + std::string(TOYS_PACKAGE_PATH) + folder);
  EXPECT_EQ(good.exitCode, 0) << good.output;
}

TEST_F(HeadlessRunTest, LeftoversOfInterruptedWritesAreClearedAtStart) {
  // Each name ends in a different suffix of an unfinished write, and they lie at the top and in
  // two subfolders, so the clearing has to reach below the data folder itself.
  const char* leftovers[] = {"prefs.json.tmp4", "res/pack.bundle.unzipping", "Settings/config.db.copying"};
  for (const char* name : leftovers) WriteFile(data / name, "half");
  WriteFile(data / "res/pack.bundle", "whole");
  // A partial download is no leftover: it must survive the start, unlike the three above.
  WriteFile(data / "res/big.bundle.download", "resumable");
  RunResult run = RunToys("--frames 1 --data " + data.string());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  for (const char* name : leftovers) EXPECT_FALSE(std::filesystem::exists(data / name)) << name;
  // Compares the content, since removing pack.bundle.unzipping must leave the finished file beside
  // it untouched.
  EXPECT_EQ(ReadFile(data / "res/pack.bundle"), "whole");
  EXPECT_TRUE(std::filesystem::exists(data / "res/big.bundle.download"));
}

}  // namespace
