// The update page on the built package: its widgets, its figures, its way into the game,
// and the whole version-check road against a content server on 127.0.0.1.
#include <gtest/gtest.h>

#include <mutex>
#include <nlohmann/json.hpp>

#include "content/update/Md5.h"
#include "content/update/UpdateDataEntity.h"
#include "core/data/AnalysisMgr.h"
#include "core/events/CrossCtxEvtManager.h"
#include "core/paths/PathHelper.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/content/LoopbackServer.h"
#include "tests/core/app/StartUpFixture.h"
#include "ui/constants/URLConst.h"
#include "ui/facade/AppFacade.h"
#include "ui/page/UI.h"
#include "ui/page/UIManager.h"
#include "ui/screens/UpdateMediator.h"
#include "ui/screens/UpdateView.h"
#include "engine/ui/RectTransform.h"

namespace startup_test {
namespace {

using Kel::CrossCtxEvtManager;

// Counts the "enterGame" notifications, which is how the tests learn that the update page has let
// the player into the game, and how often.
class EnterRecorder : public Kel::Mediator {
 public:
  EnterRecorder() : Mediator("EnterRecorder") {}
  std::vector<std::string> ListNotificationInterests() override { return {"enterGame"}; }
  void HandleNotification(const std::string&, const Kel::NotificationBody&, const std::string&) override { ++entered; }
  int entered = 0;
};

// Boots the application as far as its idle scene and adds the recorder. The helpers fetch the
// page's mediator afresh on each call, because closing the page removes it.
class UpdateScreenTest : public StartUpTest {
 protected:
  void SetUp() override {
    StartUpTest::SetUp();
    OpenFirstScene();
    // The start scene moves on into the game scene by itself; the update road is walked
    // once the game has settled there.
    ASSERT_TRUE(RunUntilScene("idle", 120));
    for (int i = 0; i < 10; ++i) Frame();
    recorder = std::make_shared<EnterRecorder>();
    // Registered as global because closing every page must not take the recorder away: one test
    // counts an entry that comes after that.
    Kel::AppFacade::Instance()->RegisterGlobalMediator(recorder);
  }
  // Opens the update page; `whenShown` runs once it is on screen.
  void OpenPage(std::function<void()> whenShown = {}) {
    // The callback is copied into the lambda, as it may run after OpenPage has returned. An empty
    // std::function throws when called, hence the check.
    Kel::UIManager::Instance().ShowUI(Kel::UI::s_updateInfo(), [whenShown](eng::GameObject*) {
      if (whenShown) whenShown();
    });
  }
  // Null when no such mediator is registered, which the tests also use as the sign that the page
  // is closed.
  std::shared_ptr<Kel::Game::UpdateMediator> Page() {
    return std::dynamic_pointer_cast<Kel::Game::UpdateMediator>(
        Kel::AppFacade::Instance()->RetrieveMediator("UpdateMediator"));
  }
  // Also false when the page is gone. activeInHierarchy takes the parents into account, so a bar
  // under a hidden parent counts as hidden.
  bool FrameShown() {
    auto page = Page();
    return page && page->view->m_img_fr->gameObject()->activeInHierarchy();
  }
  std::shared_ptr<EnterRecorder> recorder;
};

TEST_F(UpdateScreenTest, ThePageFindsEveryWidgetAndStartsWithTheBarHidden) {
  OpenPage();
  auto page = Page();
  ASSERT_TRUE(page);
  const auto& v = *page->view;
  EXPECT_TRUE(v.m_bg && v.m_top && v.m_bottom && v.m_left && v.m_right && v.m_topLeft && v.m_topRight &&
              v.m_bottomLeft && v.m_bottomRight && v.m_center);
  EXPECT_TRUE(v.m_img_fr && v.m_img_fr_light && v.m_img_loading && v.m_txt_jd);
  // The widgets are looked up by name, and a failed lookup leaves this text in the console; the
  // odd wording has to match the message.
  EXPECT_FALSE(console.Contains("can't not find"));
  EXPECT_EQ(page->progressFill(), v.m_img_fr_light.get());
  EXPECT_FALSE(FrameShown());
}

TEST_F(UpdateScreenTest, ProgressFillsEightTenthsDownloadingAndTheRestUnpacking) {
  OpenPage();
  auto page = Page();
  ASSERT_TRUE(page);
  // The steps run in order on one page, so an ignored payload is checked against the value the
  // step before it left. Downloading fills 0.8 × done / total: 512/1024 gives 0.4, and 999/1000
  // gives 0.7992, shown as 79%. Unpacking fills 0.8 + 0.2 × progress: 0.5 gives 0.9. "keepUnzip"
  // leaves the bar where it is.
  const struct {
    const char* event;
    // The texts are wrapped in std::string on purpose: a bare literal would be stored as const
    // char*, and a cast of the payload to std::string would fail.
    std::any payload;
    float fill;
    const char* text;
  } steps[] = {
      {"downloadSingleProgress", std::string("0/3"), 0.0f, "0%"},
      {"downloadSingleProgress", std::string("512/1024"), 0.4f, "40%"},
      {"downloadSingleProgress", std::string("999/1000"), 0.7992f, "79%"},  // cut down, never rounded up
      {"downloadSingleProgress", std::string("12"), 0.7992f, "79%"},        // no "/": ignored
      {"downloadSingleProgress", std::string("5/0"), 0.7992f, "79%"},       // no total: ignored
      {"downloadSingleProgress", std::string("a/b"), 0.7992f, "79%"},
      {"downloadSingleProgress", 7, 0.7992f, "79%"},                        // not a text
      {"downloadSingleProgress", std::string("3/3"), 0.8f, "80%"},
      {"unzipSingleProgress", 0.5f, 0.9f, "90%"},
      {"keepUnzip", std::string("2/3"), 0.9f, "90%"},
      {"unzipSingleProgress", 1.0f, 1.0f, "100%"},
  };
  for (const auto& s : steps) {
    // Handlers run inside PubEvt, so the widgets can be read straight afterwards without a frame.
    CrossCtxEvtManager::PubEvt(s.event, s.payload);
    EXPECT_NEAR(page->progressFill()->fillAmount(), s.fill, 1e-5) << s.event;
    EXPECT_EQ(page->progressText()->text(), s.text) << s.event;
  }
  EXPECT_TRUE(console.Contains("download progress ignored: 12"));
  // Progress alone does not enter the game, not even at 100%; that takes one of the finishing
  // events.
  EXPECT_EQ(recorder->entered, 0);
}

TEST_F(UpdateScreenTest, FailuresAndNothingToFetchEnterTheGameWithoutTheBar) {
  // Success with nothing to do and three kinds of failure have to end alike. The payload type
  // depends on the event: "checkUpdateFinish" carries a plain text, the others an entity whose
  // error is null when nothing went wrong.
  const struct {
    const char* what;
    const char* event;
    std::any payload;
  } cases[] = {
      {"nothing to download", "metaDownloadFinish", Kel::UpdateDataEntity{"0.00B", nullptr}},
      {"manifest download failed", "metaDownloadFinish",
       Kel::UpdateDataEntity{"", std::make_shared<Kel::Error>(-1, "no route")}},
      {"manifest check failed", "checkUpdateFinish", std::string("拉取meta.json失败")},
      {"an item failed after its retries", "updateFailed",
       Kel::UpdateDataEntity{"", std::make_shared<Kel::Error>(-3000, "unpack")}},
  };
  OpenPage();
  // The cases share one open page. A closed page would not hear the next event, so a count of 1 in
  // each round also shows that the page stays open.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    recorder->entered = 0;
    CrossCtxEvtManager::PubEvt(c.event, c.payload);
    EXPECT_EQ(recorder->entered, 1);
    EXPECT_FALSE(FrameShown());
  }
}

TEST_F(UpdateScreenTest, WhenEverythingIsUnpackedThePagesCloseAndTheReloadEndsBeforeTheGameIsEntered) {
  OpenPage();
  ASSERT_TRUE(Page());
  // Emptied here so that the completion message found below must come from this reload.
  console.Clear();
  CrossCtxEvtManager::PubNoArgEvt("unzipFinish");
  EXPECT_FALSE(Page()) << "closing every page removed the page's mediator";
  EXPECT_EQ(recorder->entered, 0) << "the reload finishes first";
  // The entry follows the reload and not the event itself, so frames are pumped until the recorder
  // counts it. The exact count afterwards rules out a second entry.
  ASSERT_TRUE(Pump([&] { return recorder->entered > 0; }, 2000));
  EXPECT_TRUE(console.Contains("ReloadComplete!!!!"));
  EXPECT_EQ(recorder->entered, 1);
  EXPECT_NE(Kel::DataSqlite::DB(), nullptr) << "the database is open again";
  // The page's listeners have to leave with the page; one left behind would start another reload
  // and enter the game twice.
  CrossCtxEvtManager::PubNoArgEvt("unzipFinish");
  Frame();
  EXPECT_EQ(recorder->entered, 1) << "a closed page hears nothing more";
}

// The maker's server and its content folder: the version reply (the installed version, so
// the content update runs), a manifest with one new file, and that file.
class ContentServer {
 public:
  // `files` is taken by value and gains one entry, so the manifest differs from the installed one
  // by a single file.
  ContentServer(int version, nlohmann::json files, std::string path, std::string bytes)
      : path(std::move(path)), bytes(std::move(bytes)) {
    // `this->` is needed: the parameters hide the members of the same name and have already been
    // moved from. The size goes into the manifest as text, the hash is the MD5 of the bytes.
    files[this->path] = {{"hash", Kel::Md5::OfBytes(this->bytes.data(), this->bytes.size())},
                         {"size", std::to_string(this->bytes.size())}};
    manifest = nlohmann::json{{"version", version}, {"files", files}}.dump();
    // The manifest's address is put together while answering, which is after Start, when the
    // server has its address.
    http.server().Get("/api/game/version", [this, version](const httplib::Request&, httplib::Response& res) {
      res.set_content(nlohmann::json{{"code", 200},
                                     {"data", {{"version", version}, {"meta_url", http.Url("/cdn")}}}}
                          .dump(),
                      "application/json");
    });
    // The captured part is the path below the platform folder, such as "meta.json" or
    // "Extra/hello.txt". Handlers run on the server's threads, so the request list is locked. A
    // request is noted before it is answered, so one that ends in 404 is listed too.
    http.server().Get(R"(/cdn/feature_r0/android/(.+))", [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard lock(mutex);
      requests.push_back(req.matches[1]);
      if (req.matches[1] == "meta.json") res.set_content(manifest, "application/json");
      else if (req.matches[1] == this->path) res.set_content(this->bytes, "application/octet-stream");
      else res.status = 404;
    });
    // Started last, when the manifest and both routes are in place.
    http.Start();
  }
  Kel::test::HttpServer http;
  std::mutex mutex;
  std::vector<std::string> requests;
  std::string path, bytes, manifest;
};

TEST_F(UpdateScreenTest, TheVersionCheckRoadUpdatesTheContentAndEntersTheGame) {
  // The installed manifest: its version is the local one, its files stay as they are.
  std::vector<uint8_t> packaged;
  ASSERT_TRUE(engine->platform().ReadPackageFile("meta.json", packaged));
  const auto installed = nlohmann::json::parse(packaged.begin(), packaged.end());
  // The installed version and files are passed on unchanged, which leaves "Extra/hello.txt" as the
  // one file to fetch.
  ContentServer server(installed["version"].get<int>(), installed["files"], "Extra/hello.txt", "你好，更新！");
  // Has to be set before the page opens, because the check begins as soon as the page is shown.
  Kel::Game::URLConst::SetBaseAddress(server.http.Url(""));

  std::vector<Kel::AnalysisRecord> records;
  Kel::AnalysisMgr::Instance()->recordObserver = [&](const Kel::AnalysisRecord& r) { records.push_back(r); };
  // A fill of -1 can't come from the bar, so it shows up in the check if the spy did not run.
  float fillAtFinish = -1;
  std::string textAtFinish;
  // The bar has to be read during the event, because the page closes on it and its widgets are
  // gone afterwards. The callback is kept in a variable because removing it takes the same object.
  Kel::EvtCallback spy = [&] {  // added before the page's handler, so it runs first
    if (auto page = Page()) {
      fillAtFinish = page->progressFill()->fillAmount();
      textAtFinish = page->progressText()->text();
    }
  };
  CrossCtxEvtManager::AddNoArgEvtListener("unzipFinish", spy);
  bool frameShownDuringDownload = false;
  // The |= keeps the result true once the bar was visible during any progress event.
  Kel::ObjEvtCallback downloadSpy = [&](const std::any&) { frameShownDuringDownload |= FrameShown(); };
  CrossCtxEvtManager::AddEvtListener("downloadSingleProgress", downloadSpy);

  // The check is started from the shown callback, so the page's mediator is there to hear the
  // results.
  OpenPage([] { Kel::AppFacade::Instance()->SendNotification("startCheckUpdate"); });
  ASSERT_TRUE(Pump([&] { return recorder->entered > 0; })) << "never entered the game";

  EXPECT_EQ(core_test::ReadText(Kel::PathHelper::DataPath() + "Extra/hello.txt"), "你好，更新！");
  const auto local = nlohmann::json::parse(core_test::ReadText(Kel::PathHelper::DataPath() + "meta.json"));
  EXPECT_TRUE(local["files"].contains("Extra/hello.txt")) << "the server's manifest is the local one now";
  EXPECT_FLOAT_EQ(fillAtFinish, 1.0f);
  EXPECT_EQ(textAtFinish, "100%");
  EXPECT_TRUE(frameShownDuringDownload);
  EXPECT_FALSE(Page());
  EXPECT_EQ(ActiveScene(), "start");
  std::vector<std::string> actions;
  // A record without an action id becomes an empty text, so it would show up as a wrong entry in
  // the list.
  for (const auto& r : records) actions.push_back(r.Get("actionId").value_or(""));
  EXPECT_EQ(actions, (std::vector<std::string>{"1001", "1002", "1003", "1004"}));
  {
    // A server thread may still be active, so the list is read under the lock the handlers use.
    std::lock_guard lock(server.mutex);
    EXPECT_EQ(server.requests, (std::vector<std::string>{"meta.json", "meta.json", "Extra/hello.txt"}))
        << "the check, the manifest, then only the new file";
  }
  // Both callbacks refer to locals of this test and have to be gone before those are.
  CrossCtxEvtManager::RemoveNoArgEvtListener("unzipFinish", spy);
  CrossCtxEvtManager::RemoveEvtListener("downloadSingleProgress", downloadSpy);
}

}  // namespace
}  // namespace startup_test
