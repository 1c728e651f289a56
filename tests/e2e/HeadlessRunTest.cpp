#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

struct RunResult {
  int exitCode;
  std::string output;
};

RunResult RunToys(const std::string& args) {
  const std::string command = std::string("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ") + TOYS_BINARY_DIR +
                              "/app/toys " + args + " 2>&1";
  RunResult result{-1, {}};
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return result;
  char buffer[4096];
  while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) result.output.append(buffer, n);
  int status = pclose(pipe);
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

class HeadlessRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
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
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.output.find("usage"), std::string::npos) << run.output;
}

}  // namespace
