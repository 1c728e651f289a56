// The start-up commands and the version check, on the built package, against a server on
// 127.0.0.1.
#include <gtest/gtest.h>

#include <map>
#include <mutex>
#include <nlohmann/json.hpp>

#include "core/app/MonoIniter.h"
#include "core/data/AnalysisMgr.h"
#include "core/paths/PathHelper.h"
#include "engine/platform/Platform.h"
#include "tests/content/LoopbackServer.h"
#include "tests/core/app/StartUpFixture.h"
#include "ui/constants/URLConst.h"
#include "ui/facade/AppFacade.h"
#include "ui/facade/Mediator.h"
#include "ui/startup/VersionUpdateProxy.h"

namespace startup_test {
namespace {

// Hears the start-up notifications; nested sends arrive innermost first.
class NotificationRecorder : public Kel::Mediator {
 public:
  NotificationRecorder() : Mediator("NotificationRecorder") {}
  // The recorder is notified only of the names listed here, so a test that expects another
  // notification has to add its name first.
  std::vector<std::string> ListNotificationInterests() override {
    return {"AppFacade.StartUp", "GameConfigRequest", "startCheckUpdate", "checkUpdateFinish", "enterGame"};
  }
  void HandleNotification(const std::string& name, const Kel::NotificationBody&, const std::string&) override {
    heard.push_back(name);
  }
  bool Heard(const std::string& name) const { return std::count(heard.begin(), heard.end(), name) > 0; }
  std::vector<std::string> heard;
};

class StartUpCommandsTest : public StartUpTest {
 protected:
  // The recorder is registered before a test opens the first scene; otherwise the earliest
  // start-up notifications would be missed.
  void SetUp() override {
    StartUpTest::SetUp();
    recorder = std::make_shared<NotificationRecorder>();
    Kel::AppFacade::Instance()->RegisterGlobalMediator(recorder);
  }
  std::shared_ptr<NotificationRecorder> recorder;
};

TEST_F(StartUpCommandsTest, WithANetworkTheConfigurationRequestLeadsIntoTheGame) {
  OpenFirstScene();
  ASSERT_TRUE(RunUntilScene("start"));
  // Read the list backwards for the order of sending: AppFacade.StartUp leads to
  // GameConfigRequest, which leads to enterGame. Each nested send reaches the recorder before the
  // one that caused it.
  EXPECT_EQ(recorder->heard, (std::vector<std::string>{"enterGame", "GameConfigRequest", "AppFacade.StartUp"}));
  auto proxy = Kel::AppFacade::Instance()->RetrieveProxy<Kel::VersionUpdateProxy>("VersionUpdateProxy");
  ASSERT_TRUE(proxy);
  EXPECT_EQ(proxy->RequestUrl(), "") << "the start-up asks the server nothing";
}

TEST_F(StartUpCommandsTest, WithoutANetworkTheGameIsEnteredAtOnce) {
  // Reachability has to be set before the scene opens, since the start-up decides by it whether to
  // send GameConfigRequest at all.
  engine->platform().SetInternetReachability(eng::NetworkReachability::NotReachable);
  OpenFirstScene();
  ASSERT_TRUE(RunUntilScene("start"));
  EXPECT_EQ(recorder->heard, (std::vector<std::string>{"enterGame", "AppFacade.StartUp"}));
}

// The maker's server: the version reply as set, and nothing else.
class VersionServer {
 public:
  VersionServer() {
    // The handler runs on a thread of the HTTP server while the test changes the reply, so both
    // sides take the mutex before touching reply or gameKeys.
    http.server().Get("/api/game/version", [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard lock(mutex);
      gameKeys.push_back(req.get_param_value("gamekey"));
      res.set_content(reply, "application/json");
    });
    http.Start();
  }
  void Reply(std::string text) {
    std::lock_guard lock(mutex);
    reply = std::move(text);
  }
  Kel::test::HttpServer http;
  std::mutex mutex;
  std::string reply;
  std::vector<std::string> gameKeys;
};

class VersionCheckTest : public StartUpCommandsTest {
 protected:
  // Plays the whole start-up first and then clears what was heard, so that the tests see only the
  // notifications of the version check. The observer is installed last, which keeps records made
  // during start-up out of the list.
  void SetUp() override {
    StartUpCommandsTest::SetUp();
    OpenFirstScene();
    ASSERT_TRUE(RunUntilScene("start"));
    recorder->heard.clear();
    Kel::AnalysisMgr::Instance()->recordObserver = [this](const Kel::AnalysisRecord& r) { records.push_back(r); };
  }
  // Writes the installed version, with an empty file list, into the meta.json of the data folder.
  // Call it before Check, which compares this number with the server's.
  void LocalVersion(int version) {
    core_test::WriteText(Kel::PathHelper::DataPath() + "meta.json",
                         nlohmann::json{{"version", version}, {"files", nlohmann::json::object()}}.dump());
  }
  // Sends "startCheckUpdate" and waits for the reply's analysis record.
  bool Check() {
    // Without this clearing, the two records of an earlier check would end the wait below at once,
    // before the new reply had arrived.
    records.clear();
    Kel::AppFacade::Instance()->SendNotification("startCheckUpdate");
    return Pump([this] { return records.size() >= 2; });
  }
  // The second record carries the result in "paramb". "none" means that fewer than two records
  // came, "?" that the field was absent.
  std::string Outcome() const { return records.size() >= 2 ? records[1].Get("paramb").value_or("?") : "none"; }

