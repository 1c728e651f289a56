#include "content/update/UpdateCenter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <filesystem>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>

#include "content/update/Md5.h"
#include "content/update/UpdateDataEntity.h"
#include "core/events/CrossCtxEvtManager.h"
#include "core/paths/PathHelper.h"
#include "tests/content/ContentTestSupport.h"
#include "tests/content/LoopbackServer.h"
#include "tests/content/ZipFixture.h"

namespace Kel {
namespace {

namespace fs = std::filesystem;
using test::ReadText;
using test::WriteText;

// Equal input gives equal text, since the map is sorted and ordered_json keeps insertion order.
// Tests rely on this when they compare meta.json with Manifest(1, {}) or with server.manifest.
// Sizes are written as strings, so declaredSizes can put in values such as "12kb" that have
// nothing to do with the bytes.
std::string Manifest(int version, const std::map<std::string, std::string>& files,
                     const std::map<std::string, std::string>& declaredSizes = {}) {
  nlohmann::ordered_json root;
  root["version"] = version;
  // Set explicitly so that an empty list still yields an empty "files" object instead of no key at
  // all.
  root["files"] = nlohmann::ordered_json::object();
  for (const auto& [path, bytes] : files) {
    auto size = declaredSizes.count(path) ? declaredSizes.at(path) : std::to_string(bytes.size());
    root["files"][path] = {{"hash", Md5::OfBytes(bytes.data(), bytes.size())}, {"size", size}};
  }
  return root.dump();
}

// The archive goes through a real file and is read back as bytes. Removing the file leaves the
// scratch path free for another call.
std::string ZipBytes(const std::string& scratch, const std::vector<test::ZipEntry>& entries) {
  test::MakeArchive(scratch, entries);
  std::string bytes = ReadText(scratch);
  fs::remove(scratch);
  return bytes;
}

// The content server: every file under /cdn/feature_r0/android/, the manifest among them.
class UpdateServer {
 public:
  UpdateServer() {
    // The captured group is the path below android/, which is also the key in `served`. httplib
    // matches the decoded path, so the keys hold plain characters.
    http.server().Get(R"(/cdn/feature_r0/android/(.+))", [this](const httplib::Request& req, httplib::Response& res) {
      const std::string path = req.matches[1];
      std::lock_guard lock(mutex);
      // Logged before the lookup, so a request that ends in 404 counts too. A resumed transfer
      // reads "big.bin bytes=30000-", a plain one just "big.bin".
      requests.push_back(path + (req.has_header("Range") ? " " + req.get_header_value("Range") : ""));
      if (path == "meta.json") {
        res.set_content(manifest, "application/json");
        return;
      }
      auto it = served.find(path);
      if (it == served.end()) {
        res.status = 404;
        return;
      }
      // A copy, because the content provider below runs after this handler has returned and
      // released the lock.
      const std::string bytes = it->second;
      // With a count of 1, the first request sees 1, is cut and leaves 0; the next one sees 0 and
      // gets the whole file. Asking count() first keeps operator[] from adding a key for every
      // other path.
      if (cutFirst.count(path) && cutFirst[path]-- > 0) {
        // Sends the first part, then drops the connection.
        res.set_content_provider(bytes.size(), "application/octet-stream",
                                 [bytes](size_t offset, size_t, httplib::DataSink& sink) {
                                   // The full length is announced but half is sent. For 60000
                                   // bytes the call at offset 0 writes 30000, and the call at
                                   // offset 30000 returns false, which makes httplib give up the
                                   // response.
                                   if (offset >= bytes.size() / 2) return false;
                                   sink.write(bytes.data() + offset, bytes.size() / 2 - offset);
                                   return true;
                                 });
        return;
      }
      // httplib cuts a body set this way down to a requested Range, so resuming needs no code
      // here.
      res.set_content(bytes, "application/octet-stream");
    });
    http.Start();
  }

  // Publishes these files; `served` may differ from what the manifest says (tampering).
  void Publish(int version, const std::map<std::string, std::string>& content,
               const std::map<std::string, std::string>& declaredSizes = {}) {
    std::lock_guard lock(mutex);
    files = content;
    served = content;
    manifest = Manifest(version, content, declaredSizes);
  }
  std::string MetaUrl() const { return http.Url("/cdn/feature_r0/android/meta.json"); }
  // Returns a copy made under the lock, so a caller can loop over it while handlers still append.
  std::vector<std::string> Requests() {
    std::lock_guard lock(mutex);
    return requests;
  }

