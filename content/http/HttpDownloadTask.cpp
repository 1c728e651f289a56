#include "content/http/HttpDownloadTask.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>

#include "content/http/HttpRunLoopParam.h"
#include "content/http/HttpUtil.h"
#include "content/http/HttpWebRequest.h"
#include "core/paths/ErrorDomain.h"
#include "core/runloop/Runloop.h"
#include "engine/platform/AtomicFile.h"
#include "engine/threads/ThreadPool.h"
#include "engine/time/Engine.h"

namespace Kel {

namespace {

void PutInt64(uint8_t* at, int64_t value) {
  const auto bits = static_cast<uint64_t>(value);
  for (int i = 0; i < 8; ++i) at[i] = static_cast<uint8_t>(bits >> (8 * i));
}

int64_t GetInt64(const uint8_t* at) {
  uint64_t bits = 0;
  for (int i = 0; i < 8; ++i) bits |= static_cast<uint64_t>(at[i]) << (8 * i);
  return static_cast<int64_t>(bits);
}

bool ParseInt64(std::string_view text, int64_t& out) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  if (text.empty()) return false;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size() && out >= 0;
}

bool WriteAll(int fd, const uint8_t* data, size_t size, int64_t offset) {
  while (size > 0) {
    const ssize_t n = ::pwrite(fd, data, size, offset);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<size_t>(n);
    offset += n;
  }
  return true;
}

}  // namespace

HttpDownloadTask::~HttpDownloadTask() { CloseMidFile(); }

bool HttpDownloadTask::HasVerifyCode(const uint8_t* tail) { return std::memcmp(tail, VerifyCode, 4) == 0; }
int64_t HttpDownloadTask::GetTotalBytes(const uint8_t* tail) { return GetInt64(tail + 4); }
int64_t HttpDownloadTask::GetWritedBytes(const uint8_t* tail) { return GetInt64(tail + 12); }

void HttpDownloadTask::AppendTail(uint8_t* buffer, size_t startPos) const {
  std::memcpy(buffer + startPos, VerifyCode, 4);
  PutInt64(buffer + startPos + 4, m_totalBytes);
  PutInt64(buffer + startPos + 12, m_writedBytes);
}

bool HttpDownloadTask::IsMidFile(const std::string& path) {
  m_totalBytes = 0;
  m_writedBytes = 0;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  bool resumable = false;
  struct stat info {};
  uint8_t tail[FileTailLength];
  if (::fstat(fd, &info) == 0 && info.st_size >= FileTailLength &&
      ::pread(fd, tail, FileTailLength, info.st_size - FileTailLength) == FileTailLength && HasVerifyCode(tail)) {
    const int64_t total = GetTotalBytes(tail);
    const int64_t written = GetWritedBytes(tail);
    if (written >= 0 && written < total && written == info.st_size - FileTailLength) {
      m_totalBytes = total;
      m_writedBytes = written;
      resumable = true;
    }
  }
  ::close(fd);
  return resumable;
}

void HttpDownloadTask::Fail(int code, const std::string& description) {
  m_error = std::make_shared<Error>(code, description);
  m_error->SetDomain(ErrorDomain::Http);
  if (code >= 100) m_error->SetNativeCode(static_cast<int>(HttpWebStatus::ProtocolError));
}

void HttpDownloadTask::Start(std::shared_ptr<HttpRequest> request) {
  m_rawRequest = std::move(request);
  Runloop::Instance();  // the hand-back point exists before any worker needs it
  for (char& c : m_filePath)
    if (c == '\\') c = '/';
  if (m_filePath.empty() || !m_rawRequest) {
    Fail(-1, "File path is empty");
    HttpRunLoopParam::SendFinishMsg(shared_from_this());
    return;
  }
  const size_t slash = m_filePath.rfind('/');
  m_fileName = slash == std::string::npos ? m_filePath : m_filePath.substr(slash + 1);
  m_midFileName = m_fileName + ".download";
  m_midFilePath = m_filePath + ".download";

  // Only a temporary file that cannot be resumed goes; the target stays until replaced.
  if (!IsMidFile(m_midFilePath)) ::unlink(m_midFilePath.c_str());

  m_curURL = m_rawRequest->GetFinalURL();
  m_webRequest = HttpUtil::GenWithHttpURL(*m_rawRequest, m_curURL, m_error);
  QueueWorker();
}

