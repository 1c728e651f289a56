#include "engine/object/Object.h"

#include <atomic>

#include "engine/object/TypeRegistry.h"
#include "engine/time/Engine.h"

namespace eng {
namespace {
// Ids are never reused, across engines too, so a stale id can never name a new object.
std::atomic<int> g_nextInstanceId{1};
}  // namespace

const TypeInfo& Object::StaticType() {
  static const TypeInfo& info = TypeRegistry::Define<Object>([](TypeBuilder<Object>&) {});
  return info;
}

Object::Object() : instanceId_(g_nextInstanceId.fetch_add(1)) {}
Object::~Object() = default;

void Object::Destroy(Object* object, float delay) {
  if (!object || !object->alive_ || !object->AcceptsDestroy()) return;
  if (!Engine::HasCurrent()) {
    DestroyImmediate(object);
    return;
  }
  // Asked again: the earliest due time wins.
  Engine::Current().QueueDestroy(object, delay, object->destroyQueued_);
  object->destroyQueued_ = true;
}

void Object::DestroyImmediate(Object* object) {
  if (!object || !object->alive_ || !object->AcceptsDestroy()) return;
  std::shared_ptr<Object> keep = object->weak_from_this().lock();
  object->DestroyNow();
  object->alive_ = false;
  if (keep && Engine::HasCurrent()) Engine::Current().Bury(std::move(keep));
}

}  // namespace eng
