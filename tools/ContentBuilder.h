#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/AssetKind.h"

namespace Kel {

struct ContentBuildOptions {
  std::filesystem::path assetsFolder;  // the content sources
  std::filesystem::path packageFile;   // the zip to write
  std::string platform = "Android";    // the bundle folder and the manifest bundle's name
  int contentVersion = 1;              // "version" of the packaged "meta.json"
  std::filesystem::path signingKeyFile = {};  // signs code modules (CodeModulePacker); never packed
};

// Turns the content sources into the installed package, a zip of "assets/..." entries:
//   sources                                   package (under assets/)
//   bundles/<Name>/**  (one bundle a folder)  AssetBundles/<P>/<name>.qv, 7-byte prefix first
//   bundles/<Name>/<Lang>/**  (Zh-cn, ...)    AssetBundles/<P>/<name>_<lang>.qv
//                                             AssetBundles/<P>/<P>: the bundle manifest
//                                             AssetBundles/<P>/manifest.qv: "Manifest.txt"
//                                             AssetBundles/<P>/buildInfo.json: name table
//                                             AssetBundles/<P>/assets/bundleediting/ext/<lang>/
//   config/*.sql                              Settings/config.db
//   player/settings.json, player/<scene>.scene Player/...: the build's settings and scenes
//   resources/**                              resources.bundle (the built-in store)
//                                             meta.json: path, MD5, size of every file
// Kinds come from extensions: .tpl template, .scene scene, .png texture (a .jpg is refused: the game reads PNG only) (sprites in a
// "<name>.sprites" file beside it), .wav/.ogg audio, .mat material, .mesh mesh (listed
// vertices, or shapes that the builder expands: ProceduralMesh.h), .shader shader, .txt/.json/.csv/.xml/.lua text, .bytes binary, .so a code module (stored
// enciphered, with its signature "<name>.sig" beside it). An {"$asset": "Bundle/name"} in
// JSON content makes its bundle depend on the one that holds that asset.
class ContentBuilder {
 public:
  // Loading skips these 7 bytes in front of every ".qv" bundle.
  static constexpr std::string_view kBundlePrefix = "QVKEL01";

  explicit ContentBuilder(ContentBuildOptions options);

  // Collect, then write the package (to a temporary name, renamed over the old one).
  bool Build();
  // Reads and checks the sources and makes every package file in memory.
  bool Collect();

  const std::vector<std::string>& errors() const { return errors_; }
  // Package files by path below "assets/".
  const std::map<std::string, std::vector<uint8_t>>& files() const { return files_; }
  const std::set<std::string>& folders() const { return folders_; }
  int bundleCount() const { return static_cast<int>(bundles_.size()); }

 private:
  struct Source {
    std::string folder;      // the bundle's name as the code gives it ("Level")
    std::string bundleFile;  // "level.qv"
    std::string assetPath;   // "Assets/Bundles/Level/start.scene"
    std::string key;         // "level@start"
    std::string language;    // "" or a language folder ("Default", "Zh-cn", ...)
    eng::AssetKind kind;
    std::vector<uint8_t> data;
    std::string meta;
  };
  struct BundlePlan {
    std::string folder;
    std::vector<size_t> sources;
    std::set<std::string> dependencies;
  };

  void Error(std::string message) { errors_.push_back(std::move(message)); }
  void ScanBundles();
  // False (with the error) for a folder whose bundle name is not allowed.
  bool CheckBundleFolderName(const std::string& name);
  void CheckSpritesHaveAnImage(const std::filesystem::path& sprites, const std::string& where);
  void ScanFolder(const std::filesystem::path& root, const std::string& folder, const std::string& assetRoot,
                  bool resources);
  bool ReadSource(const std::filesystem::path& file, const std::string& folder, const std::string& relative,
                  const std::string& assetRoot, bool resources);
  void PackCodeModules();  // in ContentBuilderModules.cpp
  void AddSheetKeys();
  void FindDependencies();
  void CheckCycles();
  void WriteBundles();
  void WriteConfig();
  void ReadPlayer();
  void WriteMeta();
  bool WriteZip();

  ContentBuildOptions options_;
  std::vector<std::string> errors_;
  std::vector<Source> sources_;
  std::vector<Source> resources_;
  std::map<std::string, BundlePlan> bundles_;               // by bundle file name
  std::map<std::string, std::vector<size_t>> keys_;         // name-table key -> sources
  std::set<std::string> languages_;
  std::map<std::string, std::vector<uint8_t>> files_;
  std::set<std::string> folders_;
};

}  // namespace Kel
