#pragma once
#include "content/hotfix/HotfixApp.h"

namespace Kel {

// The back end for code that the application already carries or is handed: its Load reads
// the module's info file, and with hot update off takes the named module from those
// already in the process. It creates no objects (Instantiate, Invoke and InvokeParent
// answer none) and calls public static methods only.
class HotfixApp_Runtime : public HotfixApp {
 public:
  static std::shared_ptr<HotfixApp_Runtime> Create() { return std::shared_ptr<HotfixApp_Runtime>(new HotfixApp_Runtime()); }

  void Load(const std::string& rABPath, const std::string& rHotfixModuleName) override;
  void InitApp(const std::string& rDLLPath, const std::string& rPDBPath) override;
  using HotfixApp::InitApp;
  std::any InvokeStatic(const std::string& rTypeName, const std::string& rMethodName, const HotfixArgs& rArgs) override;
  std::optional<std::vector<std::string>> GetTypes() override;

  // The first module in the process whose full name contains `name` (see CodeModule).
  void InitAppFromCurrentDomain(const std::string& name);

 protected:
  HotfixApp_Runtime() = default;
  void InitVerified(std::vector<uint8_t> rDLLBytes, std::span<const uint8_t> rPDBBytes) override;
};

}  // namespace Kel
