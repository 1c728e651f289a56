/*
 * Holds what outlives a single fuzz input: one lazily made engine and a folder path per process.
 * FreshScratch and the engine's data use sibling folders under ScratchRoot, so emptying the one
 * leaves the other alone.
 */
#include "fuzz/FuzzSupport.h"

#include <unistd.h>

#include <memory>

#include "engine/console/Console.h"
#include "engine/time/Engine.h"

namespace fuzz {
namespace {

std::filesystem::path& ScratchRoot() {
  static std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("toys-fuzz-" + std::to_string(::getpid()));
  return root;
}

struct Cleanup {
  ~Cleanup() {
    std::error_code ec;
    std::filesystem::remove_all(ScratchRoot(), ec);
  }
};

}  // namespace

eng::Engine& SharedEngine() {
  static Cleanup cleanup;
  static std::unique_ptr<eng::Engine> engine = [] {
    // Set before the engine is built, so anything logged while it starts is dropped too.
    eng::Console::SetSink([](eng::LogType, std::string_view) {});
    eng::Engine::Options options;
    options.persistentDataPath = ScratchRoot() / "data";
    return std::make_unique<eng::Engine>(options);
  }();
  return *engine;
}

const std::filesystem::path& FreshScratch() {
  static Cleanup cleanup;
  static const std::filesystem::path scratch = ScratchRoot() / "scratch";
  std::error_code ec;
  // The error code keeps a failed delete from throwing.
  std::filesystem::remove_all(scratch, ec);
  std::filesystem::create_directories(scratch, ec);
  return scratch;
}

std::string_view AsText(const uint8_t* data, size_t size) {
  return std::string_view(reinterpret_cast<const char*>(data), size);
}

}  // namespace fuzz
