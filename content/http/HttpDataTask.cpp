#include "content/http/HttpDataTask.h"

#include "content/http/HttpRunLoopParam.h"
#include "content/http/HttpUtil.h"
#include "content/http/HttpWebRequest.h"
#include "core/runloop/Runloop.h"
#include "engine/threads/ThreadPool.h"
#include "engine/time/Engine.h"

namespace Kel {

namespace {

bool IsUtf8(const std::string& text) {
  size_t i = 0;
  const size_t n = text.size();
  while (i < n) {
    const auto c = static_cast<unsigned char>(text[i]);
    size_t extra;
    uint32_t code;
    if (c < 0x80) {
      ++i;
      continue;
    } else if ((c & 0xE0) == 0xC0) {
      extra = 1;
      code = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      extra = 2;
      code = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      extra = 3;
      code = c & 0x07;
    } else {
      return false;
    }
    if (i + extra >= n) return false;
    for (size_t k = 1; k <= extra; ++k) {
      const auto cc = static_cast<unsigned char>(text[i + k]);
      if ((cc & 0xC0) != 0x80) return false;
      code = (code << 6) | (cc & 0x3F);
    }
    const uint32_t minimum = extra == 1 ? 0x80 : extra == 2 ? 0x800 : 0x10000;
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    i += extra + 1;
  }
  return true;
}

std::string ProtocolErrorText(const HttpWebResponse& response) {
  std::string text = "The remote server returned an error: (" + std::to_string(response.statusCode) + ")";
  if (!response.statusDescription.empty()) text += " " + response.statusDescription;
  return text + ".";
}

}  // namespace

void HttpDataTask::Start(std::shared_ptr<HttpRequest> request) {
  m_rawRequest = std::move(request);
  Runloop::Instance();  // the hand-back point exists before any worker needs it
  StartWithHttpURL(m_rawRequest->GetFinalURL());
}

void HttpDataTask::StartWithHttpURL(const HttpURL& url) {
  m_curURL = url;
  m_webRequest = HttpUtil::GenWithHttpURL(*m_rawRequest, m_curURL, m_error);
  QueueWorker();
}

void HttpDataTask::StartUseCandidate() {
  m_curURL = *m_rawRequest->CurCandidateURL();
  m_webRequest = HttpUtil::GenCandidateHttpWebRequest(*m_rawRequest, m_error);
  QueueWorker();
}

void HttpDataTask::QueueWorker() {
  eng::Engine::Current().threadPool().Post([self = shared_from_this()] { self->RunOnWorker(); });
}

void HttpDataTask::RunOnWorker() {
  if (!m_error && m_webRequest) {
    std::shared_ptr<Error> protocolError;
    const HttpWebRequest::Result result = m_webRequest->Perform(
        [&](const HttpWebResponse& response) {
          if (response.statusCode >= 300) {
            HttpUtil::GenHttpError(HttpWebStatus::ProtocolError, ProtocolErrorText(response), response.statusCode,
                                   protocolError);
            return false;
          }
          if (const std::string* length = response.Header("Content-Length")) {
            // Digits only: anything else is left to the running count below.
            const bool digits = !length->empty() && length->size() < 20 &&
                                length->find_first_not_of("0123456789") == std::string::npos;
            if (digits && std::stoull(*length) > kMaxReplyBytes) {
              m_tooLong = true;
              return false;
            }
          }
          m_responseOpened = true;
          return true;
        },
        [&](const char* data, size_t size) {
          if (size > kMaxReplyBytes - m_ms.size()) {
            m_tooLong = true;
            return false;
          }
          m_ms.append(data, size);
          return true;
        });
    if (m_tooLong) {
      m_responseOpened = false;
      m_ms.clear();
      HttpUtil::GenHttpError(HttpWebStatus::MessageLengthLimitExceeded,
                             "the reply is longer than " + std::to_string(kMaxReplyBytes) + " bytes", 0, m_error);
    } else if (protocolError) {
      m_error = std::move(protocolError);
    } else if (result.status != HttpWebStatus::Success) {
      HttpUtil::GenHttpError(result.status, result.message, 0, m_error);
    }
  }
  HttpRunLoopParam::SendDataTaskFinishMsg(shared_from_this());
}

void HttpDataTask::OnTaskFinish() {
  m_rawRequest->MoveNextCandidateHost();
  if (m_rawRequest->CurCandidateURL() && HttpUtil::IsHostError(m_error)) {
    Clean();
    StartUseCandidate();
    return;
  }
  NotifyFinish();
  Clean();
}

void HttpDataTask::NotifyFinish() {
  if (!m_onTaskFinish) return;
  std::optional<std::string> text;
  if (m_responseOpened && IsUtf8(m_ms)) text = m_ms;
  // The callback may drop the last outside reference to this task.
  auto keep = shared_from_this();
  auto error = m_error;
  m_onTaskFinish(*this, text, error);
}

void HttpDataTask::Clean() {
  if (m_webRequest) m_webRequest->Abort();
  m_webRequest.reset();
  m_error.reset();
  m_ms.clear();
  m_ms.shrink_to_fit();
  m_responseOpened = false;
  m_tooLong = false;
}

}  // namespace Kel
