#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Engine;
class Platform;

// The build's own settings, shipped inside the installed package as "Player/settings.json"
// beside the build scenes "Player/<name>.scene":
//
//   {"productName": "Toys", "version": "1.0.0", "scenes": ["Boot", "init"],
//    "game": {"gameKey": "...", "serverAddress": "..."}, "layers": {"8": "Player"}}
//
// The first scene of "scenes" is the one the program opens; the others load by name.
// "game" holds text values the game reads for itself; "layers" names the game's own layers.
class PlayerSettings {
 public:
  static constexpr const char* kFolder = "Player";
  static constexpr const char* kFile = "Player/settings.json";
  static constexpr std::string_view kSceneSuffix = ".scene";

  // Null, with the reason in `error`, for text that is not such an object.
  static std::optional<PlayerSettings> Parse(std::string_view text, std::string& error);
  // From the platform's installed package.
  static std::optional<PlayerSettings> Read(Platform& platform, std::string& error);

  // Version and product name go to the platform, the layer names to the layers; every
  // build scene is read from the package and registered with the scene manager. False
  // (logged) when a scene could not be read; the others are still registered.
  bool Apply(Engine& engine) const;

  const std::string& productName() const { return productName_; }
  const std::string& version() const { return version_; }
  const std::vector<std::string>& scenes() const { return scenes_; }
  const std::string& firstScene() const { return scenes_.front(); }
  // A value of "game", or empty when there is none.
  std::string GameValue(const std::string& key) const;
  const std::map<std::string, std::string>& gameValues() const { return game_; }
  const std::map<int, std::string>& layers() const { return layers_; }

  // The package entry of a build scene ("Player/init.scene").
  static std::string ScenePath(const std::string& name);

 private:
  std::string productName_;
  std::string version_;
  std::vector<std::string> scenes_;  // never empty once parsed
  std::map<std::string, std::string> game_;
  std::map<int, std::string> layers_;
};

}  // namespace eng
