#pragma once
#include "content/hotfix/HotfixApp.h"

namespace Kel {

// The back end that reaches everything in a module by name: constructors, instance
// methods (public or not) and static methods.
class HotfixApp_Reflect : public HotfixApp {
 public:
  static std::shared_ptr<HotfixApp_Reflect> Create() { return std::shared_ptr<HotfixApp_Reflect>(new HotfixApp_Reflect()); }

  void InitApp(const std::string& rDLLPath, const std::string& rPDBPath) override;
  using HotfixApp::InitApp;
  using HotfixApp::Instantiate;

  std::shared_ptr<HotfixObject> Instantiate(const std::string& rTypeName, const HotfixArgs& rArgs) override;
  std::any Invoke(HotfixObject* rHotfixObj, const std::string& rMethodName, const HotfixArgs& rArgs) override;
  // The same call as Invoke: the parent type is only looked up.
  std::any InvokeParent(HotfixObject* rHotfixObj, const std::string& rParentType, const std::string& rMethodName,
                        const HotfixArgs& rArgs) override;
  std::any InvokeStatic(const std::string& rTypeName, const std::string& rMethodName, const HotfixArgs& rArgs) override;
  std::optional<std::vector<std::string>> GetTypes() override;

 protected:
  HotfixApp_Reflect() = default;
  void InitVerified(std::vector<uint8_t> rDLLBytes, std::span<const uint8_t> rPDBBytes) override;
};

}  // namespace Kel
