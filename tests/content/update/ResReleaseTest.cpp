/*
 * Checks when packaged content has to be copied to the data folder and how that copy proceeds.
 * Package builds an installed archive with its manifest, Local writes a manifest into the data
 * folder, and Prepare compares the two and returns the release component with its list of files.
 * Tests then start the release and pump frames until the delegates or the files on disk show the
 * result. The manifest is written last and only after every file was copied, so its presence marks
 * a complete release.
 */
#include "content/update/ResRelease.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "content/bundles/ApkReader.h"
#include "content/update/Md5.h"
#include "content/update/UpdateCenter.h"
#include "core/events/MainCtxEvtManager.h"
#include "core/paths/PathHelper.h"
#include "engine/scene/GameObject.h"
#include "tests/content/ContentTestSupport.h"

namespace Kel {
namespace {

namespace fs = std::filesystem;
using test::ReadText;
using test::WriteText;

// Writes the manifest JSON with the real MD5 and byte count of each file, for example size "2" for
// the bytes "db". Paths go in unescaped, so they must not contain quotes or backslashes. An empty
// list gives an empty files object.
std::string ManifestText(int version, const std::vector<std::pair<std::string, std::string>>& files) {
  std::string text = "{\"version\": " + std::to_string(version) + ", \"files\": {";
  for (size_t i = 0; i < files.size(); ++i) {
    const auto& [path, bytes] = files[i];
    text += (i ? ", \"" : "\"") + path + "\": {\"hash\": \"" + Md5::OfBytes(bytes.data(), bytes.size()) +
            "\", \"size\": \"" + std::to_string(bytes.size()) + "\"}";
  }
  return text + "}}";
}

class ResReleaseTest : public test::ContentTest {
 protected:
  void SetUp() override {
    ContentTest::SetUp();
    ApkReader::ResetForTests();
    EvtCallback cb = [this] { ++finishReleased; };
    // Kept in a member because TearDown passes the same callback again to remove the listener.
    onFinish = cb;
    MainCtxEvtManager::AddEvtListener("finishRelease", onFinish);
  }
  void TearDown() override {
    MainCtxEvtManager::RemoveEvtListener("finishRelease", onFinish);
    ContentTest::TearDown();
    ApkReader::ResetForTests();
  }

  // The installed package: the listed files (those in `missing` left out) and its manifest.
  void Package(int version, const std::vector<std::pair<std::string, std::string>>& files,
               const std::set<std::string>& missing = {}) {
    // The manifest lists every file, including those in missing, which is how a test gets an entry
    // that cannot be copied.
    std::map<std::string, std::string> entries = {{"assets/meta.json", ManifestText(version, files)}};
    for (const auto& [path, bytes] : files)
      if (!missing.count(path)) entries["assets/" + path] = bytes;
    // A new file each time: the platform keeps an opened package open.
    const std::string path = folder / ("toys" + std::to_string(++packages) + ".pkg");
    core_test::MakeZip(path, entries);
    platform().SetPackagePath(path);
    // The content path depends on the package path, so the path helper must start afresh to pick
    // up the new archive.
    PathHelper::ResetForTests();
  }
  // Writes a manifest with a version but no files, which is enough because the decision rests on
  // the version.
  void Local(int version) {
    fs::create_directories(PathHelper::DataPath());
    WriteText(PathHelper::DataPath() + "meta.json", ManifestText(version, {}));
  }
  // Package has to run first, since the content path passed here points into the archive it
  // creates.
  ResRelease* Prepare() { return UpdateCenter::Instance().InitResManifest(PathHelper::AppContentPath()); }

