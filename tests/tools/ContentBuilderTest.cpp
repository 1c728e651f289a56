// The content builder: sources -> package -> loaded objects equal to the sources, the
// package's layout and listings, and the content errors it refuses.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>
#include <zip.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "content/bundles/Asset.h"
#include "content/bundles/AssetBundleManager.h"
#include "content/bundles/Assets.h"
#include "content/bundles/Bundles.h"
#include "content/bundles/ReleaseAssetOnDestroy.h"
#include "core/paths/PathHelper.h"
#include "core/singleton/SingletonGameObject.h"
#include "engine/console/Console.h"
#include "engine/content/AssetBundle.h"
#include "engine/content/AssetBundleManifest.h"
#include "engine/content/AssetLoaders.h"
#include "engine/content/Resources.h"
#include "engine/content/TextAsset.h"
#include "engine/platform/Platform.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/time/Engine.h"
#include "tools/ContentBuilder.h"
#include "content/update/Md5.h"

namespace tools_test {
namespace {

namespace fs = std::filesystem;
using Kel::ContentBuilder;

// Has one field of each sort a template must carry through a build: a plain value, a reference to
// an asset in another bundle, and a reference to a component in the same tree.
class BuildProbe : public eng::Behaviour {
  ENG_TYPE(BuildProbe, eng::Behaviour)
 public:
  std::string label;
  eng::Ref<eng::TextAsset> note;
  eng::Ref<BuildProbe> peer;
};
// The names given here are the keys used in the JSON. A template key that matches no registered
// field fails the build, as the misspelt cases further down show.
ENG_REGISTER(BuildProbe) {
  b.Field("label", &BuildProbe::label).Field("note", &BuildProbe::note).Field("peer", &BuildProbe::peer);
}

// Counts its living copies: a tree it holds on to that is never freed leaves one behind.
class RootHolder : public eng::Behaviour {
  ENG_TYPE(RootHolder, eng::Behaviour)
 public:
  RootHolder() { ++living; }
  ~RootHolder() override { --living; }
  // The test points this at the root of the tree that contains the holder, which closes a circle:
  // the tree keeps itself alive until someone breaks it.
  eng::Ref<eng::GameObject> root;
  static inline int living = 0;
};
ENG_REGISTER(RootHolder) { b.Field("root", &RootHolder::root); }

// Owns a fresh, empty folder for as long as it lives and deletes it with its contents at the end.
// The process id and the counter keep parallel programs and successive fixtures apart.
class TempFolder {
 public:
  TempFolder() {
    static std::atomic<int> counter{0};
    path_ = fs::temp_directory_path() / ("toys-tools-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// Creates the missing parent folders and replaces an existing file. The stream is a temporary, so
// it is closed at the end of the statement and the bytes can be read back at once.
void Write(const fs::path& file, const std::string& bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Red grows with x and green with y, so no two pixels are alike and a flipped or swapped image
// would be noticed. At width 4 the red steps are 0, 0.25, 0.5 and 0.75.
std::string Png(int width, int height) {
  eng::Texture2D texture(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) texture.SetPixel(x, y, eng::Color(x / float(width), y / float(height), 0.5f, 1));
  const auto bytes = texture.EncodeToPNG();
  return std::string(bytes.begin(), bytes.end());
}

// Builds a tiny sound that the builder accepts. The pieces with zero bytes are given with their
// lengths, since a conversion from a plain literal would stop at the first zero.
std::string Wav() {
  std::string wav = "RIFF";
  wav += std::string("\x2c\x00\x00\x00", 4) + "WAVEfmt ";
  wav += std::string("\x10\x00\x00\x00\x01\x00\x01\x00\x40\x1f\x00\x00\x40\x1f\x00\x00\x01\x00\x08\x00", 20);
  wav += "data" + std::string("\x08\x00\x00\x00", 4) + std::string(8, '\x80');
  return wav;
}

// Holds both kinds of reference: "$asset" names bundle and asset, "$ref" names an object in the
// same tree. The scaled lid and the inactive handle add values that differ from the defaults and
// must survive too.
const char* kCup = R"({"name": "Cup", "position": [1, 2, 3],
  "components": [{"$type": "BuildProbe", "label": "cup", "note": {"$asset": "Shared/Note"},
                  "peer": {"$ref": "Lid", "component": "BuildProbe"}}],
  "children": [{"name": "Lid", "scale": [2, 2, 2], "components": [{"$type": "BuildProbe", "label": "lid"}]},
               {"name": "Handle", "active": false}]})";
const char* kRoom = R"({"name": "Room", "roots": [{"name": "Floor"}, {"name": "Shelf", "children": [{"name": "Top"}]}]})";
// Splits an image of 8 by 4 pixels into two squares side by side. Only the second sprite sets a
// pivot, so the two can be told apart after loading.
const char* kSheet = R"({"sprites": [{"name": "star", "rect": [0, 0, 4, 4]}, {"name": "heart", "rect": [4, 0, 4, 4], "pivot": [0, 0]}]})";

// Every static of the layers a package is loaded through.
void ResetStatics() {
  // These statics outlive a test, so a bundle or path left over from one would be found by the
  // next.
  Kel::AssetBundleManager::ResetForTests();
  Kel::ReleaseAssetOnDestroy::ResetForTests();
  Kel::SingletonGameObject::ResetForTests();
  Kel::PathHelper::ResetForTests();
  eng::AssetBundle::UnloadAllAssetBundles(true);
  eng::Resources::Clear();
}

// A test writes sources, calls Build, and then either reads raw entries from the zip or calls Open
// to load the package through the engine. Sources and package lie in separate folders of one
// temporary folder, so a test can delete the sources and still check the package.
class ContentBuilderTest : public ::testing::Test {
 protected:
  ContentBuilderTest() {
    ResetStatics();
    sources = temp.path() / "assets";
    package = temp.path() / "out" / "toys.zip";
  }
  ~ContentBuilderTest() override {
    // The statics are cleared first, so that what they still hold is released while the engine
    // exists.
    ResetStatics();
    engine.reset();
  }

  // Covers the kinds of content with one small file each. The first folder below "bundles" gives
  // the bundle, and the file name without its extension gives the asset, so Prop/Cup.tpl is loaded
  // as "Prop", "Cup".
  void WriteSources() {
    Write(sources / "bundles/Prop/Cup.tpl", kCup);
    Write(sources / "bundles/Prop/Greeting.txt", "你好，玩具！\n");
    Write(sources / "bundles/Prop/Checker.png", Png(4, 4));
    Write(sources / "bundles/Prop/Click.wav", Wav());
    Write(sources / "bundles/Prop/Ball.mesh", R"({"shapes": [{"shape": "sphere", "segments": 8, "rings": 4}]})");
    // The two banners share one asset name; the folders Default and Zh-cn choose the language and
    // are not part of that name.
    Write(sources / "bundles/Prop/Default/Banner.txt", "welcome");
    Write(sources / "bundles/Prop/Zh-cn/Banner.txt", "欢迎");
    Write(sources / "bundles/Level/Room.scene", kRoom);
    Write(sources / "bundles/Shared/Note.txt", "a shared note");
    Write(sources / "bundles/ui/ui.png", Png(8, 4));
    Write(sources / "bundles/ui/ui.sprites", kSheet);
    // A folder whose name starts with a dot must be skipped. If it were collected, the extension
    // .me would be an unknown kind of content and the whole build would fail.
    Write(sources / "bundles/ui/.hidden/skip.me", "ignored");
    // The second file inserts into the table that the first one creates, so the build works only
    // if the files run in the order of their names.
    Write(sources / "config/01_tables.sql", "CREATE TABLE level (id INTEGER PRIMARY KEY, name TEXT);");
    Write(sources / "config/02_rows.sql", "INSERT INTO level VALUES (1, '第一关'), (2, 'two');");
  }

  // Uses a new builder each time, so nothing carries over between builds but the files on disk.
  // The errors are copied because the builder is gone when the caller looks at them.
  bool Build(int version = 3) {
    ContentBuilder builder({sources, package, "Android", version});
    const bool ok = builder.Build();
    errors = builder.errors();
    return ok;
  }

  // Loads the package as the game does: the package as installed, the path service, the manager.
  void Open(Kel::EnumI18nType language = Kel::EnumI18nType::kDefault) {
    eng::Engine::Options options;
    options.persistentDataPath = temp.path() / "data";
    engine = std::make_unique<eng::Engine>(options);
    // Must come before the manager starts, because the manager reads its manifest out of this
    // package.
    engine->platform().SetPackagePath(package.string());
    eng::SceneManager::Get().RegisterScene("main", [](eng::Scene&) { return true; });
    eng::SceneManager::Get().LoadScene("main");
    Kel::PathHelper::SetExtPath("/BundleEditing/Ext/");  // as the start-up sequence does
    Kel::PathHelper::Init(language);
    ASSERT_TRUE(Kel::AssetBundleManager::Initialize());
  }

  // Reads one entry of the package in one of two ways. Before Open it goes to the zip directly, so
  // a test can check a package without an engine; afterwards it goes through the engine's own
  // package reader. In the direct way, a package that cannot be opened or an entry that is missing
  // gives an empty string.
  std::string Entry(const std::string& name) {
    std::vector<uint8_t> bytes;
    if (!engine) {
      int code = 0;
      zip_t* archive = zip_open(package.string().c_str(), ZIP_RDONLY, &code);
      if (!archive) return {};
      zip_stat_t stat;
      std::string out;
      // Tells whether the entry exists and also gives its unpacked size, which the buffer needs
      // before reading.
      if (zip_stat(archive, name.c_str(), 0, &stat) == 0) {
        out.resize(stat.size);
        zip_file_t* file = zip_fopen(archive, name.c_str(), 0);
        zip_fread(file, out.data(), out.size());
        zip_fclose(file);
      }
      // Closes the archive without writing anything back, which suits one opened for reading.
      zip_discard(archive);
      return out;
    }
    // The engine addresses an entry as the package path, then "!/", then the name inside the
    // archive.
    engine->platform().packageFile().Read(package.string() + "!/" + name, bytes);
    return std::string(bytes.begin(), bytes.end());
  }

  // Keeps the order of the archive, which the test of the package layout relies on. If the archive
  // cannot be opened, the loop does not start and the list is empty.
  std::vector<std::string> EntryNames() {
    std::vector<std::string> names;
    int code = 0;
    zip_t* archive = zip_open(package.string().c_str(), ZIP_RDONLY, &code);
    for (zip_int64_t i = 0; archive && i < zip_get_num_entries(archive, 0); ++i)
      names.push_back(zip_get_name(archive, static_cast<zip_uint64_t>(i), 0));
    if (archive) zip_discard(archive);
    return names;
  }

  eng::ConsoleCapture console;
  TempFolder temp;
  fs::path sources;
  fs::path package;
  std::vector<std::string> errors;
  // Stays empty until Open is called; Entry uses this to choose its way of reading.
  std::unique_ptr<eng::Engine> engine;
};

TEST_F(ContentBuilderTest, LoadedObjectsEqualTheirSources) {
  WriteSources();
  ASSERT_TRUE(Build()) << (errors.empty() ? "" : errors.front());
  Open();

  auto cup = Kel::AssetBundleManager::LoadResource<eng::GameObject>("Prop", "Cup");
  ASSERT_TRUE(cup);
  auto* loaded = static_cast<eng::GameObject*>(cup->asset());
  // The same JSON is loaded without the builder, and both trees are compared in their saved form.
  // That covers names, transforms, components and children at once, not just the fields checked by
  // hand below.
  auto fromSource = eng::TemplateLoader::Load(std::string_view(kCup), "source");
  ASSERT_TRUE(fromSource);
  EXPECT_EQ(eng::TemplateLoader::Save(*loaded), eng::TemplateLoader::Save(*fromSource));
  auto* probe = loaded->GetComponent<BuildProbe>();
  ASSERT_TRUE(probe && probe->note && probe->peer);
  EXPECT_EQ(probe->note->text(), "a shared note") << "the reference crossed into its bundle";
  EXPECT_EQ(probe->peer->label, "lid");

  // Both names are in lower case here although the source is Prop/Greeting.txt, so the lookup must
  // not depend on case.
  auto greeting = Kel::AssetBundleManager::LoadResource<eng::TextAsset>("prop", "greeting");
  ASSERT_TRUE(greeting);
  EXPECT_EQ(static_cast<eng::TextAsset*>(greeting->asset())->text(), "你好，玩具！\n");

  auto checker = Kel::AssetBundleManager::LoadResource<eng::Texture2D>("Prop", "Checker");
  ASSERT_TRUE(checker);
  eng::Texture2D expected;
  // The expected pixels come from decoding the same PNG, not from the colour formula. Both sides
  // then share the rounding to whole colour steps, and exact comparison is possible.
  const std::string png = Png(4, 4);
  ASSERT_TRUE(expected.LoadImage(reinterpret_cast<const uint8_t*>(png.data()), png.size()));
  auto* texture = static_cast<eng::Texture2D*>(checker->asset());
  ASSERT_EQ(texture->width(), 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(texture->GetPixel(x, y), expected.GetPixel(x, y)) << x << "," << y;

  // A mesh described by shapes arrives as the plain mesh the builder made of it.
  auto ball = Kel::AssetBundleManager::LoadResource<eng::Mesh>("Prop", "Ball");
  ASSERT_TRUE(ball);
  auto* mesh = static_cast<eng::Mesh*>(ball->asset());
  // A sphere with 8 segments and 4 rings has 5 rows of 9 vertices, 45 in all: both ends of the
  // rings are counted, and the seam has its column twice.
  EXPECT_EQ(mesh->vertexCount(), 5 * 9);
  EXPECT_EQ(mesh->normals().size(), 5u * 9u);
  EXPECT_NEAR(mesh->bounds().size().y, 1, 1e-4f);

  auto sheet = Kel::AssetBundleManager::LoadAllResource("ui", "ui", nullptr);
  ASSERT_EQ(sheet.size(), 3u) << "the texture and its two sprites";
  eng::Sprite* heart = Kel::AssetBundleManager::LoadSprite(loaded->transform(), "ui", "heart");
  ASSERT_NE(heart, nullptr);
  // The sheet places heart at x 4 with a pivot of 0, while star starts at x 0, so a mix-up of the
  // two sprites would show here.
  EXPECT_EQ(heart->rect().x(), 4);
  EXPECT_EQ(heart->pivot().x, 0);

  // Opens the scene's bundle first; only then is the scene asked for by its bare name.
  ASSERT_TRUE(Kel::AssetBundleManager::LoadLevel("Level", "Room"));
  eng::Scene* room = eng::SceneManager::Get().LoadScene("Room");
  ASSERT_NE(room, nullptr);
  eng::Scene direct("direct");
  ASSERT_TRUE(eng::TemplateLoader::BuildScene(direct, kRoom, "source"));
  // Stops the test if the counts differ, since the loop below uses one index for both scenes.
  ASSERT_EQ(room->rootCount(), direct.rootCount());
  for (int i = 0; i < room->rootCount(); ++i)
    EXPECT_EQ(eng::TemplateLoader::Save(*room->GetRootGameObjects()[i]),
              eng::TemplateLoader::Save(*direct.GetRootGameObjects()[i]));

  // Sounds keep their bytes; a loader that hands them back shows them.
  auto previous = eng::AssetLoaders::Register(eng::AssetKind::Audio, [](const eng::BundleEntry& e, auto& out, auto&) {
    out.push_back(std::make_shared<eng::TextAsset>(std::string(e.name()), std::string(e.text())));
    return true;
  });
  auto click = Kel::AssetBundleManager::LoadResource<eng::TextAsset>("prop", "click");
  // The earlier loader is put back before the assertion. A failing ASSERT leaves the test at once
  // and would otherwise keep the replacement registered for later tests.
  eng::AssetLoaders::Register(eng::AssetKind::Audio, previous);
  ASSERT_TRUE(click);
  EXPECT_EQ(static_cast<eng::TextAsset*>(click->asset())->text(), Wav());
}

TEST_F(ContentBuilderTest, LanguageVariantsGoToTheirOwnBundles) {
  WriteSources();
  ASSERT_TRUE(Build());
  const auto buildInfo = nlohmann::json::parse(Entry("assets/AssetBundles/Android/buildInfo.json"));
  // Both variants stand under one key, because they are one asset to the code that loads it. The
  // key is lower case while the listed paths keep the case of the sources.
  EXPECT_EQ(buildInfo["prop@banner"], nlohmann::json({"Assets/Bundles/Prop/Default/Banner.txt",
                                                      "Assets/Bundles/Prop/Zh-cn/Banner.txt"}));
  // Only the image is listed. The sprites file describes how to cut it and is not an asset of its
  // own.
  EXPECT_EQ(buildInfo["ui@ui"], nlohmann::json({"Assets/Bundles/ui/ui.png"}));
  EXPECT_TRUE(buildInfo.contains("prop@prop")) << "every bundle is listed under its own name";
  const auto names = EntryNames();
  // The variant gets its own bundle, named after the base bundle with the language added. The
  // folder checked next ends in a slash and marks the language as present in the package.
  EXPECT_NE(std::find(names.begin(), names.end(), "assets/AssetBundles/Android/prop_zh-cn.qv"), names.end());
  EXPECT_NE(std::find(names.begin(), names.end(), "assets/AssetBundles/Android/assets/bundleediting/ext/zh-cn/"),
            names.end());

  Open(Kel::EnumI18nType::kZh_cn);
  EXPECT_TRUE(Kel::PathHelper::IsLangExist(Kel::EnumI18nType::kZh_cn));
  EXPECT_FALSE(Kel::PathHelper::IsLangExist(Kel::EnumI18nType::kJp));
  // The caller uses the same two names as for the default language; the language given to Open
  // decides which bundle answers.
  auto banner = Kel::AssetBundleManager::LoadResource<eng::TextAsset>("Prop", "Banner");
  ASSERT_TRUE(banner);
  EXPECT_EQ(static_cast<eng::TextAsset*>(banner->asset())->text(), "欢迎");
}

TEST_F(ContentBuilderTest, ThePackageHoldsTheListingsTheLoaderNeeds) {
  WriteSources();
  ASSERT_TRUE(Build(7));
  const auto names = EntryNames();
  ASSERT_FALSE(names.empty());
  EXPECT_EQ(names.front(), "assets/");
  // Finds the end of the leading run of folder entries. After it no folder may follow, so a reader
  // that goes through the archive in order knows every folder before its first file.
  size_t firstFile = 0;
  while (firstFile < names.size() && names[firstFile].ends_with('/')) ++firstFile;
  for (size_t i = firstFile; i < names.size(); ++i) EXPECT_FALSE(names[i].ends_with('/')) << "folders come first";

  // The prefix is 7 characters long, which is also the number cut off further down before the
  // bundle is hashed.
  EXPECT_EQ(Entry("assets/AssetBundles/Android/prop.qv").substr(0, 7), ContentBuilder::kBundlePrefix);
  EXPECT_EQ(Entry("assets/AssetBundles/Android/Android").substr(0, 4), "EBUN") << "the manifest bundle has no prefix";

  // The listing has a line with a colon for the bundle and an indented line with the source path
  // for each asset, scenes included.
  const std::string listing = Entry("assets/AssetBundles/Android/manifest.qv");
  EXPECT_NE(listing.find("prop.qv:"), std::string::npos);
  EXPECT_NE(listing.find("\tAssets/Bundles/Prop/Cup.tpl\n"), std::string::npos);
  EXPECT_NE(listing.find("\tAssets/Bundles/Level/Room.scene\n"), std::string::npos);

  const auto meta = nlohmann::json::parse(Entry("assets/meta.json"));
  EXPECT_EQ(meta["version"], 7);
  size_t files = 0;
  for (const std::string& name : names) {
    // Folders have no content to describe, and meta.json cannot list itself, because writing its
    // own hash into it would change that hash.
    if (name.ends_with('/') || name == "assets/meta.json") continue;
    ++files;
    // Drops the 7 characters of "assets/", since the listing names files relative to that folder.
    const std::string path = name.substr(7);
    ASSERT_TRUE(meta["files"].contains(path)) << path;
    const std::string bytes = Entry(name);
    // The size is stored as text, so the number is turned into a string before comparing.
    EXPECT_EQ(meta["files"][path]["size"], std::to_string(bytes.size()));
    EXPECT_EQ(meta["files"][path]["hash"],
              Kel::Md5::Hex(Kel::Md5::Of(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size())));
  }
  // The loop proves that each packaged file is listed; equal counts prove that nothing else is.
  EXPECT_EQ(meta["files"].size(), files);

  Open();
  ASSERT_TRUE(Kel::Bundles::manifest);
  // The cup refers to Shared/Note, and nothing else in this bundle points outside it, so exactly
  // one dependency is expected.
  EXPECT_EQ(Kel::Bundles::manifest->GetAllDependencies("prop.qv"), std::vector<std::string>{"shared.qv"});
  // This hash is taken over the bundle without its prefix, while the one in meta.json covers the
  // entry as stored, prefix included. The same bundle therefore has two different digests, which
  // must not be exchanged.
  const std::string propBytes = Entry("assets/AssetBundles/Android/prop.qv").substr(7);
  const auto digest = Kel::Md5::Of(reinterpret_cast<const uint8_t*>(propBytes.data()), propBytes.size());
  EXPECT_EQ(Kel::Bundles::manifest->GetAssetBundleHash("prop.qv"), eng::Hash128::FromBytes(digest.data()));
  EXPECT_EQ(Kel::Assets::GetBundleName("Assets/Bundles/Prop/Cup.tpl"), "prop.qv");
}

TEST_F(ContentBuilderTest, TheConfigurationDatabaseIsBuiltFromSql) {
  WriteSources();
  ASSERT_TRUE(Build());
  // SQLite opens the database from a path, so the entry is first written out as a file of its own.
  const fs::path db = temp.path() / "config.db";
  Write(db, Entry("assets/Settings/config.db"));
  sqlite3* handle = nullptr;
  ASSERT_EQ(sqlite3_open_v2(db.string().c_str(), &handle, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* query = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(handle, "SELECT name FROM level ORDER BY id", -1, &query, nullptr), SQLITE_OK);
  std::vector<std::string> rows;
  while (sqlite3_step(query) == SQLITE_ROW) rows.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(query, 0)));
  // The statement has to go before the connection: sqlite3_close refuses to close while a
  // statement is still open, and the file is replaced further down.
  sqlite3_finalize(query);
  sqlite3_close(handle);
  EXPECT_EQ(rows, (std::vector<std::string>{"第一关", "two"}));

  fs::remove_all(sources / "config");
  ASSERT_TRUE(Build()) << "no SQL gives an empty database";
  Write(db, Entry("assets/Settings/config.db"));
  ASSERT_EQ(sqlite3_open_v2(db.string().c_str(), &handle, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  // The table sqlite_master lists what a database contains, so a count of 0 means a valid database
  // without tables, not a missing file.
  ASSERT_EQ(sqlite3_prepare_v2(handle, "SELECT count(*) FROM sqlite_master", -1, &query, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(query), SQLITE_ROW);
  EXPECT_EQ(sqlite3_column_int(query, 0), 0);
  sqlite3_finalize(query);
  sqlite3_close(handle);
}

constexpr const char* kPlayerSettings =
    R"({"productName": "Toys", "version": "1.2.3", "scenes": ["Boot", "init"],
        "game": {"gameKey": "100_1_1", "serverAddress": "https://example.org"}})";

TEST_F(ContentBuilderTest, TheBuildsSettingsAndScenesShipOutsideTheContentManifest) {
  WriteSources();
  Write(sources / "player/settings.json", kPlayerSettings);
  Write(sources / "player/Boot.scene", R"({"name": "Boot", "roots": []})");
  Write(sources / "player/init.scene", kRoom);
  ASSERT_TRUE(Build()) << (errors.empty() ? "" : errors.front());
  // The settings and scenes must arrive byte for byte, without being parsed and written again.
  EXPECT_EQ(Entry("assets/Player/settings.json"), kPlayerSettings);
  EXPECT_EQ(Entry("assets/Player/init.scene"), kRoom);
  const auto meta = nlohmann::json::parse(Entry("assets/meta.json"));
  // These files are in the package but not in the listing of updatable content, whereas the
  // configuration database is in both.
  for (const auto& [path, header] : meta["files"].items()) EXPECT_FALSE(path.starts_with("Player/")) << path;
  EXPECT_TRUE(meta["files"].contains("Settings/config.db"));
}

TEST_F(ContentBuilderTest, BrokenBuildSettingsFailTheBuild) {
  const std::string boot = R"({"name": "Boot", "roots": []})";
  // Each case is a set of build settings with one mistake, the scene files beside it, and a part
  // of the message expected. The rule holds both ways: a listed scene must exist, and a scene file
  // that exists must be listed.
  const struct {
    const char* what;
    std::string settings;
    std::vector<std::pair<std::string, std::string>> scenes;
    const char* error;
  } cases[] = {
      {"not settings", "{}", {}, "productName"},
      {"listed scene missing", R"({"productName": "T", "version": "1", "scenes": ["Boot", "init"]})",
       {{"Boot.scene", boot}}, "player/init.scene cannot be read"},
      {"scene without roots", R"({"productName": "T", "version": "1", "scenes": ["Boot"]})", {{"Boot.scene", "{}"}},
       "without a \"roots\" array"},
      {"scene nobody lists", R"({"productName": "T", "version": "1", "scenes": ["Boot"]})",
       {{"Boot.scene", boot}, {"Old.scene", boot}}, "player/Old.scene: not a scene"},
      {"malformed game key",
       R"({"productName": "T", "version": "1", "scenes": ["Boot"], "game": {"gameKey": "1001_1"}})",
       {{"Boot.scene", boot}}, "game key"},
      {"server that is no web address",
       R"({"productName": "T", "version": "1", "scenes": ["Boot"], "game": {"serverAddress": "file:///etc"}})",
       {{"Boot.scene", boot}}, "server address"},
  };
  // Stands for the result of an earlier build. It lies outside the sources folder, so emptying
  // that folder between cases does not touch it.
  Write(package, "old package");
  for (const auto& c : cases) {
    fs::remove_all(sources);
    Write(sources / "player/settings.json", c.settings);
    for (const auto& [name, text] : c.scenes) Write(sources / "player" / name, text);
    EXPECT_FALSE(Build()) << c.what;
    ASSERT_FALSE(errors.empty()) << c.what;
    // Looks at the first error, so the mistake of the case has to be reported before anything that
    // follows from it.
    EXPECT_NE(errors.front().find(c.error), std::string::npos) << c.what << ": " << errors.front();
    EXPECT_EQ(Read(package), "old package") << c.what;
  }
}

// Compares the archives as whole files, so entry order and zip metadata must be the same as well
// as the contents.
TEST_F(ContentBuilderTest, BuildingTwiceGivesTheSamePackage) {
  WriteSources();
  ASSERT_TRUE(Build());
  const std::string first = Read(package);
  ASSERT_TRUE(Build());
  EXPECT_EQ(first, Read(package));
}

TEST_F(ContentBuilderTest, CheckedTreesThatHoldThemselvesAreFreed) {
  // An empty "$ref" points to the root of the template, so Leaf holds the tree it is part of. The
  // scene below makes the same circle by naming its root Floor. The builder loads both while
  // checking them and has to break the circles afterwards.
  Write(sources / "bundles/Prop/Loop.tpl", R"({"name": "Loop", "children": [{"name": "Leaf",
    "components": [{"$type": "RootHolder", "root": {"$ref": ""}}]}]})");
  Write(sources / "bundles/Level/Loop.scene", R"({"roots": [{"name": "Floor", "children": [{"name": "Tile",
    "components": [{"$type": "RootHolder", "root": {"$ref": "Floor"}}]}]}]})");
  // The count is taken before the build and compared after it, so the test does not depend on what
  // earlier tests left alive.
  const int before = RootHolder::living;
  ASSERT_TRUE(Build()) << (errors.empty() ? "" : errors.front());
  EXPECT_EQ(RootHolder::living, before);
}

