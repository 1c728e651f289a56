#include "content/http/HttpDownloadTask.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "content/http/DownloadManager.h"
#include "content/http/HttpRequest.h"
#include "core/paths/ErrorDomain.h"
#include "tests/content/ContentTestSupport.h"
#include "tests/content/LoopbackServer.h"

namespace Kel {
namespace {

namespace fs = std::filesystem;
using test::RawHttpServer;
using test::ReadText;
using test::WriteText;

std::string Content(size_t size, uint32_t seed = 1) {
  std::string bytes(size, '\0');
  for (char& c : bytes) {
    seed = seed * 1103515245u + 12345u;
    c = static_cast<char>(seed >> 16);
  }
  return bytes;
}

// "bytes=N-" of a request, or -1.
long long RangeStart(const std::string& request) {
  const size_t at = request.find("\r\nRange: bytes=");
  return at == std::string::npos ? -1 : std::atoll(request.c_str() + at + 15);
}

std::string Tail(int64_t total, int64_t written, const char* marker = "tevu") {
  std::string tail(marker, 4);
  for (int64_t v : {total, written})
    for (int i = 0; i < 8; ++i) tail += static_cast<char>(static_cast<uint64_t>(v) >> (8 * i));
  return tail;
}

struct Finish {
  int calls = 0;
  std::shared_ptr<Error> error;
  std::vector<std::pair<int64_t, int64_t>> progress;
};

class HttpDownloadTaskTest : public test::ContentTest {
 protected:
  void SetUp() override {
    ContentTest::SetUp();
    server.server().Get("/file", [this](const httplib::Request& req, httplib::Response& res) {
      ranges.push_back(req.has_header("Range") ? req.get_header_value("Range") : "");
      res.set_content(content, "application/octet-stream");
    });
    server.Start();
  }

  Finish Download(const std::string& url, int stallMs = 15000) {
    Finish finish;
    auto task = HttpDownloadTask::Create();
    task->SetSavePath(target);
    task->SetOnTaskFinishCallback([&](HttpDownloadTask&, const std::shared_ptr<Error>& error) {
      ++finish.calls;
      finish.error = error;
    });
    task->SetOnTaskProgressCallback(
        [&](HttpDownloadTask&, int64_t cur, int64_t total) { finish.progress.emplace_back(cur, total); });
    auto request = std::make_shared<HttpRequest>(url);
    request->SetStallTimeoutMs(stallMs);
    task->Start(request);
    EXPECT_TRUE(Pump([&] { return finish.calls > 0; }));
    Settle();
    EXPECT_EQ(finish.calls, 1);
    return finish;
  }

  void WriteMid(const std::string& bytes) { WriteText(mid, bytes); }

