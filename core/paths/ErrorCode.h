#pragma once

namespace Kel {

struct ErrorCode {
  static constexpr int HttpBadUrl = -1000;
  static constexpr int HttpTimeout = -1001;
  static constexpr int HttpUnsupportURL = -1002;
  static constexpr int HttpCannotFindHost = -1003;
  static constexpr int HttpCannotConnectToHost = -1004;
  static constexpr int HttpNetworkConnectionLost = -1005;
  static constexpr int HttpDNSLookupFailed = -1006;
  static constexpr int HttpCannotParseResponse = -1017;
  static constexpr int HttpSecureConnectionFailed = -1200;
  static constexpr int HttpServerCertificateUntrusted = -1202;
  static constexpr int HttpOtherError = -1999;
};

}  // namespace Kel
