/*
 * Sends requests to servers on the local machine and checks what an HTTP data task reports: the
 * text, the error and the address it asked last. Run() starts a task, pumps until its finish
 * callback has fired, and returns what the callback received. Simple routes live on the fixture's
 * server, while RawHttpServer writes replies by hand where they must be broken, oversized or late.
 * Later tests cover the walk through alternative hosts and HttpDefaultRequest, which takes one
 * handler for each request and logs what it sends.
 */
#include "content/http/HttpDataTask.h"

#include <gtest/gtest.h>

#include "content/http/HttpDefaultRequest.h"
#include "content/http/HttpRequest.h"
#include "content/http/HttpWebRequest.h"
#include "core/paths/ErrorCode.h"
#include "core/paths/ErrorDomain.h"
#include "engine/console/Console.h"
#include "tests/content/ContentTestSupport.h"
#include "tests/content/LoopbackServer.h"

namespace Kel {
namespace {

using test::RawHttpServer;

// What one finish callback delivered. An unset text means that none was handed over, which is not
// the same as an empty reply.
struct Reply {
  int calls = 0;
  std::optional<std::string> text;
  std::shared_ptr<Error> error;
  std::string lastUrl;
};

class HttpDataTaskTest : public test::ContentTest {
 protected:
  // The callback writes into the local reply by reference, so this must not return while a
  // callback could still come.
  Reply Run(std::shared_ptr<HttpRequest> request) {
    Reply reply;
    auto task = HttpDataTask::Create();
    task->SetOnTaskFinishCallback(
        [&](HttpDataTask& t, const std::optional<std::string>& text, const std::shared_ptr<Error>& error) {
          ++reply.calls;
          reply.text = text;
          reply.error = error;
          reply.lastUrl = t.CurURL().Url();
        });
    task->Start(std::move(request));
    EXPECT_TRUE(Pump([&] { return reply.calls > 0; }));
    // Gives a second callback time to arrive, so that the count of 1 below means exactly one and
    // not merely the first.
    Settle();
    EXPECT_EQ(reply.calls, 1);
    return reply;
  }

  void SetUp() override {
    ContentTest::SetUp();
    // Routes are in place before Start, so no request can meet a half-filled table.
    server.server().Get("/hello", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("hello 世界", "text/plain");
    });
    server.server().Get("/bytes", [](const httplib::Request&, httplib::Response& res) {
      // 0xff never occurs in UTF-8. The length 3 is needed because the last byte is zero, and a
      // plain C string would end before it.
      res.set_content(std::string("\xff\xfe\x00", 3), "application/octet-stream");
    });
    server.server().Get("/echo", [](const httplib::Request& req, httplib::Response& res) {
      // The target is the path with its query, so a test can see the exact address that was sent.
      res.set_content(req.target, "text/plain");
    });
    server.server().Post("/post", [](const httplib::Request& req, httplib::Response& res) {
      // Writes "none" for a missing header, so the answer always has the three parts target, type
      // and body.
      const std::string type = req.has_header("Content-Type") ? req.get_header_value("Content-Type") : "none";
      res.set_content(req.target + "|" + type + "|" + req.body, "text/plain");
    });
    server.Start();
  }

