// The content builder's code modules: stored enciphered, signed beside them, and the
// development key pair that local builds use.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>

#include "content/hotfix/HotfixSettings.h"
#include "content/hotfix/ModuleSignature.h"
#include "core/paths/FileDecode.h"
#include "engine/content/AssetBundle.h"
#include "engine/content/TextAsset.h"
#include "tools/CodeModulePacker.h"
#include "tools/ContentBuilder.h"

namespace tools_test {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

// Gives each test a folder of its own with sources below "assets", and the options to build them.
// The tests stop after Collect and read the results from the builder's memory, so they need no
// finished package file.
class CodeModulePackingTest : public ::testing::Test {
 protected:
  CodeModulePackingTest() {
    // The process id separates test programs running at the same time, and the counter separates
    // fixtures within one process.
    static std::atomic<int> counter{0};
    root = fs::temp_directory_path() / ("toys-modules-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    fs::remove_all(root);
  }
  ~CodeModulePackingTest() override {
    // The overload with an error code does not throw on a failed removal, which matters because an
    // exception leaving a destructor ends the program.
    std::error_code ec;
    fs::remove_all(root, ec);
  }
  void Write(const std::string& relative, const std::string& bytes) {
    const fs::path file = root / "assets" / relative;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
  }
  // Without an argument the development key signs the build. An empty path means that no key was
  // given, which the failure cases and the build without modules use.
  Kel::ContentBuildOptions Options(fs::path key = TOYS_SOURCE_DIR "/tools/keys/dev-module-signing.key") {
    Kel::ContentBuildOptions options;
    options.assetsFolder = root / "assets";
    options.packageFile = root / "out" / "package.zip";
    options.signingKeyFile = std::move(key);
    return options;
  }
  // An entry of a built bundle ("AssetBundles/Android/<bundle>.qv"), through the engine.
  static std::string Entry(const Kel::ContentBuilder& builder, const std::string& bundle, const std::string& name) {
    // A built bundle starts with kBundlePrefix, which has to be skipped before the engine can read
    // the rest. A bundle that was not built makes at() throw, which fails the test.
    const Bytes& file = builder.files().at("AssetBundles/Android/" + bundle);
    auto opened = eng::AssetBundle::LoadFromMemory(Bytes(file.begin() + Kel::ContentBuilder::kBundlePrefix.size(), file.end()));
    if (!opened) return "<no bundle>";
    auto text = opened->LoadAsset<eng::TextAsset>(name);
    // The text is copied out before the bundle is unloaded together with its objects. A missing
    // entry gives a marker string, so a failed comparison shows what was absent.
    std::string out = text ? text->text() : "<no entry>";
    opened->Unload(true);
    return out;
  }

  fs::path root;
  // The length of 8 keeps the final zero byte, which a plain literal conversion would drop. The
  // literal is split after \x7f because the E of ELF is itself a hexadecimal digit and would be
  // read as part of the escape.
  const std::string module = std::string("\x7f" "ELF\x02\x01\x01\x00", 8) + std::string(100, 'x');
};

TEST_F(CodeModulePackingTest, TheDevelopmentKeyMatchesThePublicKeySetting) {
  Kel::CodeModulePacker packer;
  std::string error;
  ASSERT_TRUE(packer.LoadKey(TOYS_SOURCE_DIR "/tools/keys/dev-module-signing.key", error)) << error;
  // The public key derived from the development key file must equal the one in the settings, or
  // modules signed by a local build would not verify.
  EXPECT_EQ(packer.PublicKeyHex(), Kel::HotfixSettings::ModulePublicKey());
}

TEST_F(CodeModulePackingTest, AModuleIsStoredEncipheredWithItsSignatureBeside) {
  Write("bundles/code/Logic.so", module);
  Write("bundles/code/Notes.txt", "plain content stays as it is");
  Kel::ContentBuilder builder(Options());
  ASSERT_TRUE(builder.Collect()) << (builder.errors().empty() ? "" : builder.errors().front());

  const std::string stored = Entry(builder, "code.qv", "Logic");
  const Bytes storedBytes(stored.begin(), stored.end());
  EXPECT_FALSE(Kel::FileHelper::IsPlainModule(storedBytes));
  EXPECT_EQ(Kel::FileHelper::FileDecode(storedBytes), Bytes(module.begin(), module.end()));
  const std::string signature = Entry(builder, "code.qv", "Logic.sig");
  std::string error;
  // The signature covers the stored, enciphered bytes, not the module before enciphering. Changing
  // the order of these two steps in the packer would break verification here.
  EXPECT_TRUE(Kel::ModuleSignature::Verify(storedBytes, Bytes(signature.begin(), signature.end()),
                                           Kel::HotfixSettings::ModulePublicKey(), error))
      << error;
  EXPECT_EQ(Entry(builder, "code.qv", "Notes"), "plain content stays as it is");

  const Bytes& info = builder.files().at("AssetBundles/Android/buildInfo.json");
  const std::string infoText(info.begin(), info.end());
  // The signature is listed as an asset of its own, under the lower-case form bundle@name.
  EXPECT_NE(infoText.find("\"code@logic.sig\""), std::string::npos);
  // No path in the build may mention "signing", which would hint that the key file had been
  // carried along.
  for (const auto& [path, bytes] : builder.files()) EXPECT_EQ(path.find("signing"), std::string::npos) << path;
}

TEST_F(CodeModulePackingTest, ModulesThatCannotBePackedFailTheBuild) {
  // This file lies in the folder that each case empties, so the loop has to write it anew every
  // time.
  const fs::path badKey = root / "bad.key";
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> files;
    fs::path key;
    const char* error;
  };
  const std::vector<Case> cases = {
      {"no signing key", {{"bundles/code/Logic.so", module}}, "", "no signing key was given"},
      {"a key file that is no key", {{"bundles/code/Logic.so", module}}, badKey, "not 64 hexadecimal digits"},
      {"a missing key file", {{"bundles/code/Logic.so", module}}, root / "none.key", "cannot read the signing key"},
      {"not a shared object", {{"bundles/code/Logic.so", "MZ not ours"}}, TOYS_SOURCE_DIR "/tools/keys/dev-module-signing.key",
       "not a shared object"},
      {"the signature's name taken", {{"bundles/code/Logic.so", module}, {"bundles/code/Logic.sig.txt", "x"}},
       TOYS_SOURCE_DIR "/tools/keys/dev-module-signing.key", "is taken"},
      {"a module among the resources", {{"resources/Logic.so", module}},
       TOYS_SOURCE_DIR "/tools/keys/dev-module-signing.key", "belong in a bundle"},
  };
  for (const Case& c : cases) {
    fs::remove_all(root);
    for (const auto& [path, bytes] : c.files) Write(path, bytes);
    // The stream does not create folders. Write has already made the root by now, so this line
    // must stay after it.
    std::ofstream(badKey) << "# not a key\n1234\n";
    Kel::ContentBuilder builder(Options(c.key));
    EXPECT_FALSE(builder.Collect()) << c.what;
    ASSERT_FALSE(builder.errors().empty()) << c.what;
    EXPECT_NE(builder.errors().front().find(c.error), std::string::npos) << c.what << ": " << builder.errors().front();
  }
  // Content without modules needs no key.
  fs::remove_all(root);
  Write("bundles/a/x.txt", "1");
  Kel::ContentBuilder builder(Options(""));
  EXPECT_TRUE(builder.Collect());
}

}  // namespace
}  // namespace tools_test
