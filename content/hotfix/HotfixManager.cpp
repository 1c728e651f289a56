#include "content/hotfix/HotfixManager.h"

#include "content/hotfix/HotfixApp_Runtime.h"

namespace Kel {

void HotfixManager::Initialize() { mApp = HotfixApp_Runtime::Create(); }

void HotfixManager::Reload() {
  if (!mApp) return;
  mApp->Dispose();
  mApp = nullptr;
}

void HotfixManager::Load(const std::string& rABPath, const std::string& rHotfixModuleName) {
  if (mApp) mApp->Load(rABPath, rHotfixModuleName);
}

void HotfixManager::InitApp(const std::string& rDLLPath, const std::string& rPDBPath) {
  if (mApp) mApp->InitApp(rDLLPath, rPDBPath);
}

void HotfixManager::InitApp(std::span<const uint8_t> rDLLBytes, std::span<const uint8_t> rPDBBytes,
                            std::span<const uint8_t> rSignature) {
  if (mApp) mApp->InitApp(rDLLBytes, rPDBBytes, rSignature);
}

std::shared_ptr<HotfixObject> HotfixManager::Instantiate(const std::string& rTypeName, const HotfixArgs& rArgs) {
  return mApp ? mApp->Instantiate(rTypeName, rArgs) : nullptr;
}

std::any HotfixManager::Invoke(HotfixObject* rHotfixObj, const std::string& rMethodName, const HotfixArgs& rArgs) {
  return mApp ? mApp->Invoke(rHotfixObj, rMethodName, rArgs) : std::any();
}

std::any HotfixManager::InvokeParent(HotfixObject* rHotfixObj, const std::string& rParentType,
                                     const std::string& rMethodName, const HotfixArgs& rArgs) {
  return mApp ? mApp->InvokeParent(rHotfixObj, rParentType, rMethodName, rArgs) : std::any();
}

std::any HotfixManager::InvokeStatic(const std::string& rTypeName, const std::string& rMethodName,
                                     const HotfixArgs& rArgs) {
  return mApp ? mApp->InvokeStatic(rTypeName, rMethodName, rArgs) : std::any();
}

std::optional<std::vector<std::string>> HotfixManager::GetTypes() {
  return mApp ? mApp->GetTypes() : std::nullopt;
}

}  // namespace Kel
