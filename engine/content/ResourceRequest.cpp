/*
 * The load runs synchronously inside the first poll, through isDone or asset, that comes in a
 * frame after the one recorded at construction.
 */
#include "engine/content/ResourceRequest.h"

#include "engine/content/Resources.h"
#include "engine/time/Engine.h"
#include "engine/time/Time.h"

namespace eng {

ResourceRequest::ResourceRequest(std::string path, const TypeInfo& type)
    : path_(std::move(path)), type_(&type), startFrame_(Engine::HasCurrent() ? Time::frameCount() : -1) {}

void ResourceRequest::Poll() {
  if (AsyncOperation::isDone()) return;
  // Without a current engine there is no frame to wait for, so the first poll loads.
  if (Engine::HasCurrent() && Time::frameCount() <= startFrame_) return;
  asset_ = Resources::Load(path_, *type_);
  SetProgress(1.0f);
  Complete();
}

bool ResourceRequest::isDone() {
  Poll();
  return AsyncOperation::isDone();
}

Ref<Object> ResourceRequest::asset() {
  Poll();
  return asset_;
}

}  // namespace eng
