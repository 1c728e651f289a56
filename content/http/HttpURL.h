#pragma once
#include <string>

namespace Kel {

// One parsed address. Only "http://" and "https://" at the start of the text count as a
// scheme; the host part (authority) runs to the first "/", "?" or "#" after it.
class HttpURL {
 public:
  HttpURL() = default;
  explicit HttpURL(const std::string& url) { Parse(url); }

  void Parse(const std::string& url);
  // Puts another host (and port) into the authority of the address; nothing else changes.
  void ReplaceHostWithPort(const std::string& hostWithPort);
  void IPV6CheckAndRelpace();

  // RFC 3986: unreserved characters (and those in `keep`) stay, every other byte is %XX.
  // A query value keeps nothing; a path keeps its "/".
  static std::string PercentEncode(const std::string& text, const std::string& keep = "");

  const std::string& Url() const { return m_url; }
  void SetUrl(std::string url) { m_url = std::move(url); }
  const std::string& Host() const { return m_host; }
  void SetHost(std::string host) { m_host = std::move(host); }
  const std::string& Port() const { return m_port; }
  void SetPort(std::string port) { m_port = std::move(port); }
  const std::string& HostWithPort() const { return m_hostWithPort; }
  void SetHostWithPort(std::string hostWithPort) { m_hostWithPort = std::move(hostWithPort); }
  bool IsIP() const { return m_isIP; }
  void SetIsIP(bool isIP) { m_isIP = isIP; }
  bool IsHttps() const { return m_isHttps; }
  void SetIsHttps(bool isHttps) { m_isHttps = isHttps; }

 private:
  // Offset of the authority in m_url, or npos when the address has no scheme.
  size_t AuthorityStart() const;
  void ReplaceAuthority(const std::string& hostWithPort);

  std::string m_url;
  std::string m_host;
  std::string m_port;
  std::string m_hostWithPort;
  bool m_isIP = false;
  bool m_isHttps = false;
};

}  // namespace Kel
