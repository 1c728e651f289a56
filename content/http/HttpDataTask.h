#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "content/http/HttpRequest.h"
#include "content/http/HttpURL.h"
#include "core/paths/Error.h"

namespace Kel {

class HttpWebRequest;

// One text request: built on the calling (main) thread, sent and read on a pool worker,
// finished on the main thread through the run loop. A host error (host not found, refused,
// send failure, time-out) is retried on each alternative host of the request in turn; the
// caller hears only the last attempt.
class HttpDataTask : public std::enable_shared_from_this<HttpDataTask> {
 public:
  // (task, reply text or none, error or none). The text is none when no response was
  // opened (an HTTP error status included) or the bytes are not UTF-8; a failure while
  // reading comes with the partial text.
  using FinishCallback =
      std::function<void(HttpDataTask& task, const std::optional<std::string>& text, const std::shared_ptr<Error>& error)>;

  // Text replies are kept whole; one longer than this fails (MessageLengthLimitExceeded)
  // with no text, refused at its headers when it declares its length.
  static constexpr size_t kMaxReplyBytes = size_t(8) << 20;

  static std::shared_ptr<HttpDataTask> Create() { return std::make_shared<HttpDataTask>(); }

  void SetOnTaskFinishCallback(FinishCallback callback) { m_onTaskFinish = std::move(callback); }
  // Starts the request once; the task keeps itself alive until it has notified.
  void Start(std::shared_ptr<HttpRequest> request);
  // Main-thread end of an attempt (run by the run-loop message).
  void OnTaskFinish();

  const HttpURL& CurURL() const { return m_curURL; }
  const std::shared_ptr<HttpRequest>& RawRequest() const { return m_rawRequest; }

 private:
  void StartWithHttpURL(const HttpURL& url);
  void StartUseCandidate();
  void QueueWorker();
  void RunOnWorker();
  void NotifyFinish();
  void Clean();

  std::shared_ptr<HttpRequest> m_rawRequest;
  HttpURL m_curURL;
  std::shared_ptr<HttpWebRequest> m_webRequest;
  bool m_responseOpened = false;
  bool m_tooLong = false;
  std::string m_ms;
  std::shared_ptr<Error> m_error;
  FinishCallback m_onTaskFinish;
};

}  // namespace Kel
