#include "content/hotfix/HotfixObject.h"

#include "content/hotfix/HotfixApp.h"

namespace Kel {

HotfixObject::HotfixObject(std::weak_ptr<HotfixApp> rApp, std::string rTypeName)
    : TypeName(std::move(rTypeName)), App(std::move(rApp)) {}

std::any HotfixObject::Invoke(const std::string& rMethodName, const HotfixArgs& rArgs) {
  auto app = App.lock();
  if (!app || !Object) return {};
  return app->Invoke(this, rMethodName, rArgs);
}

std::any HotfixObject::InvokeParent(const std::string& rParentType, const std::string& rMethodName,
                                    const HotfixArgs& rArgs) {
  auto app = App.lock();
  if (!app || !Object) return {};
  return app->InvokeParent(this, rParentType, rMethodName, rArgs);
}

std::any HotfixObject::InvokeStatic(const std::string& rMethodName, const HotfixArgs& rArgs) {
  auto app = App.lock();
  if (!app) return {};
  return app->InvokeStatic(TypeName, rMethodName, HotfixArgs{std::any(), std::any(rArgs)});
}

void* HotfixObject::As(const std::type_info& wanted) const {
  if (!Object || !type) return nullptr;
  if (type->cppType && *type->cppType == wanted) return Object.get();
  for (const HotfixRegistry::Base& base : type->bases)
    if (base.type && *base.type == wanted && base.cast) return base.cast(Object.get());
  return nullptr;
}

}  // namespace Kel