  test::HttpServer http;
  std::mutex mutex;
  std::map<std::string, std::string> files, served;
  std::map<std::string, int> cutFirst;
  std::string manifest;
  std::vector<std::string> requests;
};

// Listens on the cross-context bus like the update screen: it drives the stages and keeps
// a record of every event.
class ScreenStandIn {
 public:
  // Each callback carries its own copy of the event name, because it receives nothing but the
  // payload. The callbacks are kept in the two lists so that the destructor can hand the same
  // values back for removal.
  ScreenStandIn() {
    for (const char* name : {"checkUpdateFinish", "metaDownloadFinish", "downloadSingleProgress", "keepDownload",
                             "keepUnzip", "unzipSingleProgress", "updateFailed"}) {
      ObjEvtCallback cb = [this, n = std::string(name)](const std::any& payload) { OnEvent(n, payload); };
      CrossCtxEvtManager::AddEvtListener(name, cb);
      withPayload.emplace_back(name, cb);
    }
    for (const char* name : {"startUnzip", "unzipFinish"}) {
      EvtCallback cb = [this, n = std::string(name)] { OnEvent(n, {}); };
      CrossCtxEvtManager::AddNoArgEvtListener(name, cb);
      without.emplace_back(name, cb);
    }
  }
  // The callbacks capture `this`. Left registered, they would let a later event reach a destroyed
  // object.
  ~ScreenStandIn() {
    for (auto& [name, cb] : withPayload) CrossCtxEvtManager::RemoveEvtListener(name, cb);
    for (auto& [name, cb] : without) CrossCtxEvtManager::RemoveNoArgEvtListener(name, cb);
  }

  std::vector<std::string> Events(const std::string& name) const {
    std::vector<std::string> out;
    for (const auto& [n, text] : events)
      if (n == name) out.push_back(text);
    return out;
  }
  bool ended() const { return outcome != Outcome::Running; }

  // Committed comes from unzipFinish and Failed from updateFailed. MetaFailed covers both a failed
  // check, which leaves `error` null, and a failed manifest download, which fills it.
  enum class Outcome { Running, Committed, NothingToDo, Failed, MetaFailed };
  Outcome outcome = Outcome::Running;
  std::shared_ptr<Error> error;
  std::vector<std::pair<std::string, std::string>> events;
  std::function<void(const std::string& name)> spy;

 private:
  void OnEvent(const std::string& name, const std::any& payload) {
    std::string text;
    // Payloads become text according to their type: a float keeps four characters (1.0 prints as
    // "1.000000" and becomes "1.00"), an int gets a prefix, and an entity with an error but no
    // data reads "|error". The no-argument events pass an empty any, which matches no cast and
    // leaves the text empty.
    if (auto* s = std::any_cast<std::string>(&payload)) text = *s;
    else if (auto* f = std::any_cast<float>(&payload)) text = std::to_string(*f).substr(0, 4);
    else if (auto* i = std::any_cast<int>(&payload)) text = "int " + std::to_string(*i);
    else if (auto* e = std::any_cast<UpdateDataEntity>(&payload)) text = e->data + (e->error ? "|error" : "");
    events.emplace_back(name, text);
    if (spy) spy(name);

    UpdateCenter& center = UpdateCenter::Instance();
    if (name == "checkUpdateFinish") {
      // Empty text means the check succeeded; other text is its failure message.
      if (text.empty()) center.DownloadMeta();
      else outcome = Outcome::MetaFailed;
    } else if (name == "metaDownloadFinish") {
      const auto& entity = std::any_cast<const UpdateDataEntity&>(payload);
      if (entity.error) {
        error = entity.error;
        outcome = Outcome::MetaFailed;
      } else if (entity.data == "0.00B") {
        outcome = Outcome::NothingToDo;
      } else {
        // No per-file event is answered in this function, so this one call has to set the whole
        // download stage going, and the center moves from file to file by itself.
        center.StartNextDownload();
      }
    } else if (name == "unzipFinish") {
      outcome = Outcome::Committed;
    } else if (name == "updateFailed") {
      error = std::any_cast<const UpdateDataEntity&>(payload).error;
      outcome = Outcome::Failed;
    }
  }

