#include "content/hotfix/HotfixApp_Reflect.h"

#include "content/hotfix/CodeModule.h"
#include "content/hotfix/ReflectionHelp.h"
#include "core/log/Log.h"
#include "engine/console/Console.h"

namespace Kel {

using Hotfix::Core::ReflectionHelp;

namespace {
const HotfixRegistry::Type* TypeOf(const CodeModule& module, const std::string& name) {
  const HotfixRegistry::Type* type = module.FindType(name);
  if (!type) eng::Console::Error("Hotfix: the module " + module.name() + " has no type " + name);
  return type;
}
}  // namespace

void HotfixApp_Reflect::InitVerified(std::vector<uint8_t> rDLLBytes, std::span<const uint8_t> rPDBBytes) {
  eng::Console::Warning("Reflect: " + HashText());
  Log::Info(std::string("Reflect 热更新模式") + (rPDBBytes.empty() ? " 没有调试信息" : " 附加调试信息"));
  if (auto module = LoadModule(rDLLBytes, "the module")) mApp = std::move(module);
}

void HotfixApp_Reflect::InitApp(const std::string& rDLLPath, const std::string&) {
  eng::Console::Warning("Reflect1: " + HashText());
  std::vector<uint8_t> bytes, signature;
  if (!ReadFile(rDLLPath, bytes)) {
    eng::Console::Error("Hotfix: cannot read the module file " + rDLLPath);
    return;
  }
  ReadFile(rDLLPath + ".sig", signature);
  if (!CheckSignature(bytes, signature, rDLLPath)) return;
  if (auto module = LoadModule(bytes, rDLLPath)) mApp = std::move(module);
}

std::shared_ptr<HotfixObject> HotfixApp_Reflect::Instantiate(const std::string& rTypeName, const HotfixArgs& rArgs) {
  if (!mApp) return nullptr;
  const HotfixRegistry::Type* type = TypeOf(*mApp, rTypeName);
  if (!type) return nullptr;
  auto object = std::make_shared<HotfixObject>(weak_from_this(), rTypeName);
  object->module = mApp;
  object->type = type;
  object->Object = ReflectionHelp::ConstructFitting(*type, ReflectionHelp::kPublic, rArgs);
  return object;
}

std::any HotfixApp_Reflect::Invoke(HotfixObject* rHotfixObj, const std::string& rMethodName, const HotfixArgs& rArgs) {
  if (!mApp || !rHotfixObj) return {};
  return ReflectionHelp::MethodMember(rHotfixObj, rMethodName, ReflectionHelp::flags_method_inst, rArgs);
}

std::any HotfixApp_Reflect::InvokeParent(HotfixObject* rHotfixObj, const std::string& rParentType,
                                         const std::string& rMethodName, const HotfixArgs& rArgs) {
  if (!mApp || !rHotfixObj) return {};
  TypeOf(*mApp, rParentType);
  return ReflectionHelp::MethodMember(rHotfixObj, rMethodName, ReflectionHelp::flags_method_inst, rArgs);
}

std::any HotfixApp_Reflect::InvokeStatic(const std::string& rTypeName, const std::string& rMethodName,
                                         const HotfixArgs& rArgs) {
  if (!mApp) return {};
  const HotfixRegistry::Type* type = TypeOf(*mApp, rTypeName);
  if (!type) return {};
  return ReflectionHelp::StaticMember(*mApp, *type, rMethodName, ReflectionHelp::flags_method, rArgs);
}

std::optional<std::vector<std::string>> HotfixApp_Reflect::GetTypes() {
  if (!mApp) return std::nullopt;
  return mApp->TypeNames();
}

}  // namespace Kel
