/*
 * Keeps the count, the completion listeners and the teardown of a handle; Retain also calls
 * Update, so taking a reference on a finished handle delivers its waiting listeners.
 */
#include "content/bundles/Asset.h"

namespace Kel {

Asset::Asset(std::string path, const eng::TypeInfo& type) : assetPath_(std::move(path)), assetType_(&type) {}

Asset::~Asset() = default;

bool Asset::Update() {
  if (!isDone()) return true;
  // Listeners added while these run wait for the next call.
  auto listeners = std::move(completed_);
  // A moved-from vector has unspecified content, so it is emptied before a listener can add to it.
  completed_.clear();
  for (auto& [id, listener] : listeners)
    if (listener) listener(*this);
  return false;
}

void Asset::Retain() {
  ++references_;
  Update();
}

void Asset::Release() {
  if (references_ > 0) --references_;
}

void Asset::Unload() {
  asset_ = nullptr;
  OnUnload();
  if (unloadCallback) {
    // Moved out and cleared first, so a nested Unload cannot run it twice; assetPath_ is still
    // readable inside it.
    auto callback = std::move(unloadCallback);
    unloadCallback = nullptr;
    callback();
  }
  assetPath_.clear();
  unloaded_ = true;
}

int Asset::AddCompletedLisenter(Listener listener) {
  const int id = nextListenerId_++;
  completed_.emplace_back(id, std::move(listener));
  return id;
}

void Asset::RemoveCompletedLisenter(int id) {
  std::erase_if(completed_, [id](const auto& entry) { return entry.first == id; });
}

}  // namespace Kel