void HttpDownloadTask::QueueWorker() {
  eng::Engine::Current().threadPool().Post([self = shared_from_this()] { self->RunOnWorker(); });
}

void HttpDownloadTask::RunOnWorker() {
  for (int pass = 0; !m_error && m_webRequest; ++pass) {
    Verdict verdict = Verdict::Stop;
    bool bodyAccepted = false;
    m_webRequest->SetRangeFrom(m_writedBytes);
    const HttpWebRequest::Result result = m_webRequest->Perform(
        [&](const HttpWebResponse& response) {
          verdict = OnResponse(response);
          bodyAccepted = verdict == Verdict::Go;
          return bodyAccepted;
        },
        [&](const char* data, size_t size) { return OnBlock(data, size); });
    if (m_error) break;
    if (verdict == Verdict::Restart) {
      // The reply does not continue our bytes; start over from byte 0, once.
      if (pass >= 1) {
        Fail(-1, "Content-Range does not continue the requested byte");
        break;
      }
      m_webRequest = HttpUtil::GenWithHttpURL(*m_rawRequest, m_curURL, m_error);
      continue;
    }
    if (result.status != HttpWebStatus::Success) {
      const bool cut = result.status == HttpWebStatus::ConnectionClosed || result.status == HttpWebStatus::ReceiveFailure;
      if (bodyAccepted && cut) Fail(-1, "Server disconnect");
      else HttpUtil::GenHttpError(result.status, result.message, 0, m_error);
      break;
    }
    if (m_writedBytes != m_totalBytes) {
      Fail(-1, "Server disconnect");
      break;
    }
    Complete();
    break;
  }
  Finish();
}

HttpDownloadTask::Verdict HttpDownloadTask::OnResponse(const HttpWebResponse& response) {
  const long status = response.statusCode;
  int64_t total = 0;
  if (status == 200) {
    const std::string* length = response.Header("Content-Length");
    if (!length || !ParseInt64(*length, total)) {
      Fail(-1, "Content-Length is null");
      return Verdict::Stop;
    }
    m_writedBytes = 0;
    DeleteMidFile();
  } else if (status == 206) {
    const std::string* range = response.Header("Content-Range");
    const size_t slash = range ? range->find('/') : std::string::npos;
    if (!range || slash == std::string::npos || range->find('/', slash + 1) != std::string::npos ||
        !ParseInt64(std::string_view(*range).substr(slash + 1), total)) {
      Fail(-1, "Content-Range is null");
      return Verdict::Stop;
    }
    // "bytes <first>-<last>": the first byte must be the one asked for.
    std::string_view span = std::string_view(*range).substr(0, slash);
    if (span.rfind("bytes ", 0) == 0) span.remove_prefix(6);
    int64_t first = -1;
    const size_t dash = span.find('-');
    if (dash == std::string_view::npos || !ParseInt64(span.substr(0, dash), first) || first != m_writedBytes ||
        (m_writedBytes > 0 && total != m_totalBytes)) {
      DeleteMidFile();
      m_writedBytes = 0;
      m_totalBytes = 0;
      return Verdict::Restart;
    }
  } else if (status == 416) {
    DeleteMidFile();
    Fail(416, response.statusDescription);
    return Verdict::Stop;
  } else {
    Fail(static_cast<int>(status), response.statusDescription);
    return Verdict::Stop;
  }

  if (total != m_totalBytes) {
    // The remote file is not the one the temporary file holds bytes of.
    m_writedBytes = 0;
    DeleteMidFile();
    m_totalBytes = total;
  }
  return Verdict::Go;
}

