/*
 * Opens the bundle file through a background request and answers progress, completion and access
 * from it. A failed open shows up as an error only when isDone is polled after the request ends.
 */
#include "content/bundles/BundleAsync.h"

#include "engine/content/AssetBundle.h"
#include "engine/content/AssetBundleCreateRequest.h"

namespace Kel {

void BundleAsync::OnLoad() {
  if (!path.empty()) _request = eng::AssetBundle::LoadFromFileAsync(path, 0, OffsetFor(path));
  if (!_request) SetError(path + " LoadFromFileAsync falied.");
}

void BundleAsync::OnUnload() {
  if (_request) {
    // The request owns the opened bundle here, so closing goes through it; the base _assetBundle
    // stays unused.
    if (auto bundle = _request->assetBundle()) bundle->Unload(true);
    _request.reset();
  }
  ReleaseReferencedAssets();
}

void BundleAsync::FinishOpen() {
  if (_request) _request->WaitForCompletion();
}

float BundleAsync::progress() { return _request ? _request->progress() : 1.0f; }

bool BundleAsync::isDone() {
  if (!error().empty()) return true;
  if (!_request) return true;
  if (!_request->isDone()) return false;
  // A failed open is an error of this bundle; its handles are then done without an object.
  if (!_request->assetBundle()) SetError(path + " LoadFromFileAsync falied.");
  return true;
}

eng::AssetBundle* BundleAsync::assetBundle() {
  if (!error().empty() || !_request) return nullptr;
  return _request->assetBundle().get();
}

}  // namespace Kel
