/*
 * Fetches a bundle from an address and hands loading state and result on from one shared request.
 * OnLoad creates the request, and isDone must be polled for a failed download to show up in
 * error().
 */
#include "content/bundles/BundleWWW.h"

#include "engine/content/AssetBundle.h"
#include "engine/content/AssetBundleCreateRequest.h"

namespace Kel {

bool BundleWWW::IsAddress(std::string_view url) {
  return url.starts_with("http://") || url.starts_with("https://") || url.starts_with("file://") ||
         url.starts_with("ftp://");
}

void BundleWWW::OnLoad() {
  _request = eng::AssetBundle::LoadFromCacheOrDownload(path, version, OffsetFor(path));
  if (!_request) SetError(path + " LoadFromFileAsync falied.");
}

void BundleWWW::OnUnload() {
  if (_request) {
    if (auto bundle = _request->assetBundle()) bundle->Unload(true);
    _request.reset();
  }
  ReleaseReferencedAssets();
}

void BundleWWW::FinishOpen() {
  if (_request) _request->WaitForCompletion();
}

float BundleWWW::progress() { return _request ? _request->progress() : 1.0f; }

bool BundleWWW::isDone() {
  // Without a request there is nothing to wait for, so a failed start ends the wait too.
  if (!error().empty() || !_request) return true;
  if (!_request->isDone()) return false;
  if (!_request->error().empty()) SetError(_request->error());
  return true;
}

eng::AssetBundle* BundleWWW::assetBundle() {
  if (!error().empty() || !_request) return nullptr;
  return _request->assetBundle().get();
}

}  // namespace Kel