  std::vector<std::pair<std::string, ObjEvtCallback>> withPayload;
  std::vector<std::pair<std::string, EvtCallback>> without;
};

using Files = std::map<std::string, std::string>;

class UpdateCenterTest : public test::ContentTest {
 protected:
  void SetUp() override {
    ContentTest::SetUp();
    data = DataPath();
    fs::create_directories(data);
  }

  // One update from the check to its end.
  ScreenStandIn::Outcome RunUpdate(ScreenStandIn& screen) {
    UpdateCenter& center = UpdateCenter::Instance();
    // The 3 bounds the attempts for one file; the tampering test counts exactly that many
    // requests.
    center.SetRetryPolicy(3, 0.05f);
    center.InitUpdateCheckData(server.MetaUrl());
    center.StartCheckUpdate();
    // EXPECT and not ASSERT, since ASSERT's bare return does not compile in a function with a
    // result. If the wait runs out, the outcome is still Running and the caller's comparison
    // fails.
    EXPECT_TRUE(Pump([&] { return screen.ended(); }, 10000));
    Settle();
    return screen.outcome;
  }

  // The manifest is built from the same bytes that are written, so files and hashes agree. Files
  // from an earlier call are overwritten by name but not deleted. Paths are appended directly, so
  // `data` has to end with a separator.
  void SetLocal(int version, const Files& files) {
    for (const auto& [path, bytes] : files) WriteText(data + path, bytes);
    WriteText(data + "meta.json", Manifest(version, files));
  }

  // Every file under the data folder except the download folder, with its MD5.
  Files DataFiles() {
    Files out;
    for (const auto& e : fs::recursive_directory_iterator(data)) {
      if (!e.is_regular_file()) continue;
      // generic_string gives forward slashes, the form used for paths in the manifests.
      const std::string rel = fs::relative(e.path(), data).generic_string();
      // Archives stay in the download folder after a commit, so counting it would make two equal
      // installations look different.
      if (rel.rfind("Update/", 0) == 0) continue;
      out[rel] = Md5::OfFile(e.path().string());
    }
    return out;
  }
  // Brings expected contents into the form DataFiles returns, path to MD5, so the two maps can be
  // compared directly.
  static Files Hashed(const Files& files) {
    Files out;
    for (const auto& [path, bytes] : files) out[path] = Md5::OfBytes(bytes.data(), bytes.size());
    return out;
  }

