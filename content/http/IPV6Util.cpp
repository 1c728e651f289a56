/*
 * Recognises literal IP addresses and settles the address and family used for a server. GetIpType
 * starts from the IPv4 outcome and then reads the tagged text made by GetIPv6, so a plain host
 * comes back unchanged with kFamilyIPv4. The literal checks behind IsIP take no part in that.
 */
#include "content/http/IPV6Util.h"

#include <arpa/inet.h>

#include <cctype>

namespace Kel {

namespace {

bool IsIPv4(const std::string& host) {
  int parts = 0;
  size_t i = 0;
  while (true) {
    size_t digits = 0;
    int value = 0;
    while (i < host.size() && std::isdigit(static_cast<unsigned char>(host[i]))) {
      value = value * 10 + (host[i] - '0');
      ++digits;
      ++i;
      // Stopping at the fourth digit also keeps value at 9999 or below, so a long run of digits
      // cannot overflow it.
      if (digits > 3) return false;
    }
    if (digits == 0 || value > 255) return false;
    ++parts;
    if (i == host.size()) return parts == 4;
    // "1.2.3.4." fails here: four parts are read and a dot still follows.
    if (host[i] != '.' || parts == 4) return false;
    ++i;
  }
}

bool IsIPv6(const std::string& host) {
  std::string address = host;
  // inet_pton gets the bare address: "fe80::1%eth0" is cut to "fe80::1".
  if (size_t zone = address.find('%'); zone != std::string::npos) {
    if (zone + 1 == address.size()) return false;  // a zone mark needs a zone
    address.resize(zone);
  }
  if (address.find(':') == std::string::npos) return false;
  in6_addr out{};
  return inet_pton(AF_INET6, address.c_str(), &out) == 1;
}

}  // namespace

bool IPV6Util::IsIP(const std::string& host) { return IsIPv4(host) || IsIPv6(host); }

std::string IPV6Util::GetIPv6(const std::string& host, const std::string& /*port*/) { return host + "&&ipv4"; }

void IPV6Util::GetIpType(const std::string& serverIp, const std::string& serverPort, std::string& newServerIp,
                         int& newServerAddressFamily) {
  newServerIp = serverIp;
  newServerAddressFamily = kFamilyIPv4;
  const std::string answer = GetIPv6(serverIp, serverPort);
  const size_t mark = answer.find("&&");
  if (mark == std::string::npos) return;
  std::string family = answer.substr(mark + 2);
  // Fields after the family word are dropped: "a&&ipv6&&x" yields "ipv6".
  if (size_t more = family.find("&&"); more != std::string::npos) family.resize(more);
  if (family == "ipv6") {
    newServerIp = answer.substr(0, mark);
    newServerAddressFamily = kFamilyIPv6;
  }
}

}  // namespace Kel
