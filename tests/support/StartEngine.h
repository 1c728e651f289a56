#pragma once
#include <filesystem>
#include <memory>

#include "engine/scene/SceneManager.h"
#include "engine/time/Clock.h"
#include "engine/time/Engine.h"

namespace test_support {

// An engine on the clock over the data folder folder/persistent, in an empty scene "main".
inline std::unique_ptr<eng::Engine> StartEngine(std::shared_ptr<eng::Clock> clock, const std::filesystem::path& folder) {
  eng::Engine::Options options;
  options.clock = std::move(clock);
  options.persistentDataPath = folder / "persistent";
  auto engine = std::make_unique<eng::Engine>(options);
  eng::SceneManager::Get().RegisterScene("main", [](eng::Scene&) { return true; });
  eng::SceneManager::Get().LoadScene("main");
  return engine;
}

}  // namespace test_support
