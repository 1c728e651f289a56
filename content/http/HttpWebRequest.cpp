#include "content/http/HttpWebRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <set>

namespace Kel {

namespace {

using Clock = std::chrono::steady_clock;

std::once_flag g_curlInit;
std::mutex g_resolveMutex;
std::vector<std::string> g_resolveOverrides;
std::mutex g_activeMutex;
std::set<HttpWebRequest*> g_active;

void GlobalInit() {
  std::call_once(g_curlInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n'))
    text.remove_suffix(1);
  return text;
}

HttpWebStatus StatusOf(CURLcode code) {
  switch (code) {
    case CURLE_OK: return HttpWebStatus::Success;
    case CURLE_COULDNT_RESOLVE_HOST: return HttpWebStatus::NameResolutionFailure;
    case CURLE_COULDNT_RESOLVE_PROXY: return HttpWebStatus::ProxyNameResolutionFailure;
    case CURLE_COULDNT_CONNECT: return HttpWebStatus::ConnectFailure;
    case CURLE_OPERATION_TIMEDOUT: return HttpWebStatus::Timeout;
    case CURLE_SEND_ERROR: return HttpWebStatus::SendFailure;
    case CURLE_RECV_ERROR: return HttpWebStatus::ReceiveFailure;
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE: return HttpWebStatus::ConnectionClosed;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_CRL_BADFILE: return HttpWebStatus::TrustFailure;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_ENGINE_INITFAILED:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_SHUTDOWN_FAILED:
    case CURLE_USE_SSL_FAILED: return HttpWebStatus::SecureChannelFailure;
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_HTTP2:
    case CURLE_HTTP2_STREAM:
    case CURLE_HTTP3:
    case CURLE_BAD_CONTENT_ENCODING:
    case CURLE_TOO_MANY_REDIRECTS:
    case CURLE_UNSUPPORTED_PROTOCOL: return HttpWebStatus::ServerProtocolViolation;
    case CURLE_FILESIZE_EXCEEDED: return HttpWebStatus::MessageLengthLimitExceeded;
    case CURLE_ABORTED_BY_CALLBACK: return HttpWebStatus::RequestCanceled;
    default: return HttpWebStatus::UnknownError;
  }
}

bool IsRedirect(long status) { return status == 301 || status == 302 || status == 303 || status == 307 || status == 308; }

// The state one transfer's callbacks share.
struct Transfer {
  const HttpWebRequest::ResponseHandler* onResponse = nullptr;
  const HttpWebRequest::DataHandler* onData = nullptr;
  HttpWebResponse pending;  // headers of the response being read
  std::optional<HttpWebResponse> response;
  bool headersDone = false;
  bool stoppedByHandler = false;
  Clock::time_point lastActivity;
};

size_t OnHeader(char* buffer, size_t size, size_t count, void* user) {
  auto& t = *static_cast<Transfer*>(user);
  const size_t bytes = size * count;
  std::string_view line(buffer, bytes);
  t.lastActivity = Clock::now();
  if (line.rfind("HTTP/", 0) == 0) {
    t.pending = HttpWebResponse{};
    const size_t space = line.find(' ');
    if (space != std::string_view::npos) {
      std::string_view rest = line.substr(space + 1);
      t.pending.statusCode = std::strtol(std::string(rest.substr(0, 3)).c_str(), nullptr, 10);
      if (rest.size() > 4) t.pending.statusDescription = std::string(Trim(rest.substr(4)));
    }
    return bytes;
  }
  std::string_view trimmed = Trim(line);
  if (trimmed.empty()) {
    const long status = t.pending.statusCode;
    const bool interim = status >= 100 && status < 200;
    const bool followed = IsRedirect(status) && t.pending.Header("Location") != nullptr;
    if (!interim && !followed && !t.headersDone) {
      t.headersDone = true;
      t.response = t.pending;
      if (*t.onResponse && !(*t.onResponse)(*t.response)) {
        t.stoppedByHandler = true;
        return 0;
      }
    }
    return bytes;
  }
  const size_t colon = trimmed.find(':');
  if (colon != std::string_view::npos) {
    t.pending.headers.emplace_back(std::string(Trim(trimmed.substr(0, colon))),
                                   std::string(Trim(trimmed.substr(colon + 1))));
  }
  return bytes;
}

size_t OnData(char* buffer, size_t size, size_t count, void* user) {
  auto& t = *static_cast<Transfer*>(user);
  const size_t bytes = size * count;
  t.lastActivity = Clock::now();
  if (!t.headersDone) {
    // A body without a terminating header block cannot happen over HTTP; be safe anyway.
    t.headersDone = true;
    t.response = t.pending;
    if (*t.onResponse && !(*t.onResponse)(*t.response)) {
      t.stoppedByHandler = true;
      return 0;
    }
  }
  for (size_t done = 0; done < bytes;) {
    const size_t block = std::min(HttpWebRequest::kMaxBlock, bytes - done);
    if (*t.onData && !(*t.onData)(buffer + done, block)) {
      t.stoppedByHandler = true;
      return 0;
    }
    done += block;
  }
  return bytes;
}

}  // namespace

const std::string* HttpWebResponse::Header(std::string_view name) const {
  for (const auto& [key, value] : headers)
    if (EqualsNoCase(key, name)) return &value;
  return nullptr;
}

void HttpWebRequest::SetResolveOverrides(std::vector<std::string> entries) {
  std::lock_guard lock(g_resolveMutex);
  g_resolveOverrides = std::move(entries);
}

std::shared_ptr<HttpWebRequest> HttpWebRequest::Create(const std::string& url, BuildError& error,
                                                       std::string& message) {
  GlobalInit();
  error = BuildError::None;
  message.clear();
  CURLU* parsed = curl_url();
  const CURLUcode rc = curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0);
  if (rc != CURLUE_OK) {
    error = rc == CURLUE_UNSUPPORTED_SCHEME ? BuildError::UnsupportedUrl : BuildError::BadUrl;
    message = std::string(curl_url_strerror(rc)) + ": " + url;
    curl_url_cleanup(parsed);
    return nullptr;
  }
  char* scheme = nullptr;
  std::string schemeText;
  if (curl_url_get(parsed, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK && scheme) schemeText = scheme;
  curl_free(scheme);
  curl_url_cleanup(parsed);
  if (!EqualsNoCase(schemeText, "http") && !EqualsNoCase(schemeText, "https")) {
    error = BuildError::UnsupportedUrl;
    message = "The URI prefix is not recognized: " + url;
    return nullptr;
  }
  return std::make_shared<HttpWebRequest>(url);
}

void HttpWebRequest::AbortAll() {
  std::lock_guard lock(g_activeMutex);
  for (HttpWebRequest* request : g_active) request->Abort();
}

void HttpWebRequest::Abort() {
  aborted_ = true;
  std::lock_guard lock(mutex_);
  if (multi_) curl_multi_wakeup(static_cast<CURLM*>(multi_));
}

HttpWebRequest::Result HttpWebRequest::Perform(const ResponseHandler& onResponse, const DataHandler& onData) {
  Result result;
  if (performed_) {
    result.status = HttpWebStatus::UnknownError;
    result.message = "request already performed";
    return result;
  }
  performed_ = true;

  CURL* easy = curl_easy_init();
  CURLM* multi = curl_multi_init();
  char errorBuffer[CURL_ERROR_SIZE] = {0};
  Transfer t;
  t.onResponse = &onResponse;
  t.onData = &onData;

  const bool https = url_.size() >= 8 && EqualsNoCase(std::string_view(url_).substr(0, 8), "https://");
  curl_easy_setopt(easy, CURLOPT_URL, url_.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, https ? "https" : "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(std::max(1, timeoutMs_)));
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &OnHeader);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, &t);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OnData);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &t);

  curl_slist* headers = nullptr;
  headers = curl_slist_append(headers, "Expect:");  // no 100-continue round trip
  if (!keepAlive_) headers = curl_slist_append(headers, "Connection: close");
  if (body_) {
    headers = curl_slist_append(headers, "Content-Type:");  // the body goes without a content type
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body_->size()));
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, body_->data());
    if (method_ != "POST") curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, method_.c_str());
  } else if (method_ == "POST") {
    headers = curl_slist_append(headers, "Content-Type:");
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(0));
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, "");
  } else if (method_ != "GET") {
    curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, method_.c_str());
  }
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
  std::string range;
  if (rangeFrom_) {
    range = std::to_string(*rangeFrom_) + "-";
    curl_easy_setopt(easy, CURLOPT_RANGE, range.c_str());
  }
  curl_slist* resolve = nullptr;
  {
    std::lock_guard lock(g_resolveMutex);
    for (const auto& entry : g_resolveOverrides) resolve = curl_slist_append(resolve, entry.c_str());
  }
  if (resolve) curl_easy_setopt(easy, CURLOPT_RESOLVE, resolve);

  curl_multi_add_handle(multi, easy);
  {
    std::lock_guard lock(mutex_);
    multi_ = multi;
  }
  {
    std::lock_guard lock(g_activeMutex);
    g_active.insert(this);
  }

  const auto start = Clock::now();
  const auto headerDeadline = start + std::chrono::milliseconds(timeoutMs_);
  t.lastActivity = start;
  std::optional<HttpWebStatus> ownFailure;
  int running = 1;
  while (true) {
    curl_multi_perform(multi, &running);
    if (!running) break;
    const auto now = Clock::now();
    if (aborted_) {
      ownFailure = HttpWebStatus::RequestCanceled;
      result.message = "The request was aborted";
      break;
    }
    if (!t.headersDone && now >= headerDeadline) {
      ownFailure = HttpWebStatus::Timeout;
      result.message = "The operation has timed out: no response within " + std::to_string(timeoutMs_) + " ms";
      break;
    }
    if (t.headersDone && now - t.lastActivity >= std::chrono::milliseconds(stallTimeoutMs_)) {
      ownFailure = HttpWebStatus::Timeout;
      result.message = "The operation has timed out: no data for " + std::to_string(stallTimeoutMs_) + " ms";
      break;
    }
    auto wait = t.headersDone ? t.lastActivity + std::chrono::milliseconds(stallTimeoutMs_) - now
                              : headerDeadline - now;
    const int waitMs = static_cast<int>(std::clamp<long long>(
        std::chrono::duration_cast<std::chrono::milliseconds>(wait).count() + 1, 1, 50));
    curl_multi_poll(multi, nullptr, 0, waitMs, nullptr);
  }

  CURLcode code = CURLE_OK;
  if (!ownFailure) {
    int queued = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &queued))
      if (msg->msg == CURLMSG_DONE) code = msg->data.result;
  }
  {
    std::lock_guard lock(g_activeMutex);
    g_active.erase(this);
  }
  {
    std::lock_guard lock(mutex_);
    multi_ = nullptr;
  }
  curl_multi_remove_handle(multi, easy);
  curl_easy_cleanup(easy);
  curl_multi_cleanup(multi);
  curl_slist_free_all(headers);
  curl_slist_free_all(resolve);

  result.response = std::move(t.response);
  if (ownFailure) {
    result.status = *ownFailure;
  } else if (t.stoppedByHandler) {
    result.stoppedByHandler = true;
  } else if (code != CURLE_OK) {
    result.status = StatusOf(code);
    result.message = errorBuffer[0] ? std::string(errorBuffer) : std::string(curl_easy_strerror(code));
  }
  return result;
}

}  // namespace Kel
