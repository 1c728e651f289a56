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
