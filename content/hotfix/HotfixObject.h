#pragma once
#include <any>
#include <memory>
#include <string>
#include <typeinfo>

#include "content/hotfix/HotfixRegistry.h"

namespace Kel {

class CodeModule;
class HotfixApp;

// An instance made by a code module, with the back end that made it. The instance is
// destroyed by the module's own code when the last holder lets it go.
class HotfixObject {
 public:
  HotfixObject(std::weak_ptr<HotfixApp> rApp, std::string rTypeName);

  std::string TypeName;
  std::weak_ptr<HotfixApp> App;
  std::shared_ptr<void> Object;  // null when creation failed
  // Where the instance's type is described.
  std::shared_ptr<const CodeModule> module;
  const HotfixRegistry::Type* type = nullptr;

  // Through App with this object; none without App or Object.
  std::any Invoke(const std::string& rMethodName, const HotfixArgs& rArgs);
  std::any InvokeParent(const std::string& rParentType, const std::string& rMethodName, const HotfixArgs& rArgs);
  // App's InvokeStatic for this type, with the two arguments none and rArgs as one list.
  std::any InvokeStatic(const std::string& rMethodName, const HotfixArgs& rArgs);

  // The instance as a T: its own C++ type or one its type lists as a base; null otherwise.
  void* As(const std::type_info& wanted) const;
  template <class T>
  std::shared_ptr<T> As() const {
    void* p = As(typeid(T));
    return p ? std::shared_ptr<T>(Object, static_cast<T*>(p)) : nullptr;
  }
};

}  // namespace Kel
