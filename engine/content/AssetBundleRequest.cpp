/*
 * Puts the actual load off until someone looks at the request: isDone, progress, asset and
 * allAssets first call Poll, which does the whole load in one go and marks the operation complete.
 * Later calls then only return the stored results.
 */
#include "engine/content/AssetBundleRequest.h"

#include "engine/content/AssetBundle.h"
#include "engine/time/Engine.h"
#include "engine/time/Time.h"

namespace eng {
namespace {
int64_t CurrentFrame() { return Engine::HasCurrent() ? Time::frameCount() : -1; }
}  // namespace

AssetBundleRequest::AssetBundleRequest(AssetBundle* bundle, std::string name, const TypeInfo& type, bool all)
    : bundle_(bundle), name_(std::move(name)), type_(&type), all_(all), startFrame_(CurrentFrame()) {}

void AssetBundleRequest::Poll() {
  if (AsyncOperation::isDone()) return;
  // A request made in frame 7 stays pending through frame 7 and loads from frame 8 on. With no
  // current engine there is no frame to wait for, so the first poll loads.
  if (Engine::HasCurrent() && Time::frameCount() <= startFrame_) return;
  // When the bundle reference yields null the request still completes, with no asset and an empty
  // list, so a waiting caller is not held up forever.
  if (AssetBundle* bundle = bundle_.get()) {
    if (all_) {
      allAssets_ = bundle->LoadAllAssets(*type_);
      if (!allAssets_.empty()) asset_ = allAssets_.front();
    } else {
      allAssets_ = bundle->LoadAssetWithSubAssets(name_, *type_);
      asset_ = bundle->LoadAsset(name_, *type_);
    }
  }
  SetProgress(1.0f);
  Complete();
}

bool AssetBundleRequest::isDone() {
  Poll();
  return AsyncOperation::isDone();
}

float AssetBundleRequest::progress() {
  Poll();
  return AsyncOperation::progress();
}

Ref<Object> AssetBundleRequest::asset() {
  Poll();
  return asset_;
}

std::vector<Ref<Object>> AssetBundleRequest::allAssets() {
  Poll();
  return allAssets_;
}

}  // namespace eng
