#pragma once
#include <memory>
#include <string>

#include "content/http/HttpDownloadTask.h"
#include "core/singleton/SingletonMonoBehaviorAutoCreateNoDestroy.h"

namespace Kel {

// The front for file downloads. Created on first use on the persistent singleton object,
// where it also places the run loop that hands the workers' results to the main thread.
class DownloadManager : public SingletonMonoBehaviorAutoCreateNoDestroy<DownloadManager> {
  ENG_TYPE(DownloadManager, eng::Behaviour)

 public:
  // GET `url` (time-out 1 s) into `localSavePath`; either callback may be empty.
  std::shared_ptr<HttpDownloadTask> StartDownLoad(const std::string& url, const std::string& localSavePath,
                                                  HttpDownloadTask::FinishCallback finishCallback,
                                                  HttpDownloadTask::ProgressCallback progressCallback = {});

  // Running transfers end at once, so no worker keeps the pool busy after the manager.
  void OnDestroy() override;
  void OnApplicationQuit() override;

 protected:
  void Init() override;
};

}  // namespace Kel
