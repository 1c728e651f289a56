#pragma once
#include <memory>
#include <optional>
#include <string>

#include "content/http/HttpWebRequest.h"
#include "core/paths/Error.h"

namespace Kel {

class HttpRequest;
class HttpURL;

// Builds platform requests from HttpRequest and maps platform failures to Error records.
class HttpUtil {
 public:
  // Null, with `error` set (domain Http, HttpBadUrl or HttpUnsupportURL), when the address
  // cannot be requested; `error` is cleared otherwise.
  static std::shared_ptr<HttpWebRequest> GenHttpWebRequest(HttpRequest& request, std::shared_ptr<Error>& error);
  // The same for the request's current alternative address.
  static std::shared_ptr<HttpWebRequest> GenCandidateHttpWebRequest(HttpRequest& request,
                                                                    std::shared_ptr<Error>& error);
  static std::shared_ptr<HttpWebRequest> GenWithHttpURL(HttpRequest& request, const HttpURL& url,
                                                        std::shared_ptr<Error>& error);

  // A failure of the platform client as an Error of domain Http: native code = the status,
  // code by the status (the server's HTTP status for a protocol error), never 0.
  static void GenHttpError(HttpWebStatus status, const std::string& message, long httpStatusCode,
                           std::shared_ptr<Error>& error);
  // True when another host is worth trying: the host was not found or refused the
  // connection, the send failed, or the request timed out.
  static bool IsHostError(const std::shared_ptr<Error>& error);
};

}  // namespace Kel
