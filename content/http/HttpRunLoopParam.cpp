#include "content/http/HttpRunLoopParam.h"

#include "content/http/HttpDataTask.h"
#include "content/http/HttpDownloadTask.h"
#include "core/runloop/Runloop.h"

namespace Kel {

void HttpRunLoopParam::SendDataTaskFinishMsg(std::shared_ptr<HttpDataTask> dataTask) {
  auto item = Runloop::Create<HttpRunLoopParam>();
  item->m_msgType = HttpTaskFinish;
  item->m_dataTask = std::move(dataTask);
  Runloop::Add(std::move(item));
}

void HttpRunLoopParam::SendFinishMsg(std::shared_ptr<HttpDownloadTask> downloadTask) {
  auto item = Runloop::Create<HttpRunLoopParam>();
  item->m_msgType = HttpTaskFinish;
  item->m_downloadTask = std::move(downloadTask);
  Runloop::Add(std::move(item));
}

void HttpRunLoopParam::SendProgressMsg(std::shared_ptr<HttpDownloadTask> downloadTask, int64_t curBytes,
                                       int64_t totalBytes) {
  auto item = Runloop::Create<HttpRunLoopParam>();
  item->m_msgType = HttpTaskProgress;
  item->m_downloadTask = std::move(downloadTask);
  item->m_curBytes = curBytes;
  item->m_totalBytes = totalBytes;
  Runloop::Add(std::move(item));
}

void HttpRunLoopParam::Operate() {
  if (m_downloadTask) {
    if (m_msgType == HttpTaskFinish) m_downloadTask->OnDownloadTaskFinish();
    else if (m_msgType == HttpTaskProgress) m_downloadTask->OnDowloadTaskProgress(m_curBytes, m_totalBytes);
  } else if (m_dataTask && m_msgType == HttpTaskFinish) {
    m_dataTask->OnTaskFinish();
  }
}

void HttpRunLoopParam::Reset() {
  m_msgType = 0;
  m_curBytes = 0;
  m_totalBytes = 0;
  m_dataTask.reset();
  m_downloadTask.reset();
}

}  // namespace Kel
