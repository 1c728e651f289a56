#pragma once
#include <any>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "content/hotfix/HotfixApp.h"
#include "core/singleton/Singleton.h"

namespace Kel {

// The application's entry to the hot-update code host: holds the current back end and
// forwards every call to it; without one, calls do nothing and answer none. Nothing in
// the game calls it.
class HotfixManager : public Singleton<HotfixManager> {
 public:
  // The local-preference key reserved for a hot-update debug switch (nothing reads it).
  static inline const std::string IsHotfixDebugModeKey = "HofixManager_IsHofixDebugMode";

  // A new runtime back end.
  void Initialize();
  // Disposes the back end and forgets it.
  void Reload();

  void Load(const std::string& rABPath, const std::string& rHotfixModuleName);
  void InitApp(const std::string& rDLLPath, const std::string& rPDBPath);
  void InitApp(std::span<const uint8_t> rDLLBytes, std::span<const uint8_t> rPDBBytes,
               std::span<const uint8_t> rSignature);
  std::shared_ptr<HotfixObject> Instantiate(const std::string& rTypeName, const HotfixArgs& rArgs);
  template <class T>
  std::shared_ptr<T> Instantiate(const std::string& rTypeName, const HotfixArgs& rArgs) {
    return mApp ? mApp->Instantiate<T>(rTypeName, rArgs) : nullptr;
  }
  std::any Invoke(HotfixObject* rHotfixObj, const std::string& rMethodName, const HotfixArgs& rArgs);
  std::any InvokeParent(HotfixObject* rHotfixObj, const std::string& rParentType, const std::string& rMethodName,
                        const HotfixArgs& rArgs);
  std::any InvokeStatic(const std::string& rTypeName, const std::string& rMethodName, const HotfixArgs& rArgs);
  std::optional<std::vector<std::string>> GetTypes();

  const std::shared_ptr<HotfixApp>& GetApp() const { return mApp; }
  // Chooses the back end (the reflecting one, say) in place of Initialize's.
  void SetApp(std::shared_ptr<HotfixApp> app) { mApp = std::move(app); }

 private:
  friend class Singleton<HotfixManager>;
  HotfixManager() = default;

  std::shared_ptr<HotfixApp> mApp;
};

}  // namespace Kel