bool HttpDownloadTask::OnBlock(const char* data, size_t size) {
  if (m_writedBytes + static_cast<int64_t>(size) > m_totalBytes) {
    Fail(-1, "Server sent more than the announced " + std::to_string(m_totalBytes) + " bytes");
    return false;
  }
  if (m_midFile < 0) {
    m_midFile = ::open(m_midFilePath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (m_midFile < 0) {
      Fail(-1, m_midFilePath + ": " + std::strerror(errno));
      return false;
    }
  }
  m_byteBuffer.resize(MaxRead + FileTailLength);
  std::memcpy(m_byteBuffer.data(), data, size);
  const int64_t offset = m_writedBytes;
  m_writedBytes += static_cast<int64_t>(size);
  AppendTail(m_byteBuffer.data(), size);
  if (!WriteAll(m_midFile, m_byteBuffer.data(), size + FileTailLength, offset)) {
    Fail(-1, m_midFilePath + ": " + std::strerror(errno));
    return false;
  }
  const int percent = static_cast<int>(static_cast<double>(m_writedBytes) / static_cast<double>(m_totalBytes) * 100.0);
  if (percent != m_curProcess) {
    m_curProcess = percent;
    HttpRunLoopParam::SendProgressMsg(shared_from_this(), m_writedBytes, m_totalBytes);
  }
  return true;
}

void HttpDownloadTask::Complete() {
  if (m_midFile < 0) {  // an empty file: no block ever arrived
    m_midFile = ::open(m_midFilePath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (m_midFile < 0) {
      Fail(-1, m_midFilePath + ": " + std::strerror(errno));
      return;
    }
  }
  // Flushed before the rename (and the folder after it), so a power cut leaves the old
  // file or the whole new one.
  if (::ftruncate(m_midFile, m_totalBytes) != 0 || ::fsync(m_midFile) != 0) {
    Fail(-1, m_midFilePath + ": " + std::strerror(errno));
    return;
  }
  CloseMidFile();
  std::error_code ec;
  std::filesystem::rename(m_midFilePath, m_filePath, ec);
  if (ec) Fail(-1, "cannot move " + m_midFilePath + " to " + m_filePath + ": " + ec.message());
  else eng::AtomicFile::SyncFolder(std::filesystem::path(m_filePath).parent_path());
}

void HttpDownloadTask::CloseMidFile() {
  if (m_midFile >= 0) {
    ::close(m_midFile);
    m_midFile = -1;
  }
}

void HttpDownloadTask::DeleteMidFile() {
  CloseMidFile();
  if (!m_midFilePath.empty()) ::unlink(m_midFilePath.c_str());
}

void HttpDownloadTask::Finish() {
  CloseMidFile();
  HttpRunLoopParam::SendFinishMsg(shared_from_this());
}

void HttpDownloadTask::OnDownloadTaskFinish() {
  if (m_rawRequest) {
    m_rawRequest->MoveNextCandidateHost();
    if (m_rawRequest->CurCandidateURL() && HttpUtil::IsHostError(m_error)) {
      m_error.reset();
      m_curURL = *m_rawRequest->CurCandidateURL();
      m_webRequest = HttpUtil::GenCandidateHttpWebRequest(*m_rawRequest, m_error);
      QueueWorker();
      return;
    }
  }
  m_webRequest.reset();
  if (!m_onTaskFinish) return;
  auto keep = shared_from_this();  // the callback may drop the last outside reference
  auto error = m_error;
  m_onTaskFinish(*this, error);
}

void HttpDownloadTask::OnDowloadTaskProgress(int64_t curBytes, int64_t totalBytes) {
  if (m_onTaskProgress) m_onTaskProgress(*this, curBytes, totalBytes);
}

}  // namespace Kel
