/*
 * Runs PackageFile against archives that libzip writes into a temporary folder, and checks what it
 * returns, what it leaves untouched and what it logs. The fixture builds one package before each
 * test, and the tests reach its entries in two ways: a full address of the form package path,
 * "!/", entry name, or a relative name looked up below assets/. ConsoleCapture collects the log
 * lines of the failing cases. The last test sends the same requests through Platform, whose
 * streaming assets path decides where relative names lead.
 */
#include "engine/platform/PackageFile.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "engine/console/Console.h"
#include "engine/platform/Platform.h"
#include "tests/engine/platform/TestFolder.h"

namespace eng {
namespace {

using plat_test::TestFolder;

// Writes a zip with the given folder entries first, then the files.
void MakeZip(const std::string& path, const std::vector<std::string>& folders,
             const std::map<std::string, std::string>& files) {
  // A failed ASSERT ends only this helper, not the test that called it, and it needs a function
  // returning void.
  int error = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  ASSERT_NE(archive, nullptr);
  for (const std::string& folder : folders) ASSERT_GE(zip_dir_add(archive, folder.c_str(), ZIP_FL_ENC_UTF_8), 0);
  for (const auto& [name, content] : files) {
    // The last argument, 0, leaves the bytes owned by the caller. libzip reads them as late as
    // zip_close, so the map must stay alive until then; a temporary passed as the argument does,
    // because it lives to the end of the calling statement.
    zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
    ASSERT_NE(source, nullptr);
    // Once the add succeeds the archive owns the source, so nothing here frees it.
    ASSERT_GE(zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8), 0);
  }
  // The archive is written to disk here; before this call the entries are only queued.
  ASSERT_EQ(zip_close(archive), 0);
}

// Copies by iterator range, so zero bytes inside the content survive the conversion.
std::string Text(const std::vector<uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

class PackageFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The length 8 is spelled out because the text holds a zero byte: 2 + 1 + 5 characters. Built
    // from the bare literal, the string would end after "db" and the tests could not tell a
    // truncated read from a whole one.
    MakeZip(package, {"assets", "assets/Settings"},
            {{"assets/Settings/config.db", std::string("db\0bytes", 8)},
             {"assets/Init.zip", "init"},
             {"other/outside.txt", "outside"}});
  }

  TestFolder folder;
  // Uses folder in its initializer, so it must stay declared after it.
  std::string package = folder / "toys.pkg";
};

TEST_F(PackageFileTest, ReadsByFullAddressAndByRelativeName) {
  PackageFile reader(package);
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(reader.Read(package + "!/assets/Settings/config.db", bytes));
  EXPECT_EQ(Text(bytes), std::string("db\0bytes", 8));
  bytes.clear();
  ASSERT_TRUE(reader.Read("Init.zip", bytes));
  EXPECT_EQ(Text(bytes), "init");
  // The vector still holds "init" here. The read has to replace that content, since appending
  // would give "initoutside".
  ASSERT_TRUE(reader.Read(package + "!/other/outside.txt", bytes));
  EXPECT_EQ(Text(bytes), "outside");
}

