/*
 * Tests PlayerSettings from JSON text to a configured engine: Parse refuses unusable settings with
 * a telling error, Read takes them from the package that the platform points to, and Apply passes
 * version, product name, layers and scenes on to the engine. MakeZip writes small packages into a
 * temporary folder for this. The package path has to be set before Read, and the scenes become
 * loadable by name through Apply.
 */
#include "engine/content/PlayerSettings.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <map>

#include "engine/console/Console.h"
#include "engine/physics/LayerMask.h"
#include "engine/platform/Platform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Engine.h"
#include "tests/engine/platform/TestFolder.h"

namespace eng {
namespace {

// Returns void because the ASSERT macros need it; a failure leaves this helper but not the calling
// test.
void MakeZip(const std::string& path, const std::map<std::string, std::string>& files) {
  int error = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  ASSERT_NE(archive, nullptr);
  for (const auto& [name, content] : files) {
    // The final 0 tells libzip not to take ownership of the buffer, and it reads the content no
    // earlier than zip_close. The strings in files must therefore stay alive until then, which the
    // caller's map does.
    zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
    ASSERT_GE(zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8), 0);
  }
  ASSERT_EQ(zip_close(archive), 0);
}

// The order of scenes matters, since firstScene() returns the first of them, "Boot".
constexpr const char* kSettings =
    R"({"productName": "Toys", "version": "2.1.0", "scenes": ["Boot", "init"], "game": {"gameKey": "123_4_5"}})";

TEST(PlayerSettingsTest, RefusesSettingsThatNameNoUsableScenes) {
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {"[]", "not a JSON object"},
      {R"({"version": "1", "scenes": ["a"]})", "productName"},
      {R"({"productName": "T", "version": "", "scenes": ["a"]})", "version"},
      {R"({"productName": "T", "version": "1", "scenes": []})", "at least one"},
      {R"({"productName": "T", "version": "1", "scenes": ["../a"]})", "plain name"},
      {R"({"productName": "T", "version": "1", "scenes": ["a", "a"]})", "twice"},
      {R"({"productName": "T", "version": "1", "scenes": ["a"], "game": {"gameKey": 7}})", "gameKey"},
      {R"({"productName": "T", "version": "1", "scenes": ["a"], "layers": ["Player"]})", "layers"},
      {R"({"productName": "T", "version": "1", "scenes": ["a"], "layers": {"32": "Player"}})", "\"32\""},
      {R"({"productName": "T", "version": "1", "scenes": ["a"], "layers": {"-1": "Player"}})", "\"-1\""},
      {R"({"productName": "T", "version": "1", "scenes": ["a"], "layers": {"8": ""}})", "\"8\""},
      {R"({"productName": "T", "version": "1", "scenes": ["a"], "layers": {"8": "A", "9": "A"}})", "two layers A"},
  };
  // Each text must be refused and its error must contain the given fragment, so a refusal for some
  // other reason fails too. The layer keys 32 and -1 lie just outside the range 0 to 31, the bits
  // of a 32-bit mask.
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(PlayerSettings::Parse(c.text, error)) << c.text;
    EXPECT_NE(error.find(c.error), std::string::npos) << c.text << " -> " << error;
  }
}

TEST(PlayerSettingsTest, AppliedSettingsNameTheBuildAndItsScenesLoadByName) {
  plat_test::TestFolder folder;
  const std::string package = folder / "toys.zip";
  MakeZip(package, {{"assets/Player/settings.json", kSettings},
                    {"assets/Player/Boot.scene", R"({"name": "Boot", "roots": [{"name": "Loader"}]})"},
                    {"assets/Player/init.scene", R"({"name": "init", "roots": [{"name": "App"}, {"name": "Root"}]})"}});
  Engine engine;
  engine.platform().SetPackagePath(package);
  std::string error;
  auto settings = PlayerSettings::Read(engine.platform(), error);
  ASSERT_TRUE(settings) << error;
  EXPECT_EQ(settings->firstScene(), "Boot");
  EXPECT_EQ(settings->GameValue("gameKey"), "123_4_5");
  // An absent key gives an empty string, not an error.
  EXPECT_EQ(settings->GameValue("absent"), "");
  ASSERT_TRUE(settings->Apply(engine));
  EXPECT_EQ(engine.platform().version(), "2.1.0");
  EXPECT_EQ(engine.platform().productName(), "Toys");
  ASSERT_NE(engine.scenes().LoadScene("init"), nullptr);
  EXPECT_NE(GameObject::Find("Root"), nullptr);
  ASSERT_NE(engine.scenes().LoadScene("Boot"), nullptr);
  EXPECT_NE(GameObject::Find("Loader"), nullptr);
  // Loading "Boot" replaces "init", so the objects of the earlier scene are gone.
  EXPECT_EQ(GameObject::Find("Root"), nullptr);
}

TEST(PlayerSettingsTest, TheGamesLayersAreNamedWhenTheSettingsApply) {
  std::string error;
  auto settings = PlayerSettings::Parse(
      R"({"productName": "T", "version": "1", "scenes": ["a"], "layers": {"8": "Player", "31": "Ground"}})", error);
  ASSERT_TRUE(settings) << error;
  Engine engine;
  ConsoleCapture console;
  settings->Apply(engine);  // the scene "a" is not in a package; the layers are named anyway
  EXPECT_EQ(LayerMask::NameToLayer("Player"), 8);
  // Layer n becomes bit n of the mask, so 8 adds 256 and 31 sets the top bit of a 32-bit int.
  EXPECT_EQ(LayerMask::GetMask({"Player", "Ground"}), (1 << 8) | (1 << 31));
  EXPECT_EQ(LayerMask::NameToLayer("Default"), 0) << "built-in names stay";
  // Layer names are shared by the whole process and would outlast this engine, so they are reset
  // for the tests that follow.
  LayerMask::ResetLayerNames();
}

TEST(PlayerSettingsTest, APackageWithoutSettingsOrWithAMissingSceneIsReported) {
  plat_test::TestFolder folder;
  const std::string package = folder / "toys.zip";
  MakeZip(package, {{"assets/Player/settings.json", kSettings},
                    {"assets/Player/Boot.scene", R"({"name": "Boot", "roots": []})"}});
  ConsoleCapture console;
  Engine engine;
  std::string error;
  // The engine has no package path yet, so Read fails and its error names the file it wanted.
  EXPECT_FALSE(PlayerSettings::Read(engine.platform(), error));  // no package at all
  EXPECT_NE(error.find("Player/settings.json"), std::string::npos);
  engine.platform().SetPackagePath(package);
  auto settings = PlayerSettings::Read(engine.platform(), error);
  ASSERT_TRUE(settings);
  // The settings list "init" but the package lacks it. Apply reports failure, yet it still
  // registers the scenes it did find, as the "Boot" check below shows, so false does not mean that
  // nothing changed.
  EXPECT_FALSE(settings->Apply(engine));
  EXPECT_TRUE(console.Contains("build scene init is missing"));
  EXPECT_TRUE(engine.scenes().CanLoad("Boot"));
  EXPECT_FALSE(engine.scenes().CanLoad("init"));
}

}  // namespace
}  // namespace eng