  test::HttpServer server;
};

TEST_F(HttpDataTaskTest, TextReply) {
  Reply reply = Run(std::make_shared<HttpRequest>(server.Url("/hello")));
  EXPECT_EQ(reply.error, nullptr);
  EXPECT_EQ(reply.text, "hello 世界");
}

TEST_F(HttpDataTaskTest, NotFoundGivesCode404NativeSevenAndNoText) {
  Reply reply = Run(std::make_shared<HttpRequest>(server.Url("/missing")));
  ASSERT_NE(reply.error, nullptr);
  // For a reply with a failing status, Code is the HTTP status itself; when no usable reply
  // arrives it is an ErrorCode value instead.
  EXPECT_EQ(reply.error->Code(), 404);
  EXPECT_EQ(reply.error->NativeCode(), 7);
  EXPECT_EQ(reply.error->Domain(), ErrorDomain::Http);
  EXPECT_FALSE(reply.text.has_value());
}

TEST_F(HttpDataTaskTest, ReplyThatIsNotUtf8ReadsAsNoText) {
  Reply reply = Run(std::make_shared<HttpRequest>(server.Url("/bytes")));
  // A body that cannot be read as text is not an error, so a caller has to check the text even
  // when error is null.
  EXPECT_EQ(reply.error, nullptr);
  EXPECT_FALSE(reply.text.has_value());
}

// Replies are kept whole in memory: past the limit they fail, whether or not they say their length.
TEST_F(HttpDataTaskTest, RepliesPastTheLimitFailWithNoText) {
  // One byte more than the limit allows.
  const std::string tooLong(HttpDataTask::kMaxReplyBytes + 1, 'a');
  // Announces a length past the limit but sends four bytes, so the failure has to come from the
  // header and not from counting what arrives.
  RawHttpServer declared([](const std::string&) {
    return RawHttpServer::Reply(RawHttpServer::Response(
        200, "OK", {{"Content-Length", std::to_string(HttpDataTask::kMaxReplyBytes + 1)}}, "aaaa"));
  });
  // Gives no length, so the limit must be noticed while the body is read. The handler refers to
  // tooLong, which is declared first and therefore outlives the server.
  RawHttpServer undeclared([&](const std::string&) {
    return RawHttpServer::Reply(RawHttpServer::Response(200, "OK", {}, tooLong));
  });
  RawHttpServer atTheLimit([&](const std::string&) {
    // Dropping one character leaves exactly kMaxReplyBytes, which is still accepted.
    return RawHttpServer::Reply(RawHttpServer::Response(200, "OK", {}, tooLong.substr(1)));
  });
  for (const RawHttpServer* server : {&declared, &undeclared}) {
    Reply reply = Run(std::make_shared<HttpRequest>(server->Url("/big")));
    ASSERT_NE(reply.error, nullptr);
    EXPECT_EQ(reply.error->NativeCode(), static_cast<int>(HttpWebStatus::MessageLengthLimitExceeded));
    EXPECT_EQ(reply.error->Domain(), ErrorDomain::Http);
    EXPECT_FALSE(reply.text.has_value());
  }
  Reply reply = Run(std::make_shared<HttpRequest>(atTheLimit.Url("/big")));
  EXPECT_EQ(reply.error, nullptr);
  ASSERT_TRUE(reply.text.has_value());
  EXPECT_EQ(reply.text->size(), HttpDataTask::kMaxReplyBytes);
}

// The callback fires for these too, so a caller waiting on it is not left hanging. Text that is no
// address and a scheme that is not supported have separate codes.
TEST_F(HttpDataTaskTest, AddressesThatCannotBeBuiltAreReportedWithoutSending) {
  const std::pair<const char*, int> cases[] = {
      {"not a url", ErrorCode::HttpBadUrl},
      {"ftp://127.0.0.1/a", ErrorCode::HttpUnsupportURL},
  };
  for (const auto& [url, code] : cases) {
    Reply reply = Run(std::make_shared<HttpRequest>(url));
    ASSERT_NE(reply.error, nullptr) << url;
    EXPECT_EQ(reply.error->Code(), code) << url;
    EXPECT_EQ(reply.error->Domain(), ErrorDomain::Http);
    EXPECT_FALSE(reply.text.has_value());
  }
}

TEST_F(HttpDataTaskTest, EveryFailureCarriesItsDomainAndANonZeroCode) {
  // No status line, so the reply cannot be parsed.
  RawHttpServer garbage([](const std::string&) { return RawHttpServer::Reply("garbage\r\n\r\n"); });
  // Promises 10 bytes, sends 3 and ends, which counts as a lost connection.
  RawHttpServer cut([](const std::string&) {
    return RawHttpServer::Reply(RawHttpServer::Response(200, "OK", {{"Content-Length", "10"}}, "abc"));
  });
  // A port where nothing listens, so connecting is refused.
  const std::string refused = "http://127.0.0.1:" + std::to_string(test::ClosedPort()) + "/";
  struct Case {
    std::string url;
    int code;
    int native;
  };
  const Case cases[] = {
      {refused, ErrorCode::HttpCannotConnectToHost, 2},
      {garbage.Url("/"), ErrorCode::HttpCannotParseResponse, 11},
      {cut.Url("/"), ErrorCode::HttpNetworkConnectionLost, 8},
  };
  for (const Case& c : cases) {
    Reply reply = Run(std::make_shared<HttpRequest>(c.url));
    ASSERT_NE(reply.error, nullptr) << c.url;
    EXPECT_EQ(reply.error->Domain(), ErrorDomain::Http) << c.url;
    EXPECT_EQ(reply.error->Code(), c.code) << c.url;
    EXPECT_EQ(reply.error->NativeCode(), c.native) << c.url;
  }
  // A cut reply still hands over what arrived.
  Reply partial = Run(std::make_shared<HttpRequest>(cut.Url("/")));
  // Error and text can therefore arrive together, and having text does not prove success.
  EXPECT_EQ(partial.text, "abc");
}

// The made-up names let a test tell hosts apart by name while all traffic stays on this machine.
class AlternativeHostTest : public HttpDataTaskTest {
 protected:
  // h1, h2 and h3 resolve to 127.0.0.1; each name's port is given.
  void Resolve(int p1, int p2, int p3) {
    HttpWebRequest::SetResolveOverrides({"h1:" + std::to_string(p1) + ":127.0.0.1",
                                         "h2:" + std::to_string(p2) + ":127.0.0.1",
                                         "h3:" + std::to_string(p3) + ":127.0.0.1"});
  }
};

TEST_F(AlternativeHostTest, RefusedHostsAreTriedInOrderAndTheLastErrorIsReported) {
  const int p1 = test::ClosedPort(), p2 = test::ClosedPort(), p3 = test::ClosedPort();
  Resolve(p1, p2, p3);
  auto request = std::make_shared<HttpRequest>("http://h1:" + std::to_string(p1) + "/a/h1?k=v");
  // Candidates are separated by # and carry their own ports; they are tried after the host in the
  // address.
  request->SetCandidateHosts("h2:" + std::to_string(p2) + "#h3:" + std::to_string(p3));
  Reply reply = Run(request);
  ASSERT_NE(reply.error, nullptr);
  EXPECT_EQ(reply.error->Code(), ErrorCode::HttpCannotConnectToHost);
  // The path contains "h1" on purpose: only the host and port change, so /a/h1 stays, where a
  // plain text replacement would have made it /a/h3.
  EXPECT_EQ(reply.lastUrl, "http://h3:" + std::to_string(p3) + "/a/h1?k=v");
}

TEST_F(AlternativeHostTest, TheFirstHostThatAnswersEndsTheWalk) {
  RawHttpServer failing([](const std::string&) {
    return RawHttpServer::Reply(RawHttpServer::Response(503, "Busy", {{"Content-Length", "0"}}, ""));
  });
  RawHttpServer third([](const std::string&) {
    return RawHttpServer::Reply(RawHttpServer::Response(200, "OK", {{"Content-Length", "2"}}, "ok"));
  });
  const int p1 = test::ClosedPort();
  // h1 points at a closed port, so the walk moves on to h2, whose 503 is an answer and ends it.
  Resolve(p1, failing.port(), third.port());

  // Another failure than a host error is reported at once: h3 is never asked.
  auto request = std::make_shared<HttpRequest>("http://h1:" + std::to_string(p1) + "/x");
  request->SetCandidateHosts("h2:" + std::to_string(failing.port()) + "#h3:" + std::to_string(third.port()));
  Reply reply = Run(request);
  ASSERT_NE(reply.error, nullptr);
  EXPECT_EQ(reply.error->Code(), 503);
  // One request only: a failing status is not tried again on the same host.
  EXPECT_EQ(failing.requests().size(), 1u);
  EXPECT_TRUE(third.requests().empty());

  // A host that times out is a host error too; the next one answers.
  RawHttpServer silent([](const std::string&) {
    RawHttpServer::Reply r(RawHttpServer::Response(200, "OK", {{"Content-Length", "1"}}, "x"));
    // Far longer than the 150 ms timeout set below, so the request gives up on this host first.
    r.delayMs = 1000;
    return r;
  });
  // h1 now leads to the silent server and h2 to the one that answers. The new table must be set
  // before the request starts.
  Resolve(silent.port(), third.port(), third.port());
  auto slow = std::make_shared<HttpRequest>("http://h1:" + std::to_string(silent.port()) + "/y");
  slow->SetTimeoutMs(150);
  slow->SetCandidateHosts("h2:" + std::to_string(third.port()));
  Reply answered = Run(slow);
  EXPECT_EQ(answered.error, nullptr);
  EXPECT_EQ(answered.text, "ok");
  // Still one in total, since the first half of the test never reached this server.
  ASSERT_EQ(third.requests().size(), 1u);
  // The Host header must name the host now being asked, not the one in the original address.
  EXPECT_NE(third.requests()[0].find("\r\nHost: h2:" + std::to_string(third.port()) + "\r\n"), std::string::npos);
}

// Both requests are under way at once on one requester and may finish in either order, so each
// handler must receive the reply to its own address.
TEST_F(HttpDataTaskTest, DefaultRequestKeepsEachHandlerWithItsRequest) {
  HttpDefaultRequest requester;
  std::vector<std::string> first, second;
  requester.StartGet(server.Url("/echo?n=1"), [&](const std::optional<std::string>& data, const std::shared_ptr<Error>&) {
    first.push_back(data.value_or("?"));
  });
  requester.StartGet(server.Url("/echo?n=2"), [&](const std::optional<std::string>& data, const std::shared_ptr<Error>&) {
    second.push_back(data.value_or("?"));
  });
  ASSERT_TRUE(Pump([&] { return first.size() + second.size() == 2; }));
  EXPECT_EQ(first, std::vector<std::string>{"/echo?n=1"});
  EXPECT_EQ(second, std::vector<std::string>{"/echo?n=2"});
  EXPECT_FALSE(HttpDefaultRequest::NetWrokOpen());
}

TEST_F(HttpDataTaskTest, DefaultRequestPostForms) {
  HttpDefaultRequest requester;
  std::optional<std::string> query, json;
  bool queryDone = false, jsonDone = false;
  requester.StartPost(server.Url("/post"), {{"b", "2"}, {"a", "x y"}},
                      [&](const std::optional<std::string>& data, const std::shared_ptr<Error>&) {
                        query = data;
                        queryDone = true;
                      });
  requester.StartPostJson(server.Url("/post"), {{"b", "2"}, {"a", "引"}},
                          [&](const std::optional<std::string>& data, const std::shared_ptr<Error>&) {
                            json = data;
                            jsonDone = true;
                          });
  ASSERT_TRUE(Pump([&] { return queryDone && jsonDone; }));
  // StartPost puts the fields in the query, in the order given and with the space as %20, and
  // sends neither a body nor a content type.
  EXPECT_EQ(query, "/post?b=2&a=x%20y|none|");
  // StartPostJson sends the fields as a JSON body instead, again in the given order, with the
  // non-ASCII character written as it is.
  EXPECT_EQ(json, "/post|none|{\"b\":\"2\",\"a\":\"引\"}");
}

TEST_F(HttpDataTaskTest, TheGameKeyStaysOutOfTheLog) {
  // Only the value goes; the name and the other parameters stay. "mygamekey" merely ends in the
  // same letters and is left alone.
  const std::pair<const char*, const char*> cases[] = {
      {"http://h/api/game/version?gamekey=SECRET", "http://h/api/game/version?gamekey="},
      {"http://h/a?x=1&gamekey=SECRET&y=2", "http://h/a?x=1&gamekey=&y=2"},
      {"http://h/a?mygamekey=1", "http://h/a?mygamekey=1"},
      {"http://h/a", "http://h/a"},
  };
  for (const auto& [url, logged] : cases) EXPECT_EQ(HttpDefaultRequest::WithoutGameKey(url), logged);

  eng::ConsoleCapture capture;
  HttpDefaultRequest requester;
  bool done = false;
  requester.StartGet(server.Url("/echo?gamekey=SECRET"),
                     [&](const std::optional<std::string>&, const std::shared_ptr<Error>&) { done = true; });
  ASSERT_TRUE(Pump([&] { return done; }));
  EXPECT_TRUE(capture.Contains("http req get: " + server.Url("/echo?gamekey=")));
  // The echo route answers with the address it was asked for, so a logged reply body would show
  // the value as well.
  EXPECT_FALSE(capture.Contains("SECRET"));
}

TEST_F(HttpDataTaskTest, FailedRepliesAreLogged) {
  eng::ConsoleCapture capture;
  HttpDefaultRequest requester;
  bool done = false;
  // A 404 is reported twice over: as an error to the handler and as a line in the console.
  requester.StartGet(server.Url("/missing"),
                     [&](const std::optional<std::string>&, const std::shared_ptr<Error>& error) {
                       done = true;
                       EXPECT_NE(error, nullptr);
                     });
  ASSERT_TRUE(Pump([&] { return done; }));
  EXPECT_TRUE(capture.Contains("http recv: "));
}

}  // namespace
}  // namespace Kel
