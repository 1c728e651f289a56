/*
 * Gives tests a disposable world: a temporary folder, small file and zip helpers, and a fixture
 * that runs one engine inside that folder. The fixture passes a path below the folder to the
 * engine as its persistent data path and names a package file that a test can create with MakeZip.
 * Log and PathHelper keep class-wide state, so it is reset on both sides of the engine's life.
 */
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>
#include <zip.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/log/Log.h"
#include "core/paths/PathHelper.h"
#include "engine/platform/Platform.h"
#include "engine/time/Engine.h"

namespace core_test {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder {
 public:
  // Process id and counter together keep parallel test processes and several folders in one
  // process apart. The first remove_all clears what an earlier process with the same id may have
  // left.
  TempFolder() {
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("toys-core-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    // The error_code overload does not report failures by throwing; an exception leaving a
    // destructor would end the program.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  // A copy would delete the same folder a second time, possibly while the other object still uses
  // it.
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  std::string operator/(const std::string& name) const { return (path_ / name).string(); }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

inline void WriteText(const std::string& file, const std::string& text) {
  std::filesystem::create_directories(std::filesystem::path(file).parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

inline std::string ReadText(const std::string& file) {
  // A missing file reads as empty text, just like an empty one.
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline std::vector<std::string> ReadLines(const std::string& file) {
  std::vector<std::string> lines;
  std::istringstream in(ReadText(file));
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// A package zip with the given entries (names as stored, "assets/...").
inline void MakeZip(const std::string& path, const std::map<std::string, std::string>& files) {
  int error = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  ASSERT_NE(archive, nullptr);
  for (const auto& [name, content] : files) {
    // The last argument 0 leaves the buffer with the caller. libzip reads it as late as zip_close,
    // so `files` has to stay unchanged until then.
    zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
    ASSERT_NE(source, nullptr);
    ASSERT_GE(zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8), 0);
  }
  ASSERT_EQ(zip_close(archive), 0);
}

// One engine over a temporary persistent folder and package, with the core services'
// class-wide state reset before and after.
class CoreServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Kel::Log::ResetForTests();
    Kel::PathHelper::ResetForTests();
    eng::Engine::Options options;
    options.persistentDataPath = folder.path() / "persistent";
    engine = std::make_unique<eng::Engine>(options);
    platform().SetPackagePath(package);
  }
  void TearDown() override {
    engine.reset();
    Kel::Log::ResetForTests();
    Kel::PathHelper::ResetForTests();
  }

  eng::Platform& platform() { return engine->platform(); }
  std::string persistent() { return platform().persistentDataPath(); }

  // Declared before `package`, whose initializer uses it, and before `engine`, so the folder is
  // deleted last.
  TempFolder folder;
  std::string package = folder / "toys.pkg";
  std::unique_ptr<eng::Engine> engine;
};

}  // namespace core_test
