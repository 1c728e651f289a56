/*
 * Writes a small content layout to a temporary folder and runs an engine over it for the bundle
 * tests. WriteContent derives the bundle files, the platform manifest, the listing and the name
 * table from the same specs, so that they agree with one another. The files have to be written
 * before Init starts the path service and the manager, and RunUntil then steps frames until
 * background work shows its result. Much of the state lives in statics shared by the whole
 * process, so ResetContentStatics runs at both ends of a test.
 */
#include "tests/content/bundles/BundleFixture.h"

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "content/bundles/ApkReader.h"
#include "content/bundles/AssetBundleManager.h"
#include "content/bundles/LoadingManager.h"
#include "content/bundles/ReleaseAssetOnDestroy.h"
#include "content/bundles/ShaderMgr.h"
#include "core/paths/PathHelper.h"
#include "core/runloop/Runloop.h"
#include "core/singleton/SingletonGameObject.h"
#include "engine/content/AssetBundle.h"
#include "engine/content/AssetBundleManifest.h"
#include "engine/content/AssetBundleWriter.h"
#include "engine/content/NameMatch.h"
#include "engine/content/Resources.h"
#include "engine/platform/Platform.h"
#include "engine/scene/SceneManager.h"
#include "engine/threads/ThreadPool.h"
#include "toolkit/CameraGroup.h"