  UpdateServer server;
  std::string data;
  const std::string zipScratch = folder / "scratch.zip";
};

TEST_F(UpdateCenterTest, FullUpdateWithChangedNewLocalOnlyAndArchive) {
  // gone.qv exists only locally and has to vanish with the update; same.qv has the same bytes on
  // both sides and must not be fetched.
  SetLocal(1, {{"same.qv", "same"}, {"bundles/a.qv", "old a"}, {"gone.qv", "bye"}});
  const std::string zip = ZipBytes(zipScratch, {test::Folder("sub/"), {"sub/y.txt", "Y"}, {"x.txt", "X"},
                                                {"meta.json", "not for us"}});
  server.Publish(2, {{"same.qv", "same"}, {"bundles/a.qv", "new a"}, {"pack/p.zip", zip}, {"bundles/new.qv", "N"}});

  ScreenStandIn screen;
  ASSERT_EQ(RunUpdate(screen), ScreenStandIn::Outcome::Committed);
  // An archive is unpacked beside its own path: sub/y.txt from pack/p.zip lands at pack/sub/y.txt.
  // Its inner meta.json must not turn up as pack/meta.json. Comparing the whole folder catches a
  // surplus file as well as a missing one.
  const Files expected = {{"same.qv", "same"},       {"bundles/a.qv", "new a"}, {"bundles/new.qv", "N"},
                          {"pack/sub/y.txt", "Y"},   {"pack/x.txt", "X"},       {"meta.json", server.manifest}};
  EXPECT_EQ(DataFiles(), Hashed(expected));
  EXPECT_TRUE(fs::exists(PathHelper::DownloadPath() + "pack/p.zip"));  // archives stay in the download folder
  // The counts come in pairs, k/4 and then (k+1)/4, which is why 1/4 to 3/4 appear twice while 0/4
  // and 4/4 appear once.
  EXPECT_EQ(screen.Events("downloadSingleProgress"),
            (std::vector<std::string>{"0/4", "1/4", "1/4", "2/4", "2/4", "3/4", "3/4", "4/4"}));
  EXPECT_EQ(screen.Events("startUnzip").size(), 1u);
  EXPECT_EQ(screen.Events("keepUnzip"), (std::vector<std::string>{"0/4", "1/4", "1/4", "2/4", "2/4", "3/4", "3/4", "4/4"}));
  EXPECT_EQ(screen.Events("unzipSingleProgress").back(), "1.00");
  EXPECT_EQ(UpdateCenter::Instance().State(), EnumUpdateStep::kUnzipStep);
  // The unchanged file was never asked for.
  for (const std::string& r : server.Requests()) EXPECT_EQ(r.find("same.qv"), std::string::npos);
}

TEST_F(UpdateCenterTest, SizeTextOfTheWorkList) {
  struct Case {
    Files files;
    std::map<std::string, std::string> sizes;
    const char* text;
  };
  // The declared sizes are summed and cut to whole units of 1024. 3000000 + 670000 = 3670000,
  // which divided by 1048576 is about 3.5 and shows as 3.00M; 5000 / 1024 is about 4.9 and shows
  // as 4.00K. The contents are one byte each, so real sizes play no part.
  const Case cases[] = {
      {{{"a", "1"}, {"b", "2"}}, {{"a", "3000000"}, {"b", "670000"}}, "3.00M"},
      {{{"a", "1"}}, {{"a", "5000"}}, "4.00K"},
      {{{"a", "1"}}, {{"a", "500"}}, "500.00B"},
      {{}, {}, "0.00B"},
  };
  for (const Case& c : cases) {
    // With an empty local manifest, each published file counts towards the total.
    SetLocal(1, {});
    server.Publish(2, c.files, c.sizes);
    ScreenStandIn screen;
    screen.spy = [&](const std::string& name) {
      if (name == "metaDownloadFinish") screen.outcome = ScreenStandIn::Outcome::NothingToDo;  // stop here
    };
    UpdateCenter::DestroyInstance();
    UpdateCenter::Instance().InitUpdateCheckData(server.MetaUrl());
    UpdateCenter::Instance().DownloadMeta();
    ASSERT_TRUE(Pump([&] { return !screen.Events("metaDownloadFinish").empty(); }));
    EXPECT_EQ(screen.Events("metaDownloadFinish"), std::vector<std::string>{c.text});
    Settle();
  }
}

TEST_F(UpdateCenterTest, TamperedFileIsRejectedAndNothingIsCommitted) {
  SetLocal(1, {{"bundles/a.qv", "old a"}});
  const std::string localManifest = ReadText(data + "meta.json");
  server.Publish(2, {{"bundles/a.qv", "new a"}, {"b.qv", "B"}});
  server.served["bundles/a.qv"] = "evil!";  // same size, other bytes

  ScreenStandIn screen;
  ASSERT_EQ(RunUpdate(screen), ScreenStandIn::Outcome::Failed);
  ASSERT_NE(screen.error, nullptr);
  EXPECT_NE(screen.error->Description().find("MD5"), std::string::npos);
  EXPECT_EQ(ReadText(data + "bundles/a.qv"), "old a");
  // The old manifest has to survive: with version 2 in place, the next check would take the old
  // bundles/a.qv for up to date.
  EXPECT_EQ(ReadText(data + "meta.json"), localManifest);
  EXPECT_FALSE(fs::exists(PathHelper::DownloadPath() + "bundles/a.qv"));
  EXPECT_TRUE(screen.Events("startUnzip").empty());
  int asked = 0;
  // rfind(text, 0) == 0 tests for a prefix, so a request logged with a Range suffix is counted
  // too.
  for (const std::string& r : server.Requests()) asked += r.rfind("bundles/a.qv", 0) == 0;
  EXPECT_EQ(asked, 3);  // the bounded attempts
}

TEST_F(UpdateCenterTest, FileLeftInTheDownloadFolderCountsOnlyWhenItMatches) {
  SetLocal(1, {});
  server.Publish(2, {{"good.qv", "good"}, {"bad.qv", "right"}});
  WriteText(PathHelper::DownloadPath() + "good.qv", "good");
  // "wrong" and "right" are both five bytes long, so the size alone cannot tell the leftover from
  // the real file; the hash has to.
  WriteText(PathHelper::DownloadPath() + "bad.qv", "wrong");

  ScreenStandIn screen;
  ASSERT_EQ(RunUpdate(screen), ScreenStandIn::Outcome::Committed);
  EXPECT_EQ(ReadText(data + "good.qv"), "good");
  EXPECT_EQ(ReadText(data + "bad.qv"), "right");
  std::vector<std::string> fetched;
  // Leaves out the manifest requests and cuts off a Range suffix, so that file names alone are
  // compared.
  for (const std::string& r : server.Requests())
    if (r.rfind("meta.json", 0) != 0) fetched.push_back(r.substr(0, r.find(' ')));
  EXPECT_EQ(fetched, std::vector<std::string>{"bad.qv"});
  const auto progress = screen.Events("keepDownload");
  EXPECT_EQ(std::count(progress.begin(), progress.end(), "int 1"), 1);
}

TEST_F(UpdateCenterTest, ManifestsThatWouldLeaveTheDataFolderFailBeforeAnyDownload) {
  // Three ways to point outside: steps to the parent, an absolute path, and a backslash, which is
  // a separator on Windows.
  const std::vector<Files> bad = {{{"../../evil.qv", "x"}}, {{"/etc/evil", "x"}}, {{"a\\evil", "x"}}};
  for (const Files& files : bad) {
    SetLocal(1, {{"keep.qv", "k"}});
    server.Publish(2, files);
    ScreenStandIn screen;
    UpdateCenter::DestroyInstance();
    ASSERT_EQ(RunUpdate(screen), ScreenStandIn::Outcome::MetaFailed);
    EXPECT_EQ(ReadText(data + "keep.qv"), "k");
    EXPECT_FALSE(fs::exists(folder / "evil.qv"));
  }
  // An unreadable server manifest is a failure, not "the server lists nothing".
  SetLocal(1, {{"keep.qv", "k"}});
  server.manifest = "<html>maintenance</html>";
  ScreenStandIn screen;
  UpdateCenter::DestroyInstance();
  ASSERT_EQ(RunUpdate(screen), ScreenStandIn::Outcome::MetaFailed);
  EXPECT_EQ(ReadText(data + "keep.qv"), "k");
  // The log covers all rounds of this test, and each entry has to be a manifest request.
  for (const std::string& r : server.Requests()) EXPECT_EQ(r.rfind("meta.json", 0), 0u);
}

TEST_F(UpdateCenterTest, APartialManifestLeftByAnInterruptedCheckIsFetchedAfresh) {
  SetLocal(1, {});
  server.Publish(2, {{"a.qv", "A"}});
  // What an interrupted run leaves: the first half of an older manifest of the same length,
  // with the resume tail (marker, total, bytes written).
  const std::string old = Manifest(1, {{"b.qv", "B"}});
  // Equal length is what makes this leftover tempting: the total stored in its tail matches the
  // new manifest, so a resume would join the first half of version 1 to the second half of version
  // 2.
  ASSERT_EQ(old.size(), server.manifest.size());
  std::string partial = old.substr(0, old.size() / 2) + std::string("tevu", 4);
  // Appends the total and then the written count, each as eight bytes with the lowest byte first.
  // With the four marker bytes the tail is 20 bytes long.
  for (int64_t v : {static_cast<int64_t>(old.size()), static_cast<int64_t>(old.size() / 2)})
    for (int i = 0; i < 8; ++i) partial += static_cast<char>(static_cast<uint64_t>(v) >> (8 * i));
  WriteText(PathHelper::DownloadPath() + "meta.json.download", partial);

  ScreenStandIn screen;
  ASSERT_EQ(RunUpdate(screen), ScreenStandIn::Outcome::Committed);
  // Byte equality shows that nothing of the old half was kept.
  EXPECT_EQ(ReadText(data + "meta.json"), server.manifest);
  EXPECT_EQ(ReadText(data + "a.qv"), "A");
}

TEST_F(UpdateCenterTest, AnEntryWhoseSizeIsNotANumberFailsTheManifest) {
  // A lenient parser such as std::stoi would read "12kb" as 12 and accept -5, so these cases
  // demand that the whole text is a plain number.
  for (const char* size : {"abc", "", "-5", "12kb"}) {
    SCOPED_TRACE(size);
    SetLocal(1, {{"keep.qv", "k"}});
    server.Publish(2, {{"keep.qv", "k2"}, {"odd.qv", "O"}}, {{"odd.qv", size}});
    ScreenStandIn screen;
    // The round before left the center in a failed state; a new instance makes every round start
    // alike.
    UpdateCenter::DestroyInstance();
    ASSERT_EQ(RunUpdate(screen), ScreenStandIn::Outcome::MetaFailed);
    ASSERT_NE(screen.error, nullptr);
    EXPECT_NE(screen.error->Description().find("odd.qv"), std::string::npos) << screen.error->Description();
    // keep.qv has a valid new entry, "k2", in the same manifest. It stays at "k" because one bad
    // entry refuses the whole manifest and not just itself.
    EXPECT_EQ(ReadText(data + "keep.qv"), "k");
    for (const std::string& r : server.Requests()) EXPECT_EQ(r.rfind("meta.json", 0), 0u) << "nothing else fetched";
  }
}

TEST_F(UpdateCenterTest, ContentPathsArePercentEncodedInTheAddress) {
  SetLocal(1, {});
  // A space cannot stand raw in a URL, and a raw percent sign would be read as the start of an
  // escape. The server looks files up by their decoded names, so a wrongly encoded path would end
  // in 404 and fail the run.
  server.Publish(2, {{"two words.qv", "W"}, {"sub/x+y%.qv", "P"}});
  ScreenStandIn screen;
  ASSERT_EQ(RunUpdate(screen), ScreenStandIn::Outcome::Committed);
  EXPECT_EQ(ReadText(data + "two words.qv"), "W");
  EXPECT_EQ(ReadText(data + "sub/x+y%.qv"), "P");
}

TEST_F(UpdateCenterTest, CheckFailureAndManifestDownloadFailureAreReported) {
  ScreenStandIn screen;
  UpdateCenter& center = UpdateCenter::Instance();
  // No route is registered under /nowhere, so both the check and the download get a 404.
  center.InitUpdateCheckData(server.http.Url("/nowhere/meta.json"));
  center.StartCheckUpdate();
  ASSERT_TRUE(Pump([&] { return !screen.Events("checkUpdateFinish").empty(); }));
  EXPECT_EQ(screen.Events("checkUpdateFinish"), std::vector<std::string>{"拉取meta.json失败"});

  // The failed check has already set MetaFailed. Without this reset, ended() would be true at once
  // and the Pump below would not wait for the download.
  screen.outcome = ScreenStandIn::Outcome::Running;
  center.DownloadMeta();
  ASSERT_TRUE(Pump([&] { return screen.ended(); }));
  EXPECT_EQ(screen.Events("metaDownloadFinish"), std::vector<std::string>{"|error"});
  // No manifest was downloaded, so there is nothing to move, and MoveMeta has to report that
  // instead of claiming success.
  EXPECT_FALSE(center.MoveMeta());
}

TEST_F(UpdateCenterTest, InterruptedAtEachStageTheNextRunCommitsTheSameState) {
  const Files local = {{"same.qv", "same"}, {"bundles/a.qv", "old a"}, {"gone.qv", "bye"}};
  const std::string zip = ZipBytes(zipScratch, {test::Folder("d/"), {"d/z.txt", "Z"}});
  std::string big(60000, '\0');
  // The bytes run 3, 10, 17 and so on, repeating every 256. The break at 30000 is not a multiple
  // of 256 (30000 = 117 * 256 + 48), so a resume that joined the wrong part would change the hash.
  for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7 + 3);
  const Files published = {{"same.qv", "same"}, {"bundles/a.qv", "new a"}, {"big.bin", big}, {"pack/p.zip", zip}};
  SetLocal(1, local);
  server.Publish(2, published);
  server.cutFirst["big.bin"] = 1;  // the first transfer of the big file breaks half-way

