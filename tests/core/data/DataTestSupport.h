/*
 * Gives data tests a disposable folder, a recorder for game-bus payloads and a fixture that runs
 * an engine on such a folder. The log and the game bus are static, so the fixture resets them
 * before and after each test to keep one test's listeners out of the next.
 */
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <any>
#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/events/GameCtxEvtManager.h"
#include "core/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/time/Engine.h"

namespace data_test {

// A folder under the system's temporary folder, removed with its content.
class ScratchFolder {
 public:
  explicit ScratchFolder(const std::string& tag = "data") {
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("toys-" + tag + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // Process ids are reused, so a folder of this name may remain from an earlier run that did not
    // clean up.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~ScratchFolder() {
    std::error_code ec;
    // The error_code overload does not throw on a file-system failure, which in a destructor would
    // end the process.
    std::filesystem::remove_all(path_, ec);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::string operator/(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

// Records the payloads published under one name on the game-context bus.
class GameEventProbe {
 public:
  explicit GameEventProbe(std::string name) : name_(std::move(name)) {
    // The callback captures this, so the probe must not be copied, and it is kept because removal
    // needs the same function object.
    callback_ = Kel::ObjEvtCallback([this](const std::any& payload) { payloads.push_back(payload); });
    Kel::GameCtxEvtManager::AddEvtListener(name_, callback_);
  }
  ~GameEventProbe() { Kel::GameCtxEvtManager::RemoveEvtListener(name_, callback_); }
  GameEventProbe(const GameEventProbe&) = delete;
  GameEventProbe& operator=(const GameEventProbe&) = delete;

  std::vector<std::any> payloads;

 private:
  std::string name_;
  Kel::ObjEvtCallback callback_;
};

// An engine over a scratch persistent folder, with the log and the game bus reset.
class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Kel::Log::ResetForTests();
    Kel::GameCtxEvtManager::ResetForTests();
    eng::Engine::Options options;
    options.persistentDataPath = folder.path() / "persistent";
    engine = std::make_unique<eng::Engine>(options);
  }
  void TearDown() override {
    engine.reset();
    Kel::GameCtxEvtManager::ResetForTests();
    Kel::Log::ResetForTests();
  }
  eng::Prefs& prefs() { return engine->prefs(); }

  // Declared before the engine, so it is destroyed after it.
  ScratchFolder folder;
  std::unique_ptr<eng::Engine> engine;
};

}  // namespace data_test
