// Reading and copying files out of the installed package (the one the build makes).
#include <gtest/gtest.h>

#include "content/bundles/ApkReader.h"
#include "engine/platform/Platform.h"
#include "tests/content/bundles/BundleFixture.h"

namespace bundles_test {
namespace {

using Kel::ApkReader;

class ApkReaderTest : public BundleTest {
 protected:
  void SetUp() override {
    engine->platform().SetPackagePath(TOYS_PACKAGE_PATH);
    ASSERT_TRUE(reader().Setup(engine->platform().streamingAssetsPath(), TOYS_PACKAGE_PATH, writable().string()));
  }
  static ApkReader& reader() { return ApkReader::Instance(); }
  std::filesystem::path writable() const { return folder.path() / "data"; }

  struct Report {
    std::vector<std::pair<int, int>> progress;
    bool finished = false;
    std::shared_ptr<Kel::Error> error;
  };
  Report Copy(std::vector<std::string> files, const std::filesystem::path& to) {
    Report report;
    reader().AsynCopyFiles(
        std::move(files), to.string(), [&](int n, int total) { report.progress.emplace_back(n, total); },
        [&](const std::shared_ptr<Kel::Error>& error) {
          report.finished = true;
          report.error = error;
        });
    EXPECT_TRUE(RunUntil([&] { return report.finished; }));
    return report;
  }
};

TEST_F(ApkReaderTest, EntriesAreFoundByNameOrByPackageAddress) {
  EXPECT_GT(reader().entryCount(), 5u);
  auto byName = reader().ReadAll("meta.json");
  auto byAddress = reader().ReadAll(engine->platform().streamingAssetsPath() + "/meta.json");
  auto byJarAddress = reader().ReadAll(std::string("jar:file://") + TOYS_PACKAGE_PATH + "!/assets/meta.json");
  ASSERT_TRUE(byName && byAddress && byJarAddress);
  EXPECT_EQ(*byName, *byAddress);
  EXPECT_EQ(*byName, *byJarAddress);
  std::vector<uint8_t> expected;
  ASSERT_TRUE(engine->platform().ReadPackageFile("meta.json", expected));
  EXPECT_EQ(*byName, expected);

  auto stream = reader().GetInputStream("meta.json");
  ASSERT_TRUE(stream);
  std::string first;
  std::getline(*stream, first);
  EXPECT_EQ(first, "{");

  EXPECT_FALSE(reader().ReadAll("no/such.file"));
  EXPECT_TRUE(console.Contains("Can not find entry assets/no/such.file"));
  EXPECT_FALSE(reader().GetInputStream("no/such.file"));
}

TEST_F(ApkReaderTest, ACopyStaysInsideTheWritableFolder) {
  std::string error;
  EXPECT_FALSE(reader().CopyFile("meta.json", "copied/meta.json", &error)) << "a single copy needs its folder";
  EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
  std::filesystem::create_directories(writable() / "copied");
  ASSERT_TRUE(reader().CopyFile("meta.json", "copied/meta.json", &error)) << error;
  EXPECT_EQ(ReadText(writable() / "copied" / "meta.json").substr(0, 1), "{");
  ASSERT_TRUE(reader().CopyFile("meta.json", (writable() / "abs.json").string(), &error)) << error;

  for (const std::string& outside : {std::string("../escaped.json"), (folder.path() / "escaped.json").string(),
                                     (writable() / ".." / "escaped.json").string(), writable().string()}) {
    error.clear();
    EXPECT_FALSE(reader().CopyFile("meta.json", outside, &error)) << outside;
    EXPECT_NE(error.find("outside the writable folder"), std::string::npos) << outside;
  }
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "escaped.json"));
  EXPECT_FALSE(reader().CopyFile("Settings", "settings-folder", &error)) << "a folder is no file";
  EXPECT_FALSE(reader().CopyFile("none.txt", "none.txt", &error));
  EXPECT_NE(error.find("Can not find entry assets/none.txt"), std::string::npos);
}

TEST_F(ApkReaderTest, AJobReportsEachWholePercentAndThenItsFinish) {
  const auto to = writable() / "game";
  const Report report = Copy({"meta.json", "Settings/config.db", "AssetBundles/Android/sample.qv"}, to);
  EXPECT_EQ(report.progress, (std::vector<std::pair<int, int>>{{1, 3}, {2, 3}, {3, 3}}));
  EXPECT_EQ(report.error, nullptr);
  EXPECT_TRUE(std::filesystem::is_regular_file(to / "Settings" / "config.db")) << "its folder was made";
  EXPECT_TRUE(std::filesystem::is_regular_file(to / "AssetBundles" / "Android" / "sample.qv"));
  std::vector<uint8_t> packaged;
  ASSERT_TRUE(engine->platform().ReadPackageFile("Settings/config.db", packaged));
  EXPECT_EQ(std::filesystem::file_size(to / "Settings" / "config.db"), packaged.size());
}

TEST_F(ApkReaderTest, ALongJobPostsAtMostOneProgressPerPercent) {
  const Report report = Copy(std::vector<std::string>(200, "meta.json"), writable() / "many");
  ASSERT_EQ(report.progress.size(), 100u);
  EXPECT_EQ(report.progress.front(), std::make_pair(1, 200));
  EXPECT_EQ(report.progress[1], std::make_pair(3, 200));
  EXPECT_EQ(report.progress.back(), std::make_pair(199, 200)) << "file 200 adds no whole percent";
  EXPECT_TRUE(report.finished);
}

TEST_F(ApkReaderTest, AMissingFileOrABadDestinationIsAnErrorYetTheJobFinishes) {
  const auto to = writable() / "partial";
  Report report = Copy({"gone.txt", "meta.json"}, to);
  EXPECT_TRUE(report.finished);
  ASSERT_NE(report.error, nullptr);
  EXPECT_NE(report.error->Description().find("Can not find entry assets/gone.txt"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(to / "meta.json")) << "the other files are still copied";

  report = Copy({"../../outside.json"}, to);
  ASSERT_NE(report.error, nullptr);
  EXPECT_NE(report.error->Description().find("outside the writable folder"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "outside.json"));

  report = Copy({"meta.json"}, folder.path() / "elsewhere");
  ASSERT_NE(report.error, nullptr) << "the destination folder itself must be writable";
}

TEST_F(ApkReaderTest, AReaderIsSetUpOnce) {
  EXPECT_TRUE(reader().Setup("other", "/no/such/package.zip", "/tmp"));
  EXPECT_EQ(reader().dataPath(), TOYS_PACKAGE_PATH);
}

}  // namespace
}  // namespace bundles_test
