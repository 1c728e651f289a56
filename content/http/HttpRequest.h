#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "content/http/HttpURL.h"

namespace Kel {

// What to ask for: the base address, query parameters in insertion order, method, body,
// time-outs and the alternative hosts to try when the first cannot be reached.
class HttpRequest {
 public:
  // Connect plus the wait for the response headers; the body may take longer.
  static constexpr int kDefaultTimeoutSeconds = 1;
  // A transfer that receives nothing for this long is given up as timed out.
  static constexpr int kDefaultStallTimeoutMs = 15000;

  explicit HttpRequest(const std::string& url);

  void SetUrl(const std::string& url);
  HttpURL& GetURL() { return m_httpURL; }

  // A key added twice keeps its first place and takes the new value.
  void AddParam(const std::string& key, const std::string& value);

  int Timeout() const { return m_timeoutMs / 1000; }
  void SetTimeout(int seconds) { m_timeoutMs = seconds * 1000; }
  int TimeoutMs() const { return m_timeoutMs; }
  void SetTimeoutMs(int milliseconds) { m_timeoutMs = milliseconds; }
  int StallTimeoutMs() const { return m_stallTimeoutMs; }
  void SetStallTimeoutMs(int milliseconds) { m_stallTimeoutMs = milliseconds; }

  const std::string& HttpMethod() const { return m_httpMethod; }
  void SetHttpMethod(std::string method) { m_httpMethod = std::move(method); }
  void SetPostMethod() { m_httpMethod = "POST"; }
  void SetGetMethod() { m_httpMethod = "GET"; }
  // A body makes the request a POST.
  const std::optional<std::string>& HttpBody() const { return m_httpBody; }
  void SetHttpBody(std::optional<std::string> body) { m_httpBody = std::move(body); }

  // Alternative hosts, "host" or "host:port", separated by "#"; empty pieces are dropped.
  const std::string& CandidateHosts() const { return m_candidateHosts; }
  void SetCandidateHosts(const std::string& hosts);
  const std::vector<std::string>& CandidateHostArray() const { return m_candidateHostArray; }

  // The address to request, parameters appended once.
  HttpURL& GetFinalURL();
  // Steps to the next alternative host; afterwards CurCandidateURL() is null when none is left.
  void MoveNextCandidateHost();
  const HttpURL* CurCandidateURL() const { return m_curCandiateURL ? &*m_curCandiateURL : nullptr; }

  // "k=v&k2=v2" in insertion order, values percent-encoded; empty without parameters.
  std::string ToParamsUrl() const;

 private:
  std::string m_baseUrl;  // as given, without the parameters
  HttpURL m_httpURL;
  std::vector<std::pair<std::string, std::string>> m_mapParams;
  bool m_isDirty = true;
  int m_timeoutMs = kDefaultTimeoutSeconds * 1000;
  int m_stallTimeoutMs = kDefaultStallTimeoutMs;
  std::string m_httpMethod = "GET";
  std::optional<std::string> m_httpBody;
  std::string m_candidateHosts;
  std::vector<std::string> m_candidateHostArray;
  size_t m_nextCandidateHostIndex = 0;
  std::optional<HttpURL> m_curCandiateURL;
};

}  // namespace Kel
