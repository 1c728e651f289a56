#include "content/http/HttpURL.h"

#include <cctype>

#include "content/http/IPV6Util.h"

namespace Kel {

namespace {

bool StartsWithNoCase(const std::string& text, const char* prefix) {
  size_t i = 0;
  for (; prefix[i] != '\0'; ++i) {
    if (i >= text.size()) return false;
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

// Splits "host", "host:port", "[v6]" or "[v6]:port"; the brackets of a literal IPv6 host are
// not part of the host.
void SplitHostPort(const std::string& hostWithPort, std::string& host, std::string& port) {
  if (!hostWithPort.empty() && hostWithPort[0] == '[') {
    const size_t close = hostWithPort.find(']');
    if (close != std::string::npos) {
      host = hostWithPort.substr(1, close - 1);
      port = (close + 1 < hostWithPort.size() && hostWithPort[close + 1] == ':') ? hostWithPort.substr(close + 2)
                                                                                  : std::string();
      return;
    }
  }
  const size_t colon = hostWithPort.find(':');
  if (colon == std::string::npos) {
    host = hostWithPort;
    port.clear();
  } else {
    host = hostWithPort.substr(0, colon);
    port = hostWithPort.substr(colon + 1);
  }
}

std::string JoinHostPort(const std::string& host, const std::string& port) {
  const bool bracket = host.find(':') != std::string::npos;  // a literal IPv6 host
  std::string text = bracket ? "[" + host + "]" : host;
  if (!port.empty()) text += ":" + port;
  return text;
}

}  // namespace

size_t HttpURL::AuthorityStart() const {
  if (StartsWithNoCase(m_url, "https://")) return 8;
  if (StartsWithNoCase(m_url, "http://")) return 7;
  return std::string::npos;
}

void HttpURL::Parse(const std::string& url) {
  m_url = url;
  m_host.clear();
  m_port.clear();
  m_hostWithPort.clear();
  m_isIP = false;
  const size_t start = AuthorityStart();
  m_isHttps = start == 8;
  if (start == std::string::npos) return;
  const size_t end = m_url.find_first_of("/?#", start);
  m_hostWithPort = m_url.substr(start, end == std::string::npos ? std::string::npos : end - start);
  SplitHostPort(m_hostWithPort, m_host, m_port);
  m_isIP = IPV6Util::IsIP(m_host);
  if (m_isIP) IPV6CheckAndRelpace();
}

void HttpURL::ReplaceAuthority(const std::string& hostWithPort) {
  const size_t start = AuthorityStart();
  if (start != std::string::npos) m_url.replace(start, m_hostWithPort.size(), hostWithPort);
  m_hostWithPort = hostWithPort;
}

void HttpURL::ReplaceHostWithPort(const std::string& hostWithPort) {
  std::string host;
  std::string port;
  SplitHostPort(hostWithPort, host, port);
  m_isIP = IPV6Util::IsIP(host);
  ReplaceAuthority(JoinHostPort(host, port));
  m_host = host;
  m_port = port;
  if (m_isIP) IPV6CheckAndRelpace();
}

void HttpURL::IPV6CheckAndRelpace() {
  std::string newHost;
  int family = IPV6Util::kFamilyIPv4;
  IPV6Util::GetIpType(m_host, m_port, newHost, family);
  if (newHost == m_host) return;
  m_host = newHost;
  ReplaceAuthority(JoinHostPort(m_host, m_port));
}

std::string HttpURL::PercentEncode(const std::string& text, const std::string& keep) {
  static const char* kHex = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (unsigned char c : text) {
    const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                            c == '.' || c == '_' || c == '~' || keep.find(static_cast<char>(c)) != std::string::npos;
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

}  // namespace Kel
