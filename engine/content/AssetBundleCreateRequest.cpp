/*
 * Carries a background bundle open from the worker to the main thread. RunWork does the read once,
 * on whichever thread gets there first; Poll takes the outcome, opens the bundle and completes the
 * operation. The status accessors poll first, so the request completes only when someone asks.
 */
#include "engine/content/AssetBundleCreateRequest.h"

#include "engine/console/Console.h"
#include "engine/content/AssetBundle.h"
#include "engine/content/BundleFile.h"

namespace eng {

AssetBundleCreateRequest::AssetBundleCreateRequest(std::string path) : path_(std::move(path)) {}

void AssetBundleCreateRequest::Result::RunWork() {
  // A second caller blocks in call_once until the first is through, so the result is ready when
  // WaitForCompletion polls.
  std::call_once(once, [this] {
    if (work) work(*this);
    work = nullptr;
  });
}

void AssetBundleCreateRequest::WaitForCompletion() {
  result_->RunWork();
  Poll();
}

void AssetBundleCreateRequest::Poll() {
  if (AsyncOperation::isDone()) return;
  std::shared_ptr<const BundleFile> file;
  {
    std::lock_guard lock(result_->mutex);
    if (!result_->ready) return;
    file = std::move(result_->file);
    error_ = std::move(result_->error);
  }
  if (file) bundle_ = AssetBundle::Open(std::move(file), path_);
  else Console::Error("AssetBundle: " + error_);
  SetProgress(1.0f);
  Complete();
}

bool AssetBundleCreateRequest::isDone() {
  Poll();
  return AsyncOperation::isDone();
}

float AssetBundleCreateRequest::progress() {
  Poll();
  return AsyncOperation::progress();
}

std::shared_ptr<AssetBundle> AssetBundleCreateRequest::assetBundle() {
  Poll();
  return bundle_;
}

const std::string& AssetBundleCreateRequest::error() {
  Poll();
  return error_;
}

}  // namespace eng