TEST_F(ContentBuilderTest, ContentErrorsFailTheBuildAndKeepTheOldPackage) {
  struct Case {
    const char* what;
    // Pairs of path and contents. Contents with zero bytes, such as the JPEG start, are built with
    // an explicit length so that they are not cut short.
    std::vector<std::pair<std::string, std::string>> files;
    const char* error;
  };
  // The cases hold the smallest sources that show one mistake, often just past a limit. A sprite
  // starting at x 1 with width 2 reaches 3 in an image 2 wide; index 3 is the first one outside 3
  // vertices; 1e39 is a valid JSON number but too large for a float. In the pour case, speed 90
  // for 3 seconds would allow 270 degrees, but the unset rotateMax stays at 80. Round messages
  // count steps from 1, while wiring messages count them from 0.
  const std::vector<Case> cases = {
      {"unknown extension", {{"bundles/a/x.psd", "?"}}, "unknown kind of content file"},
      {"template not JSON", {{"bundles/a/x.tpl", "{"}}, "is not a JSON object"},
      {"scene without roots", {{"bundles/a/x.scene", "{}"}}, "without a \"roots\" array"},
      {"image not an image", {{"bundles/a/x.png", "text"}}, "is not a PNG image"},
      {"JPEG image", {{"bundles/a/x.jpg", std::string("\xff\xd8\xff\xe0\0\x10JFIF\0", 11)}}, "the game reads PNG only"},
      {"sound not a sound", {{"bundles/a/x.ogg", "text"}}, "neither a WAV nor an OGG"},
      {"two assets one name", {{"bundles/a/x.txt", "1"}, {"bundles/a/x.tpl", "{}"}}, "already goes by the name a@x"},
      {"reference to nothing", {{"bundles/a/x.tpl", R"({"c": {"$asset": "b/none"}})"}}, "names no asset"},
      {"reference without bundle", {{"bundles/a/x.tpl", R"({"c": {"$asset": "none"}})"}}, "is not \"bundle/name\""},
      {"bad sprites", {{"bundles/a/x.png", Png(2, 2)}, {"bundles/a/x.sprites", R"({"sprites": [{}]})"}}, "sprites file"},
      {"sprite with a pixelsPerUnit of text",
       {{"bundles/a/x.png", Png(2, 2)},
        {"bundles/a/x.sprites", R"({"sprites": [{"name": "s", "rect": [0, 0, 2, 2], "pixelsPerUnit": "many"}]})"}},
       "pixelsPerUnit needs a number"},
      {"sprite with a pivot past the float range",
       {{"bundles/a/x.png", Png(2, 2)},
        {"bundles/a/x.sprites", R"({"sprites": [{"name": "s", "rect": [0, 0, 2, 2], "pivot": [0, 1e39]}]})"}},
       "pivot needs 2 numbers"},
      {"sprite outside its image",
       {{"bundles/a/x.png", Png(2, 2)}, {"bundles/a/x.sprites", R"({"sprites": [{"name": "s", "rect": [1, 0, 2, 2]}]})"}},
       "lies outside the image"},
      {"folders differ in case", {{"bundles/a/x.txt", "1"}, {"bundles/A/y.txt", "2"}}, "differ only in case"},
      {"folder name with a dot", {{"bundles/a.b/x.txt", "1"}}, "may not hold"},
      {"bundles in a cycle",
       {{"bundles/a/x.tpl", R"({"c": {"$asset": "b/y"}})"}, {"bundles/b/y.tpl", R"({"c": {"$asset": "a/x"}})"}},
       "depend on each other"},
      {"bad SQL", {{"config/x.sql", "CREATE TABLE;"}}, "x.sql"},
      {"sound that does not decode", {{"bundles/a/x.wav", std::string("RIFF\x04\0\0\0WAVE", 12)}}, "cannot be read"},
      {"material without a shader", {{"bundles/a/x.mat", R"({"properties": {}})"}}, "without a \"shader\""},
      {"material property of no kind",
       {{"bundles/a/x.mat", R"({"shader": "Standard", "properties": {"_Color": "red"}})"}}, "property _Color"},
      {"material queue not a number", {{"bundles/a/x.mat", R"({"shader": "Standard", "renderQueue": "x"})"}},
       "renderQueue"},
      {"material texture to nothing",
       {{"bundles/a/x.mat", R"({"shader": "Standard", "properties": {"_MainTex": {"$asset": "a/none"}}})"}},
       "names no asset"},
      {"mesh normals short", {{"bundles/a/x.mesh", R"({"vertices": [[0,0,0],[1,0,0]], "normals": [[0,0,1]]})"}},
       "\"normals\" has 1 items for 2 vertices"},
      {"mesh index past its vertices",
       {{"bundles/a/x.mesh", R"({"vertices": [[0,0,0],[1,0,0],[0,1,0]], "submeshes": [[0, 1, 3]]})"}},
       "triangle index"},
      {"mesh without vertices", {{"bundles/a/x.mesh", R"({"submeshes": []})"}}, "with \"vertices\""},
      {"mesh shape that cannot be built", {{"bundles/a/x.mesh", R"({"shapes": [{"shape": "lathe"}]})"}},
       "a/x.mesh shape 0 (lathe): needs profile"},
      {"shader of two lines", {{"bundles/a/x.shader", "Standard\nUnlit/Color"}}, "more than one line"},
      {"shader named by nothing", {{"bundles/a/x.shader", R"({"name": 3})"}}, "neither a name nor"},
      {"a bundle folder that would be the listing's bundle", {{"bundles/Manifest/x.txt", "1"}},
       "bundle folder Manifest would be the bundle manifest.qv"},
      {"sprites without their image", {{"bundles/a/x.sprites", kSheet}}, "a/x.sprites: a sprites file without its image"},
      {"template of an unknown component", {{"bundles/a/x.tpl", R"({"name": "X", "components": [{"$type": "Nope"}]})"}},
       "a/x.tpl cannot be loaded: X: unknown component type Nope"},
      {"template field of the wrong kind",
       {{"bundles/a/x.tpl", R"({"name": "X", "components": [{"$type": "BuildProbe", "label": 3}]})"}},
       "BuildProbe.label: expected string"},
      {"scene of an unknown component",
       {{"bundles/a/x.scene", R"({"roots": [{"name": "R", "components": [{"$type": "Nope"}]}]})"}},
       "a/x.scene cannot be loaded: R: unknown component type Nope"},
      {"template whose flowchart wires past its operations",
       {{"bundles/a/x.tpl", R"({"name": "X", "components": [{"$type": "StepFlowchart", "Contents": [{"Name": "S",
            "Operations": [{"$type": "DebugLog"}], "Wireds": [{"Left": -1, "Right": 3}]}]}]})"}},
       "X: step 0 \"S\": wire 0 leads to operation 3, outside its 1 operations"},
      {"scene whose flowchart has an empty operation",
       {{"bundles/a/x.scene", R"({"roots": [{"name": "R", "components": [{"$type": "StepFlowchart", "Contents": [
            {"Name": "S", "Operations": [null]}]}]}]})"}},
       "step 0 \"S\": operation 0: empty operation entry"},
      {"flowchart enum out of its range",
       {{"bundles/a/x.tpl", R"({"name": "X", "components": [{"$type": "StepFlowchart", "Contents": [{"Name": "S",
            "Operations": [{"$type": "DebugLog", "LogType": 9}]}]}]})"}},
       "DebugLog.LogType: 9 is not one of its values"},
      {"template field misspelt",
       {{"bundles/a/x.tpl", R"({"name": "x", "children": [{"name": "bar", "components": [
            {"$type": "Image", "fillAmout": 0.5}]}]})"}},
       "Image with no field fillAmout at x/bar"},
      {"scene component without a type",
       {{"bundles/a/x.scene", R"({"roots": [{"name": "r", "components": [{"speed": 1}]}]})"}},
       "component without a \"$type\" at r"},
      {"pour that never passes 90 degrees",
       {{"bundles/DiyMethod/Squishy.tpl", R"({"name": "Squishy", "components": [{"$type": "StepFlowchart",
            "Contents": [{"Name": "撕开外围", "Operations": [{"$type": "StepPaperOut", "timerPaper": 2}]},
                         {"Name": "倒水", "Operations": [{"$type": "SetActive"},
                           {"$type": "StepPourSoap", "rotateSpeed": 90, "timeAll": 3,
                            "goRotate": {"$ref": "Cup"}}]}]}], "children": [{"name": "Cup"}]})"}},
       "Squishy.tpl has a round that cannot finish at Squishy, step 2 \"倒水\", StepPourSoap: rotateMax is 80: the cup "
       "never passes 90 degrees"},
      {"tearing without a time, deep in a scene",
       {{"bundles/a/x.scene", R"({"roots": [{"name": "Room", "children": [{"name": "Method", "components": [
            {"$type": "StepFlowchart", "Contents": [{"Name": "tear", "Operations": [{"$type": "StepPaperOut"}]}]}]}]}]})"}},
       "has a round that cannot finish at Room/Method, step 1 \"tear\", StepPaperOut: timerPaper is 0"},
      {"step setting of the wrong kind",
       {{"bundles/a/x.tpl", R"({"name": "x", "components": [{"$type": "StepFlowchart",
            "Contents": [{"Operations": [{"$type": "StepPourSoap", "rotateMax": "high"}]}]}]})"}},
       "StepPourSoap.rotateMax: expected float, found string"},
      {"template component that is no component",
       {{"bundles/a/x.tpl", R"({"name": "x", "components": [{"$type": "GameObject"}]})"}}, "which is no component"},
      {"clip without a type", {{"bundles/a/x.anim", R"({"length": 1})"}}, "without a \"$type\""},
      {"clip of an unknown type", {{"bundles/a/x.anim", R"({"$type": "Clip"})"}}, "unknown type Clip"},
      {"clip that is a component", {{"bundles/a/x.anim", R"({"$type": "Animator"})"}}, "cannot be made from its fields"},
      {"clip field misspelt", {{"bundles/a/x.anim", R"({"$type": "AnimationClip", "lenght": 1})"}},
       "AnimationClip with no field lenght"},
      {"key field misspelt",
       {{"bundles/a/x.anim",
         R"({"$type": "AnimationClip", "curves": [{"path": "", "property": "localPosition.y", "keys": [{"tme": 0}]}]})"}},
       "Keyframe with no field tme at curves[0].keys[0]"},
      {"colour sets without throws",
       {{"bundles/a/x.scene", R"({"roots": [{"name": "r", "components": [{"$type": "ColorMgr", "FallToyAnis": []}]}]})"}},
       "colour sets without throws (FallToyAnis) at r"},
      {"colour sets that leave the throws out",
       {{"bundles/a/x.tpl", R"({"name": "x", "components": [{"$type": "ColorMgr", "m_toyColors": ["#FFFFFF"]}]})"}},
       "colour sets without throws (FallToyAnis) at x"},
      {"a throw without a hand state",
       {{"bundles/a/x.tpl", R"({"name": "x", "components": [{"$type": "ColorMgr",
            "FallToyAnis": [{"Name": "throw_a", "Pos": [0, 1, 2]}, {"Pos": [0, 1, 2]}]}]})"}},
       "a throw (FallToyAnis) that names no hand state at x"},
      {"controller state to no clip",
       {{"bundles/a/x.controller",
         R"({"$type": "AnimatorController", "layers": [{"states": [{"name": "idle", "clip": {"$asset": "a/none"}}]}]})"}},
       "names no asset"},
  };
  // Written once for the whole loop: if one failing build replaced or deleted it, the check at the
  // end of that case would fail.
  Write(package, "old package");
  for (const Case& c : cases) {
    // Each case starts without sources, so a file from the case before cannot cause the error or
    // hide it.
    fs::remove_all(sources);
    for (const auto& [path, bytes] : c.files) Write(sources / path, bytes);
    EXPECT_FALSE(Build()) << c.what;
    ASSERT_FALSE(errors.empty()) << c.what;
    EXPECT_NE(errors.front().find(c.error), std::string::npos) << c.what << ": " << errors.front();
    EXPECT_EQ(Read(package), "old package") << c.what;
  }
}

TEST(Md5Test, KnownDigests) {
  auto hex = [](const std::string& text) {
    return Kel::Md5::Hex(Kel::Md5::Of(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
  };
  EXPECT_EQ(hex(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(hex("The quick brown fox jumps over the lazy dog"), "9e107d9d372bb6826bd81d3542a419d6");
  // Exactly 64 bytes fill one MD5 block, so the padding and the length need a second one. This is
  // where mistakes in handling the block limit show.
  EXPECT_EQ(hex(std::string(64, 'a')), "014842d480b571495a4a0363793f7367");
  // A million bytes are 15625 blocks of 64, which tests the state carried from block to block.
  EXPECT_EQ(hex(std::string(1000000, 'a')), "7707d6ae4e027c70eea2a935c2296f21");
  Kel::Md5 pieces;
  const std::string text = "The quick brown fox jumps over the lazy dog";
  // Feeding the text one byte at a time must give the digest of the whole text, so Update has to
  // collect partial blocks between calls.
  for (char c : text) pieces.Update(reinterpret_cast<const uint8_t*>(&c), 1);
  EXPECT_EQ(Kel::Md5::Hex(pieces.Finish()), "9e107d9d372bb6826bd81d3542a419d6");
}

}  // namespace
}  // namespace tools_test