TEST_F(PackageFileTest, AnswersWhatExists) {
  PackageFile reader(package);
  ConsoleCapture capture;
  struct Case {
    std::string address;
    bool file;
    bool directory;
  };
  // Each address is asked both ways, so a folder that passes for a file also fails. "assets/Sett"
  // is a mere prefix of "assets/Settings": matching must end at a slash. The last address names an
  // entry that does exist, but in another archive.
  const Case cases[] = {
      {package + "!/assets/Settings/config.db", true, false},
      {"Settings/config.db", true, false},
      {package + "!/assets/Settings", false, true},
      {package + "!/assets/Settings/", false, true},
      {"Settings", false, true},
      {package + "!/assets", false, true},
      {package + "!/other", false, true},  // no folder entry, known from its file
      {"missing.txt", false, false},
      {package + "!/assets/Sett", false, false},
      {folder / "elsewhere.pkg!/assets/Init.zip", false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(reader.FileExists(c.address), c.file) << c.address;
    EXPECT_EQ(reader.DirectoryExists(c.address), c.directory) << c.address;
  }
  EXPECT_TRUE(capture.lines().empty()) << "queries are quiet";
}

TEST_F(PackageFileTest, MissingEntriesAndForeignArchivesAreErrors) {
  PackageFile reader(package);
  ConsoleCapture capture;
  // Starts with recognisable content, so the final check can tell an untouched vector from a
  // cleared one.
  std::vector<uint8_t> bytes{1, 2, 3};
  EXPECT_FALSE(reader.Read("nothing/here.txt", bytes));
  // The message carries the assets/ prefix that the caller left out, which shows the name after it
  // was resolved.
  EXPECT_TRUE(capture.Contains("assets/nothing/here.txt"));
  EXPECT_FALSE(reader.Read("Settings", bytes)) << "a folder is not a file";
  EXPECT_FALSE(reader.Read(folder / "elsewhere.pkg!/assets/Init.zip", bytes));
  EXPECT_TRUE(capture.Contains("elsewhere.pkg"));
  EXPECT_EQ(bytes, (std::vector<uint8_t>{1, 2, 3})) << "a failed read leaves the output alone";
}

TEST_F(PackageFileTest, MissingPackageIsAClearErrorLoggedOnce) {
  const std::string absent = folder / "absent.pkg";
  PackageFile reader(absent);
  ConsoleCapture capture;
  std::vector<uint8_t> bytes;
  EXPECT_FALSE(reader.Read("Init.zip", bytes));
  EXPECT_TRUE(capture.Contains("cannot open package " + absent));
  EXPECT_FALSE(reader.Read("Init.zip", bytes));
  EXPECT_FALSE(reader.FileExists("Init.zip"));
  // The first Read logs two lines, one for the package and one for itself; the second Read logs
  // one; FileExists logs none. That makes 2 + 1 + 0 = 3.
  EXPECT_EQ(capture.Count(LogType::Error), 3) << "one line for the package, one per failed read";

  // Installed later, it is found without a restart.
  MakeZip(absent, {}, {{"assets/Init.zip", "late"}});
  // The same reader object succeeds now, so an earlier failure to open must not be remembered as
  // final.
  ASSERT_TRUE(reader.Read("Init.zip", bytes));
  EXPECT_EQ(Text(bytes), "late");

  PackageFile unset;
  EXPECT_FALSE(unset.Read("Init.zip", bytes));
  EXPECT_TRUE(capture.Contains("no package path"));
}

TEST_F(PackageFileTest, ChangingThePathReopens) {
  PackageFile reader(package);
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(reader.Read("Init.zip", bytes));

  const std::string second = folder / "second.pkg";
  MakeZip(second, {"assets"}, {{"assets/Init.zip", "second"}});
  reader.SetPath(second);
  ASSERT_TRUE(reader.Read("Init.zip", bytes));
  EXPECT_EQ(Text(bytes), "second");
  // This entry exists only in the first package. Finding it would mean that entries of the old
  // archive outlived the change of path.
  EXPECT_FALSE(reader.FileExists("Settings/config.db"));
  EXPECT_TRUE(reader.FileExists(second + "!/assets/Init.zip"));
  EXPECT_FALSE(reader.FileExists(package + "!/assets/Init.zip")) << "the old package is no longer ours";
}

TEST_F(PackageFileTest, AbsolutePathsArePlainFiles) {
  const std::string plain = folder / "plain.txt";
  TestFolder::WriteText(plain, "plain bytes");
  PackageFile reader(package);
  std::vector<uint8_t> bytes;
  // The address has no "!/" part and lies outside the package, so it is read from disk although a
  // package is set.
  ASSERT_TRUE(reader.Read(plain, bytes));
  EXPECT_EQ(Text(bytes), "plain bytes");
  EXPECT_TRUE(reader.FileExists(plain));
  EXPECT_TRUE(reader.DirectoryExists(folder.path().string()));

  ConsoleCapture capture;
  EXPECT_FALSE(reader.Read(folder / "absent.txt", bytes));
  EXPECT_TRUE(capture.Contains("absent.txt"));
}

TEST_F(PackageFileTest, WorkersShareOneReader) {
  PackageFile reader(package);
  std::vector<std::thread> workers;
  // Sized before any thread starts, so the elements never move. Each worker writes only its own
  // element, which needs no lock.
  std::vector<int> good(4, 0);
  for (size_t w = 0; w < good.size(); ++w)
    workers.emplace_back([&, w] {
      // Each worker reads into its own vector; the reader is the only object under test that the
      // threads share.
      std::vector<uint8_t> bytes;
      for (int i = 0; i < 50; ++i)
        good[w] += reader.Read(i % 2 ? "Init.zip" : "Settings/config.db", bytes) &&
                   bytes.size() == (i % 2 ? 4u : 8u);
    });
  // Joining first makes the workers' counts visible here. Every worker alternates between the 4
  // bytes of "init" and the 8 bytes of the config file, so bytes mixed up between threads would
  // usually show as a wrong size and a count below 50.
  for (std::thread& t : workers) t.join();
  for (int count : good) EXPECT_EQ(count, 50);
}

TEST_F(PackageFileTest, PlatformAddressesFilesThroughItsStreamingAssetsPath) {
  Platform platform;
  platform.SetPackagePath(package);
  EXPECT_EQ(platform.streamingAssetsPath(), package + "!/assets");
  std::vector<uint8_t> bytes;
  // The path handed out by Platform must work as an address once a slash and a name are appended.
  ASSERT_TRUE(platform.ReadPackageFile(platform.streamingAssetsPath() + "/Settings/config.db", bytes));
  EXPECT_EQ(bytes.size(), 8u);
  EXPECT_TRUE(platform.PackageFileExists("Init.zip"));
  EXPECT_TRUE(platform.PackageDirectoryExists(platform.streamingAssetsPath() + "/Settings"));

  // An editor layout keeps the assets in a plain folder; relative names follow it.
  std::filesystem::create_directories(folder / "StreamingAssets/Settings");
  TestFolder::WriteText(folder / "StreamingAssets/Settings/config.db", "loose");
  platform.SetStreamingAssetsPath(folder / "StreamingAssets");
  ASSERT_TRUE(platform.ReadPackageFile("Settings/config.db", bytes));
  EXPECT_EQ(Text(bytes), "loose");
  EXPECT_TRUE(platform.PackageDirectoryExists("Settings"));
  // The package still holds this entry but the folder does not, so a relative name missing from
  // the folder must not fall back to the package.
  EXPECT_FALSE(platform.PackageFileExists("Init.zip"));
  platform.SetStreamingAssetsPath("");
  // The entry is found again, so the package setting outlived the detour through the folder.
  EXPECT_TRUE(platform.PackageFileExists("Init.zip"));
}

}  // namespace
}  // namespace eng
