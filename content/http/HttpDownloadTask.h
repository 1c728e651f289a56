#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/http/HttpRequest.h"
#include "content/http/HttpURL.h"
#include "core/paths/Error.h"

namespace Kel {

class HttpWebRequest;
struct HttpWebResponse;

// Downloads one file into SavePath, resumably. Bytes go to "<SavePath>.download", which
// always ends in a 20-byte tail: "tevu", the total size and the bytes written so far (both
// signed 64-bit, little-endian). A later task for the same target reads the tail and asks
// only for the rest. The target itself is replaced, by rename, only once every byte is in;
// until then an older file there stays whole.
class HttpDownloadTask : public std::enable_shared_from_this<HttpDownloadTask> {
 public:
  static constexpr int MaxRead = 8192;
  static constexpr int FileTailLength = 20;
  static constexpr uint8_t VerifyCode[4] = {0x74, 0x65, 0x76, 0x75};  // "tevu"

  using ProgressCallback = std::function<void(HttpDownloadTask& task, int64_t curBytes, int64_t totalBytes)>;
  using FinishCallback = std::function<void(HttpDownloadTask& task, const std::shared_ptr<Error>& error)>;

  static std::shared_ptr<HttpDownloadTask> Create() { return std::make_shared<HttpDownloadTask>(); }
  ~HttpDownloadTask();

  const std::string& SavePath() const { return m_filePath; }
  void SetSavePath(std::string path) { m_filePath = std::move(path); }
  const std::string& FileName() const { return m_fileName; }
  const std::string& MidFilePath() const { return m_midFilePath; }
  void SetOnTaskProgressCallback(ProgressCallback callback) { m_onTaskProgress = std::move(callback); }
  void SetOnTaskFinishCallback(FinishCallback callback) { m_onTaskFinish = std::move(callback); }

  // Starts (or resumes) the download of the request's final address. Both callbacks run
  // later on the main thread; the task keeps itself alive until it has finished.
  void Start(std::shared_ptr<HttpRequest> request);
  void SetError(std::shared_ptr<Error> error) { m_error = std::move(error); }
  const std::shared_ptr<Error>& error() const { return m_error; }

  // Main-thread ends of the run-loop messages.
  void OnDownloadTaskFinish();
  void OnDowloadTaskProgress(int64_t curBytes, int64_t totalBytes);

  // The tail format. IsMidFile sets the total and written counts from a resumable file and
  // answers true; otherwise both become 0.
  bool IsMidFile(const std::string& path);
  static bool HasVerifyCode(const uint8_t* tail);
  static int64_t GetTotalBytes(const uint8_t* tail);
  static int64_t GetWritedBytes(const uint8_t* tail);
  // Writes the tail for the current counts at buffer[startPos .. startPos + 20).
  void AppendTail(uint8_t* buffer, size_t startPos) const;

  int64_t totalBytes() const { return m_totalBytes; }
  int64_t writedBytes() const { return m_writedBytes; }

 private:
  enum class Verdict { Go, Stop, Restart };

  void Fail(int code, const std::string& description);
  void QueueWorker();
  void RunOnWorker();
  Verdict OnResponse(const HttpWebResponse& response);
  bool OnBlock(const char* data, size_t size);
  void Complete();
  void DeleteMidFile();
  void CloseMidFile();
  void Finish();

  std::string m_filePath;
  std::string m_fileName;
  std::string m_midFileName;
  std::string m_midFilePath;
  int64_t m_totalBytes = 0;
  int64_t m_writedBytes = 0;
  int m_curProcess = 0;
  int m_midFile = -1;  // open descriptor of the temporary file
  std::vector<uint8_t> m_byteBuffer;
  std::shared_ptr<Error> m_error;
  std::shared_ptr<HttpRequest> m_rawRequest;
  HttpURL m_curURL;
  std::shared_ptr<HttpWebRequest> m_webRequest;
  ProgressCallback m_onTaskProgress;
  FinishCallback m_onTaskFinish;
};

}  // namespace Kel