  int finishReleased = 0;
  int packages = 0;
  EvtCallback onFinish;
  const std::vector<std::pair<std::string, std::string>> three = {
      {"Settings/config.db", "db"}, {"bundles/a.qv", "A"}, {"b.qv", "B"}};
};

TEST_F(ResReleaseTest, TheDecisionFollowsTheContentVersions) {
  Package(5, three);
  Local(5);
  ResRelease* release = Prepare();
  ASSERT_NE(release, nullptr);
  EXPECT_EQ(release->gameObject()->name(), "resRelease");
  // Versions 5 and 5 match, so nothing is queued and the local manifest stays.
  EXPECT_TRUE(release->ReleaseDic().empty());
  EXPECT_TRUE(fs::exists(PathHelper::DataPath() + "meta.json"));

  Package(6, three);
  release = Prepare();
  EXPECT_EQ(release->ReleaseDic().size(), 3u);
  EXPECT_FALSE(fs::exists(PathHelper::DataPath() + "meta.json"));  // the old content version is dropped
  EXPECT_EQ(release->Md5Path(), PathHelper::AppContentPath() + "meta.json");
  EXPECT_NE(release->Md5Path().find("toys2.pkg!/assets/"), std::string::npos);

  // The previous Prepare has already removed the local manifest, so a new instance finds none and
  // queues all three files.
  UpdateCenter::DestroyInstance();
  release = Prepare();  // no local manifest at all
  EXPECT_EQ(release->ReleaseDic().size(), 3u);
}

TEST_F(ResReleaseTest, ReleaseCopiesEveryFileThenTheManifest) {
  Package(6, three);
  ResRelease* release = Prepare();
  std::vector<std::pair<int, int>> progress;
  bool finished = false;
  release->progressDelegate = [&](int cur, int total) { progress.emplace_back(cur, total); };
  release->finishDelegate = [&] { finished = true; };
  release->StartRelease();
  ASSERT_TRUE(Pump([&] { return finished && release->ReleaseDic().empty(); }));
  // Leaves time for surplus callbacks to arrive before the progress list is compared.
  Settle();
  EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{1, 3}, {2, 3}, {3, 3}}));
  const std::string data = PathHelper::DataPath();
  EXPECT_EQ(ReadText(data + "Settings/config.db"), "db");
  EXPECT_EQ(ReadText(data + "bundles/a.qv"), "A");
  EXPECT_EQ(ReadText(data + "meta.json"), ManifestText(6, three));
  // The counter is back at 1 after the run and does not stay at the 3 last reported.
  EXPECT_EQ(release->CurCnt(), 1);
  // A release that copied files ends through finishDelegate; the event is for the case with
  // nothing to release.
  EXPECT_EQ(finishReleased, 0);
}

TEST_F(ResReleaseTest, AFileThatCouldNotBeCopiedKeepsTheManifestBack) {
  Package(6, three, {"bundles/a.qv"});
  ResRelease* release = Prepare();
  bool finished = false;
  release->finishDelegate = [&] { finished = true; };
  release->StartRelease();
  ASSERT_TRUE(Pump([&] { return finished && release->ReleaseDic().empty(); }));
  Settle();
  // b.qv comes after the missing file in the list, so one failure does not stop the copies behind
  // it.
  EXPECT_EQ(ReadText(PathHelper::DataPath() + "b.qv"), "B");
  EXPECT_FALSE(fs::exists(PathHelper::DataPath() + "meta.json"));
  // So the next start decides to release again.
  UpdateCenter::DestroyInstance();
  EXPECT_EQ(Prepare()->ReleaseDic().size(), 3u);
}

TEST_F(ResReleaseTest, NothingToReleaseIsAnnouncedAtOnce) {
  Package(6, {});
  Prepare()->StartRelease();
  EXPECT_EQ(finishReleased, 1);

  // Off the phone, without a packaged archive, there is nothing to release either.
  Package(6, three);
  platform().SetPlatform(eng::PlatformKind::LinuxPlayer);
  ResRelease* release = eng::GameObject::Create("r")->AddComponent<ResRelease>();
  // The list is filled by hand, so it is the platform and not an empty list that makes the release
  // finish at once.
  release->AddReleaseDic({{"a", {"h", "1"}}});
  release->StartRelease();
  EXPECT_EQ(finishReleased, 2);
}

TEST_F(ResReleaseTest, ManifestAloneOverAFewFrames) {
  Package(6, three);
  ResRelease* release = Prepare();
  // Copies the manifest without the listed files, and not within the call itself, so the test has
  // to pump frames until it appears.
  release->StartReleaseFinish();
  ASSERT_TRUE(Pump([&] { return fs::exists(PathHelper::DataPath() + "meta.json"); }));
  EXPECT_EQ(ReadText(PathHelper::DataPath() + "meta.json"), ManifestText(6, three));
}

}  // namespace
}  // namespace Kel