  const std::string content = Content(20000);
  test::HttpServer server;
  std::vector<std::string> ranges;
  std::string target = folder / "dl/file.bin";
  std::string mid = target + ".download";
};

TEST_F(HttpDownloadTaskTest, FreshDownloadLandsWholeAndLeavesNoTemporaryFile) {
  fs::create_directories(folder / "dl");
  Finish f = Download(server.Url("/file"));
  EXPECT_EQ(f.error, nullptr);
  EXPECT_EQ(ReadText(target), content);
  EXPECT_FALSE(fs::exists(mid));
  EXPECT_EQ(ranges, std::vector<std::string>{"bytes=0-"});
  ASSERT_FALSE(f.progress.empty());
  EXPECT_EQ(f.progress.back(), (std::pair<int64_t, int64_t>{20000, 20000}));
  for (size_t i = 1; i < f.progress.size(); ++i) EXPECT_GT(f.progress[i].first, f.progress[i - 1].first);
}

TEST_F(HttpDownloadTaskTest, CutConnectionKeepsATailThatTheNextStartResumes) {
  fs::create_directories(folder / "dl");
  const std::string head = RawHttpServer::Response(200, "OK", {{"Content-Length", "20000"}}, "");
  RawHttpServer cutting([&](const std::string&) {
    RawHttpServer::Reply reply(head + content);
    reply.sendOnly = head.size() + 8192;
    return reply;
  });
  Finish cut = Download(cutting.Url("/file"));
  ASSERT_NE(cut.error, nullptr);
  EXPECT_EQ(cut.error->Code(), -1);
  EXPECT_EQ(cut.error->Description(), "Server disconnect");
  EXPECT_EQ(cut.error->Domain(), ErrorDomain::Http);
  EXPECT_FALSE(fs::exists(target));
  // 8192 bytes of the file, then "tevu", total 20000 and written 8192.
  const std::string kept = ReadText(mid);
  ASSERT_EQ(kept.size(), 8212u);
  EXPECT_EQ(kept.substr(0, 8192), content.substr(0, 8192));
  EXPECT_EQ(kept.substr(8192), Tail(20000, 8192));

  Finish resumed = Download(server.Url("/file"));
  EXPECT_EQ(resumed.error, nullptr);
  EXPECT_EQ(ranges, std::vector<std::string>{"bytes=8192-"});
  EXPECT_EQ(ReadText(target), content);
  EXPECT_FALSE(fs::exists(mid));
}

TEST_F(HttpDownloadTaskTest, TemporaryFilesThatCannotBeResumedStartAgainAtZero) {
  fs::create_directories(folder / "dl");
  const std::string part = std::string(8192, 'z');
  const std::pair<const char*, std::string> cases[] = {
      {"written equals total", std::string(20000, 'z') + Tail(20000, 20000)},
      {"length is not written + 20", part + "x" + Tail(20000, 8192)},
      {"another marker", part + Tail(20000, 8192, "tevx")},
      {"shorter than a tail", "tevu"},
      {"negative written", Tail(20000, -20)},
  };
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    ranges.clear();
    fs::remove(target);
    WriteMid(bytes);
    Finish f = Download(server.Url("/file"));
    EXPECT_EQ(f.error, nullptr);
    EXPECT_EQ(ranges, std::vector<std::string>{"bytes=0-"});
    EXPECT_EQ(ReadText(target), content);
  }
}

TEST_F(HttpDownloadTaskTest, ServerThatIgnoresTheRangeRestartsAtZero) {
  fs::create_directories(folder / "dl");
  RawHttpServer ignoring([&](const std::string&) {
    return RawHttpServer::Reply(RawHttpServer::Response(200, "OK", {{"Content-Length", "20000"}}, content));
  });
  WriteMid(std::string(8192, 'z') + Tail(20000, 8192));
  Finish f = Download(ignoring.Url("/file"));
  EXPECT_EQ(f.error, nullptr);
  ASSERT_EQ(ignoring.requests().size(), 1u);
  EXPECT_EQ(RangeStart(ignoring.requests()[0]), 8192);
  EXPECT_EQ(ReadText(target), content);
}

TEST_F(HttpDownloadTaskTest, PartialReplyThatDoesNotContinueOurBytesStartsOver) {
  fs::create_directories(folder / "dl");
  const std::string bigger = Content(30000, 7);
  struct Case {
    const char* name;
    std::function<RawHttpServer::Reply(long long start)> reply;
    std::string expected;
  };
  const Case cases[] = {
      // Asked from 8192, answered from 0.
      {"wrong first byte",
       [&](long long) {
         return RawHttpServer::Reply(RawHttpServer::Response(
             206, "Partial Content", {{"Content-Range", "bytes 0-19999/20000"}, {"Content-Length", "20000"}}, content));
       },
       content},
      // The file on the server changed size since the temporary file was written.
      {"other total",
       [&](long long start) {
         const std::string body = bigger.substr(static_cast<size_t>(start));
         return RawHttpServer::Reply(RawHttpServer::Response(
             206, "Partial Content",
             {{"Content-Range", "bytes " + std::to_string(start) + "-29999/30000"},
              {"Content-Length", std::to_string(body.size())}},
             body));
       },
       bigger},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(target);
    WriteMid(content.substr(0, 8192) + Tail(20000, 8192));
    RawHttpServer partial([&](const std::string& request) { return c.reply(RangeStart(request)); });
    Finish f = Download(partial.Url("/file"));
    EXPECT_EQ(f.error, nullptr);
    const auto requests = partial.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(RangeStart(requests[0]), 8192);
    EXPECT_EQ(RangeStart(requests[1]), 0);
    EXPECT_EQ(ReadText(target), c.expected);
    EXPECT_FALSE(fs::exists(mid));
  }
}

TEST_F(HttpDownloadTaskTest, FailuresKeepTheGoodTarget) {
  fs::create_directories(folder / "dl");
  RawHttpServer noLength([](const std::string&) { return RawHttpServer::Reply("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\nabc"); });
  RawHttpServer badRange([](const std::string&) {
    return RawHttpServer::Reply(
        RawHttpServer::Response(206, "Partial Content", {{"Content-Range", "bytes 0-2"}, {"Content-Length", "3"}}, "abc"));
  });
  RawHttpServer tooLong([](const std::string&) {
    return RawHttpServer::Reply(
        RawHttpServer::Response(206, "Partial Content", {{"Content-Range", "bytes 0-2/3/4"}, {"Content-Length", "3"}}, "abc"));
  });
  RawHttpServer unsatisfiable([](const std::string&) {
    return RawHttpServer::Reply(RawHttpServer::Response(416, "Range Not Satisfiable", {{"Content-Length", "0"}}, ""));
  });
  struct Case {
    std::string url;
    int code;
    const char* description;
    bool keepsMid;
  };
  const Case cases[] = {
      {server.Url("/missing"), 404, "Not Found", true},
      {noLength.Url("/"), -1, "Content-Length is null", true},
      {badRange.Url("/"), -1, "Content-Range is null", true},
      {tooLong.Url("/"), -1, "Content-Range is null", true},
      {unsatisfiable.Url("/"), 416, "Range Not Satisfiable", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    WriteText(target, "good old file");
    WriteMid(content.substr(0, 100) + Tail(20000, 100));
    Finish f = Download(c.url);
    ASSERT_NE(f.error, nullptr);
    EXPECT_EQ(f.error->Code(), c.code);
    EXPECT_EQ(f.error->Description(), c.description);
    EXPECT_EQ(f.error->Domain(), ErrorDomain::Http);
    EXPECT_EQ(ReadText(target), "good old file");
    EXPECT_EQ(fs::exists(mid), c.keepsMid);
  }
}

TEST_F(HttpDownloadTaskTest, StalledTransferTimesOutAndStaysResumable) {
  fs::create_directories(folder / "dl");
  const std::string head = RawHttpServer::Response(200, "OK", {{"Content-Length", "20000"}}, "");
  RawHttpServer stalling([&](const std::string&) {
    RawHttpServer::Reply reply(head + content.substr(0, 1000));
    reply.holdMs = 2000;
    return reply;
  });
  Finish f = Download(stalling.Url("/file"), 150);
  ASSERT_NE(f.error, nullptr);
  EXPECT_EQ(f.error->NativeCode(), 14);
  EXPECT_EQ(ReadText(mid), content.substr(0, 1000) + Tail(20000, 1000));
}

TEST_F(HttpDownloadTaskTest, EmptyFileAndEmptyPath) {
  fs::create_directories(folder / "dl");
  RawHttpServer empty([](const std::string&) {
    return RawHttpServer::Reply(RawHttpServer::Response(200, "OK", {{"Content-Length", "0"}}, ""));
  });
  WriteText(target, "old");
  EXPECT_EQ(Download(empty.Url("/")).error, nullptr);
  EXPECT_TRUE(fs::exists(target));
  EXPECT_EQ(fs::file_size(target), 0u);

  target = "";
  Finish f = Download(server.Url("/file"));
  ASSERT_NE(f.error, nullptr);
  EXPECT_EQ(f.error->Description(), "File path is empty");
  EXPECT_TRUE(ranges.empty());
}

TEST_F(HttpDownloadTaskTest, ManagerDownloadsWithItsOwnRunLoop) {
  fs::create_directories(folder / "dl");
  Runloop::ResetForTests();
  bool done = false;
  std::shared_ptr<Error> error;
  DownloadManager::Instance()->StartDownLoad(server.Url("/file"), folder / "dl\\file.bin",
                                             [&](HttpDownloadTask& task, const std::shared_ptr<Error>& e) {
                                               done = true;
                                               error = e;
                                               EXPECT_EQ(task.FileName(), "file.bin");
                                             });
  ASSERT_TRUE(Pump([&] { return done; }));
  EXPECT_EQ(error, nullptr);
  EXPECT_EQ(ReadText(target), content);
  ASSERT_NE(Runloop::Instance(), nullptr);
  EXPECT_EQ(Runloop::Instance()->gameObject(), DownloadManager::Instance()->gameObject());
}

}  // namespace
}  // namespace Kel
