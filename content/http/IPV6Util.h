#pragma once
#include <string>

namespace Kel {

// Address-family helpers for literal IP hosts. On this platform no address is synthesised,
// so every host keeps its IPv4 form.
class IPV6Util {
 public:
  static constexpr int kFamilyIPv4 = 2;
  static constexpr int kFamilyIPv6 = 23;

  // Dotted IPv4 (four numbers 0..255, at most three digits each) or any textual IPv6 form
  // (full, "::"-compressed, with a "%zone", IPv4-mapped or embedded).
  static bool IsIP(const std::string& host);
  // "<address>&&<family word>"; here always the host followed by "&&ipv4".
  static std::string GetIPv6(const std::string& host, const std::string& port);
  // Starts from (serverIp, IPv4) and takes the answer of GetIPv6 only when it names "ipv6".
  static void GetIpType(const std::string& serverIp, const std::string& serverPort, std::string& newServerIp,
                        int& newServerAddressFamily);
};

}  // namespace Kel
