/*
 * Turns the settings JSON in the package into a checked PlayerSettings and applies it to an
 * engine. Read fetches the text and passes it to Parse, which gives up at the first problem, so a
 * parsed object has at least one scene and no scene listed twice. Apply then hands the values to
 * the platform and the layers, and registers a builder for each scene it can read.
 */
#include "engine/content/PlayerSettings.h"

#include <nlohmann/json.hpp>
#include <set>

#include "engine/console/Console.h"
#include "engine/physics/LayerMask.h"
#include "engine/platform/Platform.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/time/Engine.h"

namespace eng {
namespace {

using json = nlohmann::json;

// Uses find because operator[] on a const document requires the key to exist.
bool NonEmptyText(const json& doc, const char* key) {
  auto it = doc.find(key);
  return it != doc.end() && it->is_string() && !it->get<std::string>().empty();
}

// A scene name is a plain file name: it becomes "Player/<name>.scene".
bool PlainName(const std::string& name) {
  // The name is pasted into a path by ScenePath, so separators, colons and the two dot names are
  // refused to keep it inside the folder: "a/b" fails, "level.1" passes.
  if (name.empty() || name == "." || name == "..") return false;
  return name.find_first_of("/\\:") == std::string::npos;
}

}  // namespace

std::optional<PlayerSettings> PlayerSettings::Parse(std::string_view text, std::string& error) {
  // The last argument turns exceptions off, so malformed text comes back as a discarded value.
  json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    // Error texts here are sentence endings; Read puts the file name in front, giving
    // "Player/settings.json is not a JSON object".
    error = "is not a JSON object";
    return std::nullopt;
  }
  PlayerSettings settings;
  if (!NonEmptyText(doc, "productName") || !NonEmptyText(doc, "version")) {
    error = "needs the texts \"productName\" and \"version\"";
    return std::nullopt;
  }
  settings.productName_ = doc["productName"].get<std::string>();
  settings.version_ = doc["version"].get<std::string>();
  // A missing list becomes null, which is no array and so gets the same error as an empty one.
  const json& scenes = doc.value("scenes", json());
  if (!scenes.is_array() || scenes.empty()) {
    error = "needs \"scenes\", a list of at least one scene name";
    return std::nullopt;
  }
  std::set<std::string> seen;
  for (const json& s : scenes) {
    if (!s.is_string() || !PlainName(s.get<std::string>())) {
      error = "lists a scene that is not a plain name";
      return std::nullopt;
    }
    // The set only detects repeats. The vector keeps the listed order, which matters because
    // firstScene returns its front.
    if (!seen.insert(s.get<std::string>()).second) {
      error = "lists the scene " + s.get<std::string>() + " twice";
      return std::nullopt;
    }
    settings.scenes_.push_back(s.get<std::string>());
  }
  if (doc.contains("game")) {
    const json& game = doc["game"];
    if (!game.is_object()) {
      error = "has a \"game\" that is not an object";
      return std::nullopt;
    }
    for (const auto& [key, value] : game.items()) {
      if (!value.is_string()) {
        error = "has the game value " + key + " that is not a text";
        return std::nullopt;
      }
      settings.game_[key] = value.get<std::string>();
    }
  }
  if (doc.contains("layers")) {
    const json& layers = doc["layers"];
    if (!layers.is_object()) {
      error = "has \"layers\" that are not an object of layer numbers and names";
      return std::nullopt;
    }
    std::set<std::string> names;
    for (const auto& [key, value] : layers.items()) {
      int layer = -1;
      // Only one or two digits reach stoi, so it can neither throw nor overflow; any other key
      // leaves -1, which the range test refuses. "31" is accepted, while "32", "-1" and "008" are
      // not.
      if (!key.empty() && key.size() <= 2 && key.find_first_not_of("0123456789") == std::string::npos) layer = std::stoi(key);
      if (layer < 0 || layer > 31 || !value.is_string() || value.get<std::string>().empty()) {
        error = "names the layer \"" + key + "\", which is no layer number 0..31 with a name";
        return std::nullopt;
      }
      if (!names.insert(value.get<std::string>()).second) {
        error = "names two layers " + value.get<std::string>();
        return std::nullopt;
      }
      settings.layers_[layer] = value.get<std::string>();
    }
  }
  return settings;
}

std::optional<PlayerSettings> PlayerSettings::Read(Platform& platform, std::string& error) {
  std::vector<uint8_t> bytes;
  if (!platform.PackageFileExists(kFile) || !platform.ReadPackageFile(kFile, bytes)) {
    error = std::string("the package ") + (platform.packagePath().empty() ? "(none)" : platform.packagePath()) +
            " holds no " + kFile;
    return std::nullopt;
  }
  std::optional<PlayerSettings> settings =
      Parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), error);
  if (!settings) error = std::string(kFile) + " " + error;
  return settings;
}

std::string PlayerSettings::ScenePath(const std::string& name) {
  return std::string(kFolder) + "/" + name + std::string(kSceneSuffix);
}

bool PlayerSettings::Apply(Engine& engine) const {
  Platform& platform = engine.platform();
  platform.SetVersion(version_);
  platform.SetProductName(productName_);
  for (const auto& [layer, name] : layers_) LayerMask::SetLayerName(layer, name);
  bool ok = true;
  for (const std::string& name : scenes_) {
    std::vector<uint8_t> bytes;
    const std::string path = ScenePath(name);
    // A scene that cannot be read is logged and not registered, and the loop goes on, so one
    // missing file does not keep the others from loading.
    if (!platform.ReadPackageFile(path, bytes)) {
      Console::Error("build scene " + name + " is missing from the package (" + path + ")");
      ok = false;
      continue;
    }
    // The builder owns copies of the scene text and path, because it can run after this loop's
    // locals are gone. The text is only interpreted when the builder runs, so a malformed scene
    // does not make Apply return false.
    engine.scenes().RegisterScene(name, [text = std::string(bytes.begin(), bytes.end()), path](Scene& scene) {
      return TemplateLoader::BuildScene(scene, text, path);
    });
  }
  return ok;
}

// An absent key and an empty value look alike here; gameValues tells them apart.
std::string PlayerSettings::GameValue(const std::string& key) const {
  auto it = game_.find(key);
  return it == game_.end() ? std::string() : it->second;
}

}  // namespace eng
