#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/paths/EnumI18nType.h"
#include "engine/console/Console.h"
#include "engine/content/AssetKind.h"
#include "engine/content/TextAsset.h"
#include "engine/object/TypeRegistry.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Engine.h"

namespace bundles_test {

// The component these tests' templates use.
class SampleProbe : public eng::Behaviour {
  ENG_TYPE(SampleProbe, eng::Behaviour)

 public:
  float speed = 0;
  std::string label;
  eng::Ref<eng::TextAsset> note;
  eng::Ref<SampleProbe> peer;
  eng::Ref<eng::GameObject> prefab;
};

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::string operator/(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

void WriteBytes(const std::filesystem::path& file, const std::vector<uint8_t>& bytes);
void WriteText(const std::filesystem::path& file, const std::string& text);
std::string ReadText(const std::filesystem::path& file);

struct EntrySpec {
  std::string path;  // "Assets/Bundles/prop/Cup.tpl"
  eng::AssetKind kind = eng::AssetKind::Text;
  std::string data;
  std::string meta;
};

struct BundleSpec {
  std::string name;  // "prop.qv"
  std::vector<std::string> dependencies;
  std::vector<EntrySpec> entries;
  bool variant = true;
};

// Every static of the bundle layer and the services it leans on, back to its start.
void ResetContentStatics();

// An engine whose writable folder is a fresh temporary folder, with an empty scene "main"
// loaded, the bundle layer reset, and helpers that write a content layout into the data
// folder (the first place the path service searches).
class BundleTest : public ::testing::Test {
 protected:
  BundleTest();
  ~BundleTest() override;

  // <persistent>/rovirozozer/AssetBundles/Android/
  std::filesystem::path bundleFolder() const;
  void WriteBundle(const BundleSpec& bundle);
  // The platform manifest bundle "Android" for these bundles (plus manifest.qv).
  void WriteManifestBundle(const std::vector<BundleSpec>& bundles);
  void WriteListing(const std::string& text);
  void WriteBuildInfo(const std::string& json);
  // All of it: the bundles, the manifest bundle, the listing and a name table with
  // "<bundle>@<file name without extension>" for every entry (buildInfo may replace it).
  void WriteContent(const std::vector<BundleSpec>& bundles, const std::string& buildInfo = "");
  // The path service (in that language), then the asset bundle manager.
  bool Init(Kel::EnumI18nType language = Kel::EnumI18nType::kDefault);
  // Runs frames until `done` holds (at most `limit` frames); whether it did.
  bool RunUntil(const std::function<bool()>& done, int limit = 200);

  eng::ConsoleCapture console;
  TempFolder folder;
  std::unique_ptr<eng::Engine> engine;
  static constexpr double kFrame = 1.0 / 60.0;
};

}  // namespace bundles_test
