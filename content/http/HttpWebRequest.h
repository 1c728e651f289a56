#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Kel {

// Failure statuses of the platform HTTP client; these numbers are the native code of an
// HTTP error record.
enum class HttpWebStatus : int {
  Success = 0,
  NameResolutionFailure = 1,
  ConnectFailure = 2,
  ReceiveFailure = 3,
  SendFailure = 4,
  PipelineFailure = 5,
  RequestCanceled = 6,
  ProtocolError = 7,
  ConnectionClosed = 8,
  TrustFailure = 9,
  SecureChannelFailure = 10,
  ServerProtocolViolation = 11,
  KeepAliveFailure = 12,
  Pending = 13,
  Timeout = 14,
  ProxyNameResolutionFailure = 15,
  UnknownError = 16,
  MessageLengthLimitExceeded = 17,
  CacheEntryNotFound = 18,
  RequestProhibitedByCachePolicy = 19,
  RequestProhibitedByProxy = 20,
};

// The status line and headers of the final response (after redirects).
struct HttpWebResponse {
  long statusCode = 0;
  std::string statusDescription;
  std::vector<std::pair<std::string, std::string>> headers;

  // Case-insensitive; null when the header is absent.
  const std::string* Header(std::string_view name) const;
};

// One request of the platform HTTP client (libcurl), built on the caller's thread and
// performed, blocking, on a worker. TLS certificates are validated by the system's rules;
// only http and https are spoken, also across redirects.
//
// The time-out covers connecting and waiting for the response headers, not the body; a body
// that stops arriving is caught by the stall time-out instead.
class HttpWebRequest {
 public:
  enum class BuildError { None, BadUrl, UnsupportedUrl };

  struct Result {
    HttpWebStatus status = HttpWebStatus::Success;
    std::string message;
    bool stoppedByHandler = false;  // a handler answered false; status stays Success
    std::optional<HttpWebResponse> response;
  };
  // Called once the final response's headers are in; false ends the transfer.
  using ResponseHandler = std::function<bool(const HttpWebResponse&)>;
  // Called for each block of the body, at most kMaxBlock bytes; false ends the transfer.
  using DataHandler = std::function<bool(const char* data, size_t size)>;

  static constexpr size_t kMaxBlock = 8192;

  // Null, with the reason, when the address is malformed or not http(s).
  static std::shared_ptr<HttpWebRequest> Create(const std::string& url, BuildError& error, std::string& message);

  void SetTimeoutMs(int milliseconds) { timeoutMs_ = milliseconds; }
  void SetStallTimeoutMs(int milliseconds) { stallTimeoutMs_ = milliseconds; }
  void SetKeepAlive(bool keepAlive) { keepAlive_ = keepAlive; }
  void SetMethod(std::string method) { method_ = std::move(method); }
  void SetBody(std::string body) { body_ = std::move(body); }
  // Asks for the bytes from `offset` to the end ("Range: bytes=<offset>-").
  void SetRangeFrom(int64_t offset) { rangeFrom_ = offset; }
  const std::string& url() const { return url_; }

  // Runs the transfer on the calling thread. A request is performed once.
  Result Perform(const ResponseHandler& onResponse, const DataHandler& onData);
  // Ends a running or future Perform with RequestCanceled; any thread.
  void Abort();
  // Aborts every transfer running now (shutdown); any thread.
  static void AbortAll();

  // Name resolution overrides in CURLOPT_RESOLVE form ("host:port:address"), applied to
  // every request; tests point made-up names at 127.0.0.1. Empty by default.
  static void SetResolveOverrides(std::vector<std::string> entries);

  explicit HttpWebRequest(std::string url) : url_(std::move(url)) {}

 private:
  std::string url_;
  std::string method_ = "GET";
  std::optional<std::string> body_;
  std::optional<int64_t> rangeFrom_;
  int timeoutMs_ = 1000;
  int stallTimeoutMs_ = 15000;
  bool keepAlive_ = true;

  std::mutex mutex_;  // guards multi_ against Abort
  void* multi_ = nullptr;
  std::atomic<bool> aborted_{false};
  bool performed_ = false;
};

}  // namespace Kel
