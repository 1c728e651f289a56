#include <gtest/gtest.h>

#include "content/http/HttpRequest.h"
#include "content/http/HttpURL.h"
#include "content/http/IPV6Util.h"

namespace Kel {
namespace {

struct ParseCase {
  const char* url;
  const char* host;
  const char* port;
  const char* hostWithPort;
  bool isHttps;
  bool isIP;
};

TEST(HttpURLTest, ParseTable) {
  const ParseCase cases[] = {
      {"https://h1:8080/a/b", "h1", "8080", "h1:8080", true, false},
      {"http://10.0.0.1/x", "10.0.0.1", "", "10.0.0.1", false, true},
      {"http://h1", "h1", "", "h1", false, false},
      {"h1/p", "", "", "", false, false},
      // The scheme counts only at the start of the text.
      {"ftp://x/http://h2/", "", "", "", false, false},
      {"HTTPS://H1/p", "H1", "", "H1", true, false},
      {"http://h1?next=http://h2/", "h1", "", "h1", false, false},
      {"http://h1#frag", "h1", "", "h1", false, false},
      {"http://[::1]:8080/p", "::1", "8080", "[::1]:8080", false, true},
      {"http://256.1.1.1/", "256.1.1.1", "", "256.1.1.1", false, false},
  };
  for (const auto& c : cases) {
    HttpURL url(c.url);
    SCOPED_TRACE(c.url);
    EXPECT_EQ(url.Url(), c.url);
    EXPECT_EQ(url.Host(), c.host);
    EXPECT_EQ(url.Port(), c.port);
    EXPECT_EQ(url.HostWithPort(), c.hostWithPort);
    EXPECT_EQ(url.IsHttps(), c.isHttps);
    EXPECT_EQ(url.IsIP(), c.isIP);
  }
}

TEST(HttpURLTest, IsIPForms) {
  const std::pair<const char*, bool> cases[] = {
      {"10.0.0.1", true},          {"255.255.255.255", true}, {"010.1.1.1", true},
      {"1.2.3", false},            {"1.2.3.4.5", false},      {"1.2.3.256", false},
      {"0001.1.1.1", false},       {"a.b.c.d", false},        {"", false},
      {"::1", true},               {"2001:db8::8a2e:370:7334", true},
      {"2001:0db8:0000:0000:0000:ff00:0042:8329", true},      {"fe80::1%eth0", true},
      {"::ffff:192.168.1.1", true}, {"64:ff9b::10.0.0.1", true}, {"fe80::1%", false},
      {"1::2::3", false},          {"h1", false},
  };
  for (const auto& [host, ip] : cases) EXPECT_EQ(IPV6Util::IsIP(host), ip) << host;
}

TEST(HttpURLTest, IpTypeKeepsIPv4OnThisPlatform) {
  std::string host;
  int family = 0;
  IPV6Util::GetIpType("10.0.0.1", "80", host, family);
  EXPECT_EQ(host, "10.0.0.1");
  EXPECT_EQ(family, IPV6Util::kFamilyIPv4);
  EXPECT_EQ(IPV6Util::GetIPv6("h", "1"), "h&&ipv4");
}

TEST(HttpURLTest, ReplaceHostWithPortTouchesOnlyTheAuthority) {
  HttpURL url("http://h1/path/h1?h=h1");
  url.ReplaceHostWithPort("h3:81");
  EXPECT_EQ(url.Url(), "http://h3:81/path/h1?h=h1");
  EXPECT_EQ(url.Host(), "h3");
  EXPECT_EQ(url.Port(), "81");
  EXPECT_EQ(url.HostWithPort(), "h3:81");

  url.ReplaceHostWithPort("127.0.0.1");
  EXPECT_EQ(url.Url(), "http://127.0.0.1/path/h1?h=h1");
  EXPECT_TRUE(url.IsIP());
  EXPECT_EQ(url.Port(), "");
}

TEST(HttpRequestTest, FinalURLTable) {
  struct Case {
    const char* base;
    std::vector<std::pair<std::string, std::string>> params;
    const char* expected;
  };
  const Case cases[] = {
      {"http://h1/p", {{"a", "1"}, {"b", "2"}}, "http://h1/p?a=1&b=2"},
      {"http://h1/p?x=0", {{"a", "1"}, {"b", "2"}}, "http://h1/p?x=0&a=1&b=2"},
      {"http://h1/p", {}, "http://h1/p"},
      {"http://h1/p", {{"q", "a b&c=d/é"}}, "http://h1/p?q=a%20b%26c%3Dd%2F%C3%A9"},
      {"http://h1/p", {{"a", "1"}, {"a", "2"}}, "http://h1/p?a=2"},
  };
  for (const auto& c : cases) {
    HttpRequest request(c.base);
    for (const auto& [k, v] : c.params) request.AddParam(k, v);
    EXPECT_EQ(request.GetFinalURL().Url(), c.expected) << c.base;
    // Asking again appends nothing more.
    EXPECT_EQ(request.GetFinalURL().Url(), c.expected) << c.base;
  }
}

TEST(HttpRequestTest, ParameterAddedLaterIsAppendedToTheBaseOnce) {
  HttpRequest request("http://h1/p");
  request.AddParam("a", "1");
  EXPECT_EQ(request.GetFinalURL().Url(), "http://h1/p?a=1");
  request.AddParam("b", "2");
  EXPECT_EQ(request.GetFinalURL().Url(), "http://h1/p?a=1&b=2");
  request.SetUrl("http://h2/q");
  EXPECT_EQ(request.GetFinalURL().Url(), "http://h2/q?a=1&b=2");
}

TEST(HttpRequestTest, Defaults) {
  HttpRequest request("http://h1/p");
  EXPECT_EQ(request.HttpMethod(), "GET");
  EXPECT_EQ(request.Timeout(), 1);
  EXPECT_FALSE(request.HttpBody().has_value());
  EXPECT_EQ(request.ToParamsUrl(), "");
  request.SetPostMethod();
  EXPECT_EQ(request.HttpMethod(), "POST");
}

TEST(HttpRequestTest, CandidateHostsWalkInOrderAndDropEmptyPieces) {
  HttpRequest request("http://h1:8080/a?k=v");
  request.SetCandidateHosts("#h2##h3:81#");
  EXPECT_EQ(request.CandidateHostArray(), (std::vector<std::string>{"h2", "h3:81"}));

  request.MoveNextCandidateHost();
  ASSERT_NE(request.CurCandidateURL(), nullptr);
  EXPECT_EQ(request.CurCandidateURL()->Url(), "http://h2/a?k=v");
  request.MoveNextCandidateHost();
  ASSERT_NE(request.CurCandidateURL(), nullptr);
  EXPECT_EQ(request.CurCandidateURL()->Url(), "http://h3:81/a?k=v");
  request.MoveNextCandidateHost();
  EXPECT_EQ(request.CurCandidateURL(), nullptr);
  request.MoveNextCandidateHost();
  EXPECT_EQ(request.CurCandidateURL(), nullptr);
}

TEST(HttpRequestTest, NoCandidateHostsMeansNoAlternative) {
  HttpRequest request("http://h1/p");
  request.MoveNextCandidateHost();
  EXPECT_EQ(request.CurCandidateURL(), nullptr);
}

}  // namespace
}  // namespace Kel
