#include <gtest/gtest.h>

#include "content/http/HttpWebRequest.h"
#include "tests/content/LoopbackServer.h"

namespace Kel {
namespace {

using test::RawHttpServer;

struct Outcome {
  HttpWebRequest::Result result;
  std::string body;
};

Outcome Fetch(const std::string& url, int timeoutMs = 1000, int stallMs = 15000) {
  HttpWebRequest::BuildError error;
  std::string message;
  auto request = HttpWebRequest::Create(url, error, message);
  EXPECT_NE(request, nullptr) << message;
  Outcome out;
  if (!request) return out;
  request->SetTimeoutMs(timeoutMs);
  request->SetStallTimeoutMs(stallMs);
  out.result = request->Perform(nullptr, [&](const char* data, size_t size) {
    EXPECT_LE(size, HttpWebRequest::kMaxBlock);
    out.body.append(data, size);
    return true;
  });
  return out;
}

TEST(HttpWebRequestTest, AddressesThatCannotBeRequested) {
  const std::pair<const char*, HttpWebRequest::BuildError> cases[] = {
      {"h1/p", HttpWebRequest::BuildError::BadUrl},
      {"http://exa mple/", HttpWebRequest::BuildError::BadUrl},
      {"ftp://127.0.0.1/x", HttpWebRequest::BuildError::UnsupportedUrl},
      {"file:///etc/passwd", HttpWebRequest::BuildError::UnsupportedUrl},
      {"gopher2://h/", HttpWebRequest::BuildError::UnsupportedUrl},
  };
  for (const auto& [url, expected] : cases) {
    HttpWebRequest::BuildError error;
    std::string message;
    EXPECT_EQ(HttpWebRequest::Create(url, error, message), nullptr) << url;
    EXPECT_EQ(error, expected) << url;
    EXPECT_FALSE(message.empty());
  }
}

TEST(HttpWebRequestTest, ResponseHeadersAndBody) {
  const std::string body(20000, 'x');
  RawHttpServer server([&](const std::string&) {
    return RawHttpServer::Reply{RawHttpServer::Response(200, "OK", {{"Content-Length", "20000"}, {"X-A", " b "}},
                                                        body)};
  });
  HttpWebRequest::BuildError error;
  std::string message;
  auto request = HttpWebRequest::Create(server.Url("/f"), error, message);
  ASSERT_NE(request, nullptr);
  long seenStatus = 0;
  std::string seenHeader;
  std::string got;
  auto result = request->Perform(
      [&](const HttpWebResponse& response) {
        seenStatus = response.statusCode;
        if (auto* h = response.Header("x-a")) seenHeader = *h;
        return true;
      },
      [&](const char* data, size_t size) {
        got.append(data, size);
        return true;
      });
  EXPECT_EQ(result.status, HttpWebStatus::Success);
  EXPECT_EQ(seenStatus, 200);
  EXPECT_EQ(seenHeader, "b");
  EXPECT_EQ(got, body);
  ASSERT_TRUE(result.response);
  EXPECT_EQ(result.response->statusDescription, "OK");
}

TEST(HttpWebRequestTest, TimeOutCoversTheWaitForHeadersOnly) {
  // Headers at once, then a body that takes longer than the time-out: not a failure.
  RawHttpServer slowBody([](const std::string&) {
    RawHttpServer::Reply reply{RawHttpServer::Response(200, "OK", {{"Content-Length", "4"}}, "a")};
    reply.later = {"b", "c", "d"};
    reply.gapMs = 120;
    return reply;
  });
  Outcome ok = Fetch(slowBody.Url("/"), 150);
  EXPECT_EQ(ok.result.status, HttpWebStatus::Success) << ok.result.message;
  EXPECT_EQ(ok.body, "abcd");

  // Nothing within the time-out: a time-out.
  RawHttpServer silent([](const std::string&) {
    RawHttpServer::Reply reply{RawHttpServer::Response(200, "OK", {{"Content-Length", "1"}}, "a")};
    reply.delayMs = 600;
    return reply;
  });
  const auto start = std::chrono::steady_clock::now();
  Outcome late = Fetch(silent.Url("/"), 150);
  EXPECT_EQ(late.result.status, HttpWebStatus::Timeout);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(550));
}

TEST(HttpWebRequestTest, StalledBodyTimesOut) {
  RawHttpServer server([](const std::string&) {
    RawHttpServer::Reply reply{RawHttpServer::Response(200, "OK", {{"Content-Length", "3"}}, "a")};
    reply.later = {"b"};
    reply.gapMs = 600;
    return reply;
  });
  Outcome out = Fetch(server.Url("/"), 1000, 120);
  EXPECT_EQ(out.result.status, HttpWebStatus::Timeout);
  EXPECT_EQ(out.body, "a");
}

TEST(HttpWebRequestTest, ConnectionFailuresAreClassified) {
  Outcome refused = Fetch("http://127.0.0.1:" + std::to_string(test::ClosedPort()) + "/");
  EXPECT_EQ(refused.result.status, HttpWebStatus::ConnectFailure);

  RawHttpServer cut([](const std::string&) {
    RawHttpServer::Reply reply{RawHttpServer::Response(200, "OK", {{"Content-Length", "100"}}, "abc")};
    return reply;
  });
  Outcome shortBody = Fetch(cut.Url("/"));
  EXPECT_EQ(shortBody.result.status, HttpWebStatus::ConnectionClosed);
  EXPECT_EQ(shortBody.body, "abc");

  RawHttpServer nothing([](const std::string&) { return RawHttpServer::Reply{""}; });
  EXPECT_EQ(Fetch(nothing.Url("/")).result.status, HttpWebStatus::ConnectionClosed);

  RawHttpServer garbage([](const std::string&) { return RawHttpServer::Reply{"NOT HTTP AT ALL\r\n\r\n"}; });
  EXPECT_EQ(Fetch(garbage.Url("/")).result.status, HttpWebStatus::ServerProtocolViolation);
}

TEST(HttpWebRequestTest, TlsCertificatesAreValidated) {
  test::HttpServer server(test::HttpServer::Tls::UntrustedCertificate);
  server.server().Get("/", [](const httplib::Request&, httplib::Response& res) { res.set_content("hi", "text/plain"); });
  server.Start();
  Outcome out = Fetch(server.Url("/"));
  EXPECT_EQ(out.result.status, HttpWebStatus::TrustFailure) << out.result.message;
  EXPECT_EQ(out.body, "");

  // Something that does not speak TLS at all fails the secure channel.
  RawHttpServer plain([](const std::string&) { return RawHttpServer::Reply{"HTTP/1.1 200 OK\r\n\r\n"}; });
  Outcome broken = Fetch("https://127.0.0.1:" + std::to_string(plain.port()) + "/", 300);
  EXPECT_NE(broken.result.status, HttpWebStatus::Success);
}

TEST(HttpWebRequestTest, AbortEndsARunningTransfer) {
  RawHttpServer server([](const std::string&) {
    RawHttpServer::Reply reply{""};
    reply.holdMs = 2000;
    return reply;
  });
  HttpWebRequest::BuildError error;
  std::string message;
  auto request = HttpWebRequest::Create(server.Url("/"), error, message);
  request->SetTimeoutMs(5000);
  std::thread stopper([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    request->Abort();
  });
  auto result = request->Perform(nullptr, nullptr);
  stopper.join();
  EXPECT_EQ(result.status, HttpWebStatus::RequestCanceled);
}

TEST(HttpWebRequestTest, RequestLineRangeAndBodyGoOutAsAsked) {
  RawHttpServer server([](const std::string&) {
    return RawHttpServer::Reply{RawHttpServer::Response(200, "OK", {{"Content-Length", "0"}}, "")};
  });
  HttpWebRequest::BuildError error;
  std::string message;
  auto get = HttpWebRequest::Create(server.Url("/g"), error, message);
  get->SetRangeFrom(8192);
  EXPECT_EQ(get->Perform(nullptr, nullptr).status, HttpWebStatus::Success);
  auto post = HttpWebRequest::Create(server.Url("/p"), error, message);
  post->SetMethod("POST");
  post->SetBody("{\"k\":\"v\"}");
  EXPECT_EQ(post->Perform(nullptr, nullptr).status, HttpWebStatus::Success);

  auto requests = server.requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].rfind("GET /g HTTP/1.1\r\n", 0), 0u);
  EXPECT_NE(requests[0].find("\r\nRange: bytes=8192-\r\n"), std::string::npos);
  EXPECT_EQ(requests[1].rfind("POST /p HTTP/1.1\r\n", 0), 0u);
  EXPECT_NE(requests[1].find("\r\nContent-Length: 9\r\n"), std::string::npos);
  EXPECT_EQ(requests[1].find("Content-Type"), std::string::npos);
  EXPECT_NE(requests[1].find("\r\n\r\n{\"k\":\"v\"}"), std::string::npos);
}

}  // namespace
}  // namespace Kel
