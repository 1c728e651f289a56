#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>

namespace e2e {

// A test whose runs write below a fresh folder of their own, toys-<prefix>-<pid>-<test> in
// the temporary folder; it is removed afterwards unless TOYS_KEEP is set.
class FolderTest : public ::testing::Test {
 protected:
  explicit FolderTest(std::string prefix) : prefix_(std::move(prefix)) {}

  void SetUp() override {
    folder = std::filesystem::temp_directory_path() /
             ("toys-" + prefix_ + "-" + std::to_string(::getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
  }
  void TearDown() override {
    if (!std::getenv("TOYS_KEEP")) std::filesystem::remove_all(folder);
  }

  std::filesystem::path folder;

 private:
  std::string prefix_;
};

}  // namespace e2e
