#include "core/paths/FileHelper.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/console/Console.h"
#include "tests/core/CoreServicesFixture.h"

namespace Kel {
namespace {

namespace fs = std::filesystem;
using core_test::ReadText;
using core_test::WriteText;

class FileHelperTest : public core_test::CoreServicesTest {
 protected:
  void SetUp() override {
    CoreServicesTest::SetUp();
    core_test::MakeZip(package, {{"assets/Settings/config.db", "packaged db"}, {"assets/meta.json", "{}"}});
  }
  std::string inPackage(const std::string& name) { return "jar:file://" + package + "!/assets/" + name; }
};

TEST(FileHelperNames, SuffixAndFolderPart) {
  struct Case {
    const char* name;
    const char* suffix;
    const char* folder;
  };
  for (const Case& c : {Case{"a/b/File.PNG", "png", "a/b"}, Case{"noext", "", ""}, Case{"x.tar.GZ", "gz", ""},
                        Case{"dir.v2/readme", "v2/readme", "dir.v2"}}) {
    EXPECT_EQ(FileHelper::GetSuffix(c.name), c.suffix) << c.name;
    EXPECT_EQ(FileHelper::GetFilePath(c.name), c.folder) << c.name;
  }
  EXPECT_TRUE(FileHelper::IsAndroidStreamingAssets("jar:file:///p.apk!/assets/x"));
  EXPECT_FALSE(FileHelper::IsAndroidStreamingAssets("/data/assets/x"));
}

TEST_F(FileHelperTest, ExistenceInsideAndOutsideThePackage) {
  EXPECT_TRUE(FileHelper::IsFileExist(inPackage("Settings/config.db")));
  EXPECT_TRUE(FileHelper::IsFileExist(package + "!/assets/meta.json"));
  EXPECT_FALSE(FileHelper::IsFileExist(inPackage("Settings/none.db")));
  EXPECT_TRUE(FileHelper::IsFolderExits(inPackage("Settings/")));
  EXPECT_FALSE(FileHelper::IsFolderExits(inPackage("Other/")));
  EXPECT_FALSE(FileHelper::IsFileExist(""));
  EXPECT_FALSE(FileHelper::IsFolderExits(""));
  WriteText(folder / "plain/file.txt", "x");
  EXPECT_TRUE(FileHelper::IsFileExist(folder / "plain/file.txt"));
  EXPECT_FALSE(FileHelper::IsFileExist(folder / "plain"));
  EXPECT_TRUE(FileHelper::IsFolderExits(folder / "plain"));
}

TEST_F(FileHelperTest, CreateAndDeleteAnswerWhetherTheyDidSomething) {
  EXPECT_TRUE(FileHelper::CreateNewFolder(folder / "a/b/c"));
  EXPECT_FALSE(FileHelper::CreateNewFolder(folder / "a/b/c"));
  WriteText(folder / "a/f.txt", "x");
  EXPECT_TRUE(FileHelper::DeleteFileSync(folder / "a/f.txt"));
  EXPECT_FALSE(FileHelper::DeleteFileSync(folder / "a/f.txt"));
}

TEST_F(FileHelperTest, MoveReplacesTheDestinationOnlyWhenTheSourceIsThere) {
  WriteText(folder / "dest.txt", "good local copy");
  EXPECT_FALSE(FileHelper::MoveFileSync(folder / "missing.txt", folder / "dest.txt"));
  EXPECT_EQ(ReadText(folder / "dest.txt"), "good local copy");

  WriteText(folder / "src.txt", "new");
  EXPECT_TRUE(FileHelper::MoveFileSync(folder / "src.txt", folder / "dest.txt"));
  EXPECT_EQ(ReadText(folder / "dest.txt"), "new");
  EXPECT_FALSE(fs::exists(folder / "src.txt"));
}

TEST_F(FileHelperTest, CopyFromThePackageAndFromPlainFiles) {
  eng::ConsoleCapture capture;
  ASSERT_TRUE(FileHelper::CopyFile(inPackage("Settings/config.db"), folder / "config.db"));
  EXPECT_EQ(ReadText(folder / "config.db"), "packaged db");
  EXPECT_TRUE(capture.Contains("安卓包内文件释放 " + inPackage("Settings/config.db") + " " + (folder / "config.db") +
                               " len:11"));

  WriteText(folder / "plain.txt", "plain");
  ASSERT_TRUE(FileHelper::CopyFile(folder / "plain.txt", folder / "config.db"));
  EXPECT_EQ(ReadText(folder / "config.db"), "plain");
  EXPECT_FALSE(FileHelper::CopyFile(folder / "none.txt", folder / "config.db"));
  EXPECT_EQ(ReadText(folder / "config.db"), "plain");
  EXPECT_FALSE(FileHelper::CopyFile(inPackage("none.db"), folder / "config.db"));
  EXPECT_EQ(ReadText(folder / "config.db"), "plain");
}

TEST_F(FileHelperTest, WriteFileLeavesExactlyTheNewBytes) {
  WriteText(folder / "w.bin", "a much longer old content");
  const std::vector<uint8_t> bytes = {'n', 'e', 'w'};
  EXPECT_TRUE(FileHelper::WriteFile(bytes, folder / "w.bin"));
  EXPECT_EQ(ReadText(folder / "w.bin"), "new");
  EXPECT_FALSE(FileHelper::WriteFile(bytes, folder / "no/such/folder/w.bin"));
  // No temporary file is left behind.
  int files = 0;
  for (const auto& e : fs::directory_iterator(folder.path()))
    files += e.path().filename().string().rfind("w.bin", 0) == 0;
  EXPECT_EQ(files, 1);
}

TEST_F(FileHelperTest, ClearDirectoryEmptiesAFolderBelowThePersistentOne) {
  const std::string update = persistent() + "/Update";
  WriteText(update + "/a.txt", "x");
  WriteText(update + "/sub/deep/b.txt", "x");
  EXPECT_TRUE(FileHelper::ClearDirectory("Update"));
  EXPECT_TRUE(fs::is_directory(update));
  EXPECT_TRUE(fs::is_empty(update));

  WriteText(update + "/c.txt", "x");
  EXPECT_TRUE(FileHelper::ClearDirectory(update));
  EXPECT_TRUE(fs::is_empty(update));
  EXPECT_FALSE(FileHelper::ClearDirectory("NoSuchFolder"));
}

TEST_F(FileHelperTest, ClearDirectoryRefusesEverythingOutsideThePersistentFolder) {
  const std::string outside = folder / "outside";
  WriteText(outside + "/keep.txt", "x");
  const std::string lookalike = persistent() + "_evil";  // contains the persistent path as text
  WriteText(lookalike + "/keep.txt", "x");
  fs::create_directories(persistent() + "/link-parent");
  fs::create_directory_symlink(outside, persistent() + "/escape");
  platform().SetDataPath(persistent() + "/installed");
  WriteText(persistent() + "/installed/keep.txt", "x");

  eng::ConsoleCapture quiet;
  for (const std::string& path : {outside, lookalike, std::string("../outside"), persistent() + "/../outside",
                                  persistent(), persistent() + "/escape", persistent() + "/installed",
                                  std::string("")}) {
    EXPECT_FALSE(FileHelper::ClearDirectory(path)) << path;
  }
  EXPECT_TRUE(fs::exists(outside + "/keep.txt"));
  EXPECT_TRUE(fs::exists(lookalike + "/keep.txt"));
  EXPECT_TRUE(fs::exists(persistent() + "/installed/keep.txt"));
  fs::remove_all(lookalike);
}

}  // namespace
}  // namespace Kel