namespace bundles_test {

// A member added to SampleProbe needs its own line here to be known to the type registry under its
// quoted name.
ENG_REGISTER(SampleProbe) {
  b.Field("speed", &SampleProbe::speed)
      .Field("label", &SampleProbe::label)
      .Field("note", &SampleProbe::note)
      .Field("peer", &SampleProbe::peer)
      .Field("prefab", &SampleProbe::prefab);
}

// The process id keeps test processes running side by side apart, and the counter does the same
// for folders within one process, as in "toys-bundles-4711-0" and "toys-bundles-4711-1".
TempFolder::TempFolder() {
  static std::atomic<int> counter{0};
  path_ = std::filesystem::temp_directory_path() /
          ("toys-bundles-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  // Process ids get reused, so a folder left by an earlier run may bear the same name.
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
  // With an error code the removal reports file errors there instead of throwing, which would end
  // the process from a destructor.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

void WriteBytes(const std::filesystem::path& file, const std::vector<uint8_t>& bytes) {
  std::filesystem::create_directories(file.parent_path());
  // The stream is a temporary, so the file is flushed and closed at the end of this statement and
  // can be read as soon as the function returns.
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<std::streamsize>(bytes.size()));
}

void WriteText(const std::filesystem::path& file, const std::string& text) {
  WriteBytes(file, std::vector<uint8_t>(text.begin(), text.end()));
}

// Binary mode keeps the bytes as they are. A file that can't be opened gives an empty string, the
// same as an empty file.
std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The constructor calls this before the engine exists and the destructor while it is still alive,
// so a reset added here must work in both situations.
void ResetContentStatics() {
  Kel::AssetBundleManager::ResetForTests();
  Kel::ReleaseAssetOnDestroy::ResetForTests();
  Kel::LoadingManager::ResetForTests();
  Kel::ShaderMgr::ResetForTests();
  Kel::CameraGroup::ResetForTests();
  Kel::SingletonGameObject::ResetForTests();
  Kel::Runloop::ResetForTests();
  Kel::PathHelper::ResetForTests();
  Kel::ApkReader::ResetForTests();
  eng::AssetBundle::UnloadAllAssetBundles(true);
  eng::Resources::Clear();
}

BundleTest::BundleTest() {
  ResetContentStatics();
  eng::Engine::Options options;
  // Has to agree with bundleFolder(), which builds its path from the same "data" folder.
  options.persistentDataPath = folder.path() / "data";
  engine = std::make_unique<eng::Engine>(options);
  eng::SceneManager::Get().RegisterScene("main", [](eng::Scene&) { return true; });
  eng::SceneManager::Get().LoadScene("main");
}

BundleTest::~BundleTest() {
  // The statics are reset while the engine is still there, then the engine goes, and the folder
  // member is destroyed last, after its users.
  ResetContentStatics();
  engine.reset();
}

std::filesystem::path BundleTest::bundleFolder() const {
  // "Android" is the platform folder here and also the name of the manifest bundle inside it, so
  // that file's path ends in "Android/Android".
  return folder.path() / "data" / "rovirozozer" / "AssetBundles" / "Android";
}

void BundleTest::WriteBundle(const BundleSpec& bundle) {
  eng::AssetBundleWriter writer;
  for (const EntrySpec& e : bundle.entries) writer.AddText(e.path, e.kind, e.data, e.meta);
  std::filesystem::create_directories(bundleFolder());
  std::string error;
  // Names ending in ".qv" get seven bytes in front of the bundle data, which matches the offset of
  // 7 that Bundle::OffsetFor gives for them. Other names start directly with the data.
  const std::string prefix = bundle.name.ends_with(".qv") ? "QVKEL01" : "";
  ASSERT_TRUE(writer.WriteFile((bundleFolder() / bundle.name).string(), prefix, error)) << error;
}

void BundleTest::WriteManifestBundle(const std::vector<BundleSpec>& bundles) {
  std::vector<eng::AssetBundleManifest::Record> records;
  // Gives null for a dependency that has no spec of its own; such a name is still listed but adds
  // nothing further.
  auto find = [&](const std::string& name) -> const BundleSpec* {
    for (const auto& b : bundles)
      if (b.name == name) return &b;
    return nullptr;
  };
  for (const BundleSpec& b : bundles) {
    eng::AssetBundleManifest::Record r;
    r.name = b.name;
    // The last word is the record's index, so bundles in one manifest get different hashes.
    r.hash = eng::Hash128(7, 7, 7, static_cast<uint32_t>(records.size()));
    r.dependencies = b.dependencies;
    r.allDependencies = b.dependencies;
    // The list grows while it is walked, which is why this goes by index and reads the size anew
    // on each pass. If a needs b and b needs c, [b] becomes [b, c]. The duplicate check also makes
    // circular dependencies come to an end.
    for (size_t i = 0; i < r.allDependencies.size(); ++i)
      if (const BundleSpec* d = find(r.allDependencies[i]))
        for (const std::string& next : d->dependencies)
          if (std::find(r.allDependencies.begin(), r.allDependencies.end(), next) == r.allDependencies.end())
            r.allDependencies.push_back(next);
    r.variant = b.variant;
    records.push_back(std::move(r));
  }
  // The listing bundle needs a record too, since the name "manifest" is resolved to "manifest.qv"
  // through the manifest.
  eng::AssetBundleManifest::Record listing;
  listing.name = "manifest.qv";
  listing.variant = true;
  records.push_back(listing);
  BundleSpec platform{"Android", {}, {{"AssetBundleManifest", eng::AssetKind::Manifest,
                                       eng::AssetBundleManifest(records).ToJson(), ""}}, false};
  WriteBundle(platform);
}

void BundleTest::WriteListing(const std::string& text) {
  WriteBundle(BundleSpec{"manifest.qv", {}, {{"Manifest.txt", eng::AssetKind::Text, text, ""}}});
}

void BundleTest::WriteBuildInfo(const std::string& json) { WriteText(bundleFolder() / "buildInfo.json", json); }

void BundleTest::WriteContent(const std::vector<BundleSpec>& bundles, const std::string& buildInfo) {
  std::string listing;
  nlohmann::json table = nlohmann::json::object();
  for (const BundleSpec& b : bundles) {
    WriteBundle(b);
    // The listing has the bundle name with a colon on one line, then its paths, each on a line
    // indented by a tab.
    listing += b.name + ":\n";
    const std::string folder = b.name.substr(0, b.name.find('.'));
    for (const EntrySpec& e : b.entries) {
      listing += "\t" + e.path + "\n";
      // For "Assets/Bundles/prop/Cup.txt" in prop.qv this leaves "Cup.txt", then "Cup", and the
      // key becomes "prop@cup". Entries that share a key are collected in one array.
      std::string file = e.path.substr(e.path.find_last_of('/') + 1);
      file = file.substr(0, file.find_last_of('.'));
      table[eng::LowerAscii(folder + "@" + file)].push_back(e.path);
    }
    if (!table.contains(folder + "@" + folder) && !b.entries.empty())
      table[eng::LowerAscii(folder + "@" + folder)].push_back(b.entries.front().path);
  }
  WriteManifestBundle(bundles);
  WriteListing(listing);
  WriteBuildInfo(buildInfo.empty() ? table.dump() : buildInfo);
}

bool BundleTest::Init(Kel::EnumI18nType language) {
  // The path service goes first because the manager finds its files through it.
  Kel::PathHelper::Init(language);
  return Kel::AssetBundleManager::Initialize();
}

bool BundleTest::RunUntil(const std::function<bool()>& done, int limit) {
  // The condition is tested before each frame and once more after the last, so a condition that
  // already holds costs no frame.
  for (int i = 0; i < limit; ++i) {
    if (done()) return true;
    engine->threadPool().WaitIdle();  // background work is through before each frame
    engine->RunFrame(kFrame);
  }
  return done();
}

}  // namespace bundles_test
