#include "content/http/HttpRequest.h"

namespace Kel {

HttpRequest::HttpRequest(const std::string& url) : m_baseUrl(url) { m_httpURL.Parse(url); }

void HttpRequest::SetUrl(const std::string& url) {
  m_baseUrl = url;
  m_httpURL.Parse(url);
  m_isDirty = true;
}

void HttpRequest::AddParam(const std::string& key, const std::string& value) {
  for (auto& [k, v] : m_mapParams) {
    if (k == key) {
      v = value;
      m_isDirty = true;
      return;
    }
  }
  m_mapParams.emplace_back(key, value);
  m_isDirty = true;
}

void HttpRequest::SetCandidateHosts(const std::string& hosts) {
  m_candidateHosts = hosts;
  m_candidateHostArray.clear();
  size_t start = 0;
  while (start <= hosts.size()) {
    size_t end = hosts.find('#', start);
    if (end == std::string::npos) end = hosts.size();
    if (end > start) m_candidateHostArray.push_back(hosts.substr(start, end - start));
    start = end + 1;
  }
}

HttpURL& HttpRequest::GetFinalURL() {
  if (!m_isDirty) return m_httpURL;
  std::string url = m_baseUrl;
  const std::string params = ToParamsUrl();
  if (!params.empty()) url += (url.find('?') == std::string::npos ? "?" : "&") + params;
  m_httpURL.Parse(url);
  m_isDirty = false;
  return m_httpURL;
}

void HttpRequest::MoveNextCandidateHost() {
  if (m_nextCandidateHostIndex >= m_candidateHostArray.size()) {
    m_curCandiateURL.reset();
    return;
  }
  HttpURL url(GetFinalURL().Url());
  url.ReplaceHostWithPort(m_candidateHostArray[m_nextCandidateHostIndex]);
  m_curCandiateURL = std::move(url);
  ++m_nextCandidateHostIndex;
}

std::string HttpRequest::ToParamsUrl() const {
  std::string out;
  for (const auto& [key, value] : m_mapParams) {
    if (!out.empty()) out += '&';
    out += key;
    out += '=';
    out += HttpURL::PercentEncode(value);
  }
  return out;
}

}  // namespace Kel
