#include "content/http/DownloadManager.h"

#include "content/http/HttpRequest.h"
#include "content/http/HttpWebRequest.h"
#include "core/runloop/Runloop.h"
#include "engine/scene/GameObject.h"

namespace Kel {

ENG_REGISTER(DownloadManager) {}

void DownloadManager::Init() {
  // The shared singleton object keeps its name: other singletons find it by that name.
  if (!gameObject()->GetComponent<Runloop>()) gameObject()->AddComponent<Runloop>();
}

std::shared_ptr<HttpDownloadTask> DownloadManager::StartDownLoad(const std::string& url,
                                                                 const std::string& localSavePath,
                                                                 HttpDownloadTask::FinishCallback finishCallback,
                                                                 HttpDownloadTask::ProgressCallback progressCallback) {
  auto request = std::make_shared<HttpRequest>(url);
  auto task = HttpDownloadTask::Create();
  task->SetSavePath(localSavePath);
  task->SetOnTaskFinishCallback(std::move(finishCallback));
  task->SetOnTaskProgressCallback(std::move(progressCallback));
  task->Start(std::move(request));
  return task;
}

void DownloadManager::OnDestroy() { HttpWebRequest::AbortAll(); }

void DownloadManager::OnApplicationQuit() { HttpWebRequest::AbortAll(); }

}  // namespace Kel