  VersionServer server;
  std::vector<Kel::AnalysisRecord> records;
};

// The code is pasted in without quotes, so the caller picks its JSON type: "200" becomes the
// number 200, and "\"200\"" becomes a text.
std::string Reply(const std::string& code, int version, const std::string& pkgUrl = "https://store.example/toys") {
  return R"({"code": )" + code + R"(, "data": {"id": 1, "version": )" + std::to_string(version) +
         R"(, "pkg_url": ")" + pkgUrl + R"(", "meta_url": "http://127.0.0.1:1/cdn"}})";
}

TEST_F(VersionCheckTest, TheServersVersionDecidesBetweenPackageUpdateAndGame) {
  // Against a server version of 5, a local 5 gives outcome "2", 6 gives "3" and 4 gives "1". A
  // reply with another code, without data or without valid JSON gives "4" and still enters the
  // game.
  const struct {
    const char* what;
    std::string reply;
    int local;
    const char* outcome;
    const char* sent;  // the notification that follows, or ""
    bool opensPackage;
  } cases[] = {
      {"same version, code a number", Reply("200", 5), 5, "2", "checkUpdateFinish", false},
      {"same version, code a text", Reply("\"200\"", 5), 5, "2", "checkUpdateFinish", false},
      {"installed is newer", Reply("200", 5), 6, "3", "enterGame", false},
      {"server is newer", Reply("200", 5), 4, "1", "", true},
      {"server is newer, package address no web address", Reply("200", 5, "file:///bin/sh"), 4, "1", "", false},
      {"code 500 as a text", R"({"code": "500", "data": {"version": 5}})", 5, "4", "enterGame", false},
      {"code 200 without data", R"({"code": 200})", 5, "4", "enterGame", false},
      {"not JSON", "<html>busy</html>", 5, "4", "enterGame", false},
  };
  Kel::Game::URLConst::SetBaseAddress(server.http.Url(""));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    server.Reply(c.reply);
    LocalVersion(c.local);
    // Notifications and opened addresses add up across cases, so both are cleared to make the
    // checks below speak for this case alone.
    recorder->heard.clear();
    engine->platform().ClearRecords();
    ASSERT_TRUE(Check());
    EXPECT_EQ(records[0].Get("actionId"), "1001");
    EXPECT_FALSE(records[0].Has("parama"));
    EXPECT_EQ(records[1].Get("actionId"), "1002");
    // The fallback "-1" makes a missing "parama" fail this check, just as a negative number would.
    EXPECT_GE(std::stod(records[1].Get("parama").value_or("-1")), 0.0);
    EXPECT_EQ(Outcome(), c.outcome);
    const bool entered = recorder->Heard("enterGame");
    const bool updating = recorder->Heard("checkUpdateFinish");
    EXPECT_EQ(entered, std::string(c.sent) == "enterGame");
    EXPECT_EQ(updating, std::string(c.sent) == "checkUpdateFinish");
    // For the file address the outcome is still "1", yet nothing may be opened: the package
    // address has to be a web address.
    EXPECT_EQ(engine->platform().openedURLs().size(), c.opensPackage ? 1u : 0u);
    if (c.opensPackage) {
      EXPECT_EQ(engine->platform().openedURLs()[0], "https://store.example/toys");
    }
  }
  std::lock_guard lock(server.mutex);
  ASSERT_FALSE(server.gameKeys.empty());
  EXPECT_EQ(server.gameKeys.back(), Kel::MonoIniter::GAMEKEY);
  EXPECT_FALSE(console.Contains("gamekey=" + Kel::MonoIniter::GAMEKEY)) << "the key stays out of the log";
}

TEST_F(VersionCheckTest, AFailedRequestEntersTheGame) {
  Kel::Game::URLConst::SetBaseAddress("http://127.0.0.1:" + std::to_string(Kel::test::ClosedPort()));
  ASSERT_TRUE(Check());
  EXPECT_EQ(Outcome(), "5");
  // Here startCheckUpdate comes first, unlike the nested sends of the start-up: enterGame follows
  // only once the request has failed, after the first send has already returned.
  EXPECT_EQ(recorder->heard, (std::vector<std::string>{"startCheckUpdate", "enterGame"}));
  EXPECT_TRUE(console.Contains("更新请求失败，直接进入游戏 - code: "));
}

TEST_F(VersionCheckTest, TheContentAddressUsesTheAndroidFolderOffIPhones) {
  Kel::Game::URLConst::SetBaseAddress(server.http.Url(""));
  server.Reply(Reply("200", 3));
  // Equal versions lead to checkUpdateFinish rather than straight into the game. The logged
  // address is the reply's meta_url followed by the branch folder, the platform folder and
  // meta.json.
  LocalVersion(3);
  ASSERT_TRUE(Check());
  auto proxy = Kel::AppFacade::Instance()->RetrieveProxy<Kel::VersionUpdateProxy>("VersionUpdateProxy");
  EXPECT_EQ(proxy->MetaPlatform(), "android");
  EXPECT_TRUE(console.Contains("更新地址 http://127.0.0.1:1/cdn/feature_r0/android/meta.json"));
}

}  // namespace
}  // namespace startup_test
