#include "content/http/HttpRequest.h"

namespace Kel {

namespace {

// RFC 3986 unreserved characters stay; everything else becomes %XX.
std::string PercentEncode(const std::string& text) {
  static const char* kHex = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (unsigned char c : text) {
    const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                            c == '.' || c == '_' || c == '~';
    if (unreserved) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

}  // namespace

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
    out += PercentEncode(value);
  }
  return out;
}

}  // namespace Kel
