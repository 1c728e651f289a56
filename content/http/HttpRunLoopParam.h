#pragma once
#include <cstdint>
#include <memory>

#include "core/runloop/RunloopObserver.h"

namespace Kel {

class HttpDataTask;
class HttpDownloadTask;

// One message from an HTTP worker to the main thread, run by the run loop.
class HttpRunLoopParam : public RunloopObserver {
 public:
  static constexpr int HttpTaskFinish = 1;
  static constexpr int HttpTaskProgress = 2;

  // Each queues one message (any thread).
  static void SendDataTaskFinishMsg(std::shared_ptr<HttpDataTask> dataTask);
  static void SendFinishMsg(std::shared_ptr<HttpDownloadTask> downloadTask);
  static void SendProgressMsg(std::shared_ptr<HttpDownloadTask> downloadTask, int64_t curBytes, int64_t totalBytes);

  void Operate() override;
  void Reset() override;

  int m_msgType = 0;
  std::shared_ptr<HttpDataTask> m_dataTask;
  std::shared_ptr<HttpDownloadTask> m_downloadTask;
  int64_t m_curBytes = 0;
  int64_t m_totalBytes = 0;
};

}  // namespace Kel
