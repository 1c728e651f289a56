#include "content/hotfix/HotfixApp_Runtime.h"

#include <malloc.h>

#include "content/bundles/Asset.h"
#include "content/bundles/AssetBundleManager.h"
#include "content/hotfix/CodeModule.h"
#include "content/hotfix/ReflectionHelp.h"
#include "content/hotfix/RuntimeHotfixInfo.h"
#include "core/log/Log.h"
#include "engine/console/Console.h"
#include "engine/content/TextAsset.h"

namespace Kel {

using Hotfix::Core::ReflectionHelp;

void HotfixApp_Runtime::Load(const std::string& rABPath, const std::string& rHotfixModuleName) {
  const std::string infoName = rHotfixModuleName + "_info";
  if (asset) asset->Release();
  asset = AssetBundleManager::LoadResource<eng::TextAsset>(rABPath, infoName);
  auto* text = asset ? dynamic_cast<eng::TextAsset*>(asset->asset()) : nullptr;
  if (!text) {
    eng::Console::Error("Hotfix: the bundle " + rABPath + " has no info file " + infoName);
    return;
  }
  RuntimeHotfixInfo info;
  if (!RuntimeHotfixInfo::FromJson(text->text(), info)) {
    eng::Console::Error("Hotfix: " + rABPath + "/" + infoName + " is not a hot-update info object");
    return;
  }
  if (!info.enable) InitAppFromCurrentDomain(info.mainDll);
}

void HotfixApp_Runtime::InitAppFromCurrentDomain(const std::string& name) {
  auto module = CodeModule::FindLoaded(name);
  if (!module) {
    eng::Console::Error("Hotfix: no module in the process is named like " + name);
    return;
  }
  mApp = std::move(module);
  Log::Info("Runtime 模式：从当前进程的代码初始化，没有热更新：" + mApp->name());
}

void HotfixApp_Runtime::InitVerified(std::vector<uint8_t> rDLLBytes, std::span<const uint8_t>) {
  Log::Info("Runtime 热更新模式：从加载的代码初始化");
  if (auto module = LoadModule(rDLLBytes, "the module")) mApp = std::move(module);
}

void HotfixApp_Runtime::InitApp(const std::string& rDLLPath, const std::string& rPDBPath) {
  std::vector<uint8_t> bytes, symbols, signature;
  ReadFile(rDLLPath, bytes);
  ReadFile(rPDBPath, symbols);
  ReadFile(rDLLPath + ".sig", signature);
  InitApp(bytes, symbols, signature);
  const struct mallinfo2 heap = mallinfo2();
  Log::Info(std::to_string(heap.uordblks / (1024 * 1024)) + " M");
}

std::any HotfixApp_Runtime::InvokeStatic(const std::string& rTypeName, const std::string& rMethodName,
                                         const HotfixArgs& rArgs) {
  if (!mApp) return {};
  const HotfixRegistry::Type* type = mApp->FindType(rTypeName);
  if (!type) {
    eng::Console::Error("Hotfix: the module " + mApp->name() + " has no type " + rTypeName);
    return {};
  }
  return ReflectionHelp::StaticMember(*mApp, *type, rMethodName, ReflectionHelp::kPublic | ReflectionHelp::kStatic,
                                      rArgs);
}

std::optional<std::vector<std::string>> HotfixApp_Runtime::GetTypes() {
  if (!mApp) return std::nullopt;
  return mApp->TypeNames();
}

}  // namespace Kel