  // The reference run, with a copy of the whole persistent folder at every stage.
  const fs::path persistent = platform().persistentDataPath();
  std::vector<std::pair<std::string, fs::path>> snapshots;
  {
    ScreenStandIn screen;
    screen.spy = [&](const std::string& name) {
      // Stage boundaries: no worker writes at these moments.
      if (name == "keepDownload" || name == "keepUnzip") return;
      const fs::path copy = folder.path() / ("snap" + std::to_string(snapshots.size()));
      fs::copy(persistent, copy, fs::copy_options::recursive);
      snapshots.emplace_back(name, copy);
    };
    ASSERT_EQ(RunUpdate(screen), ScreenStandIn::Outcome::Committed);
  }
  // The replays are measured against this result, so it is first checked against a list written
  // out by hand.
  const Files expected = DataFiles();
  ASSERT_EQ(expected, Hashed({{"same.qv", "same"},
                              {"bundles/a.qv", "new a"},
                              {"big.bin", big},
                              {"pack/d/z.txt", "Z"},
                              {"meta.json", server.manifest}}));

  bool sawPartial = false;
  for (const auto& [stage, copy] : snapshots) {
    SCOPED_TRACE(stage + " " + copy.filename().string());
    // Stands for a restart: what the center held in memory is lost, and the next run has just the
    // restored folder to go by. The server lives on with its cut already used up, so the replays
    // get complete transfers.
    UpdateCenter::DestroyInstance();
    fs::remove_all(persistent);
    fs::copy(copy, persistent, fs::copy_options::recursive);
    sawPartial = sawPartial || fs::exists(copy / "rovirozozer/Update/big.bin.download");
    ScreenStandIn again;
    const auto outcome = RunUpdate(again);
    // A snapshot that already holds the new manifest leaves nothing to do; earlier ones have to
    // run through to a commit.
    EXPECT_TRUE(outcome == ScreenStandIn::Outcome::Committed || outcome == ScreenStandIn::Outcome::NothingToDo);
    EXPECT_EQ(DataFiles(), expected);
  }
  EXPECT_TRUE(sawPartial);  // one of the stages held a half-downloaded file
  // A run from the half-downloaded state asked only for the rest.
  bool resumed = false;
  // The first transfer broke off after half of the 60000 bytes, so the rest starts at offset
  // 30000.
  for (const std::string& r : server.Requests()) resumed = resumed || r == "big.bin bytes=30000-";
  EXPECT_TRUE(resumed);
}

TEST_F(UpdateCenterTest, RetryAfterAReportedFailureGoesOnWhereItStopped) {
  SetLocal(1, {});
  server.Publish(2, {{"a.qv", "A"}, {"b.qv", "B"}});
  // The manifest still lists b.qv, so the center has to ask for it and fail.
  server.served.erase("b.qv");  // 404 until it is published again

  ScreenStandIn screen;
  ASSERT_EQ(RunUpdate(screen), ScreenStandIn::Outcome::Failed);
  EXPECT_EQ(screen.error->Code(), 404);
  // The step stays at the download, which is where Retry takes up the work again.
  EXPECT_EQ(UpdateCenter::Instance().State(), EnumUpdateStep::kDownloadStep);

  {
    // The block releases the lock before Retry. Handlers need the same mutex, so holding it during
    // the Pump would stall every request.
    std::lock_guard lock(server.mutex);
    server.served["b.qv"] = "B";
  }
  screen.outcome = ScreenStandIn::Outcome::Running;
  UpdateCenter::Instance().Retry();
  ASSERT_TRUE(Pump([&] { return screen.ended(); }));
  EXPECT_EQ(screen.outcome, ScreenStandIn::Outcome::Committed);
  EXPECT_EQ(ReadText(data + "b.qv"), "B");
}

TEST_F(UpdateCenterTest, ManifestThatCannotBeCommittedIsAFailureAndRetryCommits) {
  SetLocal(1, {});
  server.Publish(2, {{"a.qv", "A"}});
  const std::string downloaded = PathHelper::DownloadPath() + "meta.json";
  ScreenStandIn screen;
  screen.spy = [&](const std::string& name) {
    // By now the files have been downloaded, so the loss hits just the last step, putting the new
    // manifest in place.
    if (name == "startUnzip") fs::remove(downloaded);  // lost before the commit
  };
  ASSERT_EQ(RunUpdate(screen), ScreenStandIn::Outcome::Failed);
  EXPECT_TRUE(screen.Events("unzipFinish").empty());
  EXPECT_EQ(ReadText(data + "a.qv"), "A");
  // a.qv is already new while the manifest is still version 1. Because the manifest goes in last,
  // a failed commit leaves the update visibly unfinished and the next check finds it again.
  EXPECT_EQ(ReadText(data + "meta.json"), Manifest(1, {}));

  WriteText(downloaded, server.manifest);
  // Otherwise a further startUnzip event would delete the restored manifest again.
  screen.spy = nullptr;
  screen.outcome = ScreenStandIn::Outcome::Running;
  UpdateCenter::Instance().Retry();
  // There is no Pump after Retry, so the commit has to be complete when Retry returns.
  EXPECT_EQ(screen.outcome, ScreenStandIn::Outcome::Committed);
  EXPECT_EQ(ReadText(data + "meta.json"), server.manifest);
}

}  // namespace
}  // namespace Kel
