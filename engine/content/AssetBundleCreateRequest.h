#pragma once
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "engine/scene/AsyncOperation.h"

namespace eng {

class AssetBundle;
class BundleFile;

// A bundle being opened in the background. The file is read and checked on a worker;
// the bundle is made on the main thread when the request is polled (isDone, progress,
// assetBundle, or a routine waiting on it) after the worker is through.
class AssetBundleCreateRequest : public AsyncOperation {
 public:
  // The worker's result, shared with the job.
  struct Result {
    std::mutex mutex;
    bool ready = false;
    std::shared_ptr<const BundleFile> file;
    std::string error;
    // The read, run once: by the worker, or by a caller that cannot wait (WaitForCompletion).
    std::function<void(Result&)> work;
    std::once_flag once;
    void RunWork();
  };

  explicit AssetBundleCreateRequest(std::string path);

  // These poll first: they hide the plain accessors of AsyncOperation on purpose.
  bool isDone();
  float progress();
  // Null until done, and when opening failed.
  std::shared_ptr<AssetBundle> assetBundle();
  const std::string& error();
  const std::string& path() const { return path_; }

  bool MoveNext() override { return !isDone(); }
  // Finishes the open now: reads the file here when no worker has started it yet, else
  // waits for the worker. A synchronous load of a bundle that is opening needs this.
  void WaitForCompletion();

  std::shared_ptr<Result> result() const { return result_; }

 private:
  void Poll();

  std::string path_;
  std::shared_ptr<Result> result_ = std::make_shared<Result>();
  std::shared_ptr<AssetBundle> bundle_;
  std::string error_;
};

}  // namespace eng
