#include "content/http/HttpUtil.h"

#include "content/http/HttpRequest.h"
#include "content/http/HttpURL.h"
#include "core/paths/ErrorCode.h"
#include "core/paths/ErrorDomain.h"

namespace Kel {

std::shared_ptr<HttpWebRequest> HttpUtil::GenHttpWebRequest(HttpRequest& request, std::shared_ptr<Error>& error) {
  const HttpURL url = request.GetFinalURL();
  return GenWithHttpURL(request, url, error);
}

std::shared_ptr<HttpWebRequest> HttpUtil::GenCandidateHttpWebRequest(HttpRequest& request,
                                                                     std::shared_ptr<Error>& error) {
  const HttpURL* url = request.CurCandidateURL();
  if (!url) {
    error = std::make_shared<Error>(ErrorCode::HttpBadUrl, "no alternative host");
    error->SetDomain(ErrorDomain::Http);
    return nullptr;
  }
  const HttpURL copy = *url;
  return GenWithHttpURL(request, copy, error);
}

std::shared_ptr<HttpWebRequest> HttpUtil::GenWithHttpURL(HttpRequest& request, const HttpURL& url,
                                                         std::shared_ptr<Error>& error) {
  error.reset();
  HttpWebRequest::BuildError buildError = HttpWebRequest::BuildError::None;
  std::string message;
  auto web = HttpWebRequest::Create(url.Url(), buildError, message);
  if (!web) {
    error = std::make_shared<Error>(buildError == HttpWebRequest::BuildError::UnsupportedUrl ? ErrorCode::HttpUnsupportURL
                                                                           : ErrorCode::HttpBadUrl,
                  message);
    error->SetDomain(ErrorDomain::Http);
    return nullptr;
  }
  web->SetTimeoutMs(request.TimeoutMs());
  web->SetStallTimeoutMs(request.StallTimeoutMs());
  web->SetKeepAlive(true);
  if (request.HttpBody()) {
    web->SetMethod("POST");
    web->SetBody(*request.HttpBody());
  } else {
    web->SetMethod(request.HttpMethod());
  }
  return web;
}

void HttpUtil::GenHttpError(HttpWebStatus status, const std::string& message, long httpStatusCode,
                            std::shared_ptr<Error>& error) {
  int code = ErrorCode::HttpOtherError;
  switch (status) {
    case HttpWebStatus::NameResolutionFailure:
    case HttpWebStatus::ProxyNameResolutionFailure: code = ErrorCode::HttpDNSLookupFailed; break;
    // A refused or unreachable host is a host error, so alternative hosts get their turn.
    case HttpWebStatus::ConnectFailure: code = ErrorCode::HttpCannotConnectToHost; break;
    case HttpWebStatus::ReceiveFailure:
    case HttpWebStatus::SendFailure:
    case HttpWebStatus::PipelineFailure:
    case HttpWebStatus::ConnectionClosed: code = ErrorCode::HttpNetworkConnectionLost; break;
    case HttpWebStatus::ProtocolError:
      code = httpStatusCode != 0 ? static_cast<int>(httpStatusCode) : ErrorCode::HttpOtherError;
      break;
    case HttpWebStatus::TrustFailure: code = ErrorCode::HttpServerCertificateUntrusted; break;
    case HttpWebStatus::SecureChannelFailure: code = ErrorCode::HttpSecureConnectionFailed; break;
    case HttpWebStatus::ServerProtocolViolation: code = ErrorCode::HttpCannotParseResponse; break;
    case HttpWebStatus::Timeout: code = ErrorCode::HttpTimeout; break;
    default: code = ErrorCode::HttpOtherError; break;
  }
  error = std::make_shared<Error>(code, message);
  error->SetDomain(ErrorDomain::Http);
  error->SetNativeCode(static_cast<int>(status));
}

bool HttpUtil::IsHostError(const std::shared_ptr<Error>& error) {
  if (!error) return false;
  const int code = error->Code();
  if (code == ErrorCode::HttpCannotFindHost || code == ErrorCode::HttpDNSLookupFailed ||
      code == ErrorCode::HttpCannotConnectToHost)
    return true;
  const int native = error->NativeCode();
  return native == static_cast<int>(HttpWebStatus::SendFailure) || native == static_cast<int>(HttpWebStatus::Timeout);
}

}  // namespace Kel
