#pragma once
#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "content/hotfix/HotfixObject.h"
#include "content/hotfix/HotfixRegistry.h"

namespace Kel {

class Asset;
class CodeModule;

// The base of the hot-update code host's back ends: finds a code module in a bundle,
// checks it, decodes it and loads it; the back ends create objects of the loaded code and
// call into it by type and method name. Every call made before a module is loaded answers
// none. Main thread only.
//
// No module runs unchecked: each carries a detached Ed25519 signature over its stored
// bytes (the bundle entry "<name>.sig", or the file "<path>.sig"), verified against
// HotfixSettings::ModulePublicKey() before the bytes are decoded or loaded.
class HotfixApp : public std::enable_shared_from_this<HotfixApp> {
 public:
  virtual ~HotfixApp();
  HotfixApp(const HotfixApp&) = delete;
  HotfixApp& operator=(const HotfixApp&) = delete;

  // The counted handle of the loaded code asset.
  std::shared_ptr<Asset> asset;

  // Loads the text asset rHotfixModuleName of the bundle rABPath and its signature entry,
  // checks the signature, decodes the module (FileHelper::FileDecode) and loads it.
  virtual void Load(const std::string& rABPath, const std::string& rHotfixModuleName);
  // Gives the asset handle back; a loaded module stays loaded.
  virtual void Dispose();
  // A plain module file and its debug symbols (not used here); its signature is the file
  // rDLLPath + ".sig".
  virtual void InitApp(const std::string& rDLLPath, const std::string& rPDBPath);
  // A plain module's bytes with the detached signature over exactly those bytes.
  void InitApp(std::span<const uint8_t> rDLLBytes, std::span<const uint8_t> rPDBBytes,
               std::span<const uint8_t> rSignature);

  virtual std::shared_ptr<HotfixObject> Instantiate(const std::string& rTypeName, const HotfixArgs& rArgs);
  // The new instance as a T (its own type or a base its type lists); null, with a console
  // error, when it is none of them.
  template <class T>
  std::shared_ptr<T> Instantiate(const std::string& rTypeName, const HotfixArgs& rArgs) {
    std::shared_ptr<HotfixObject> object = Instantiate(rTypeName, rArgs);
    if (!object || !object->Object) return nullptr;
    std::shared_ptr<T> typed = object->As<T>();
    if (!typed) ReportNotA(rTypeName, typeid(T));
    return typed;
  }
  virtual std::any Invoke(HotfixObject* rHotfixObj, const std::string& rMethodName, const HotfixArgs& rArgs);
  virtual std::any InvokeParent(HotfixObject* rHotfixObj, const std::string& rParentType,
                                const std::string& rMethodName, const HotfixArgs& rArgs);
  virtual std::any InvokeStatic(const std::string& rTypeName, const std::string& rMethodName, const HotfixArgs& rArgs);
  // The module's type names; none before a module is loaded.
  virtual std::optional<std::vector<std::string>> GetTypes();

  // The module in use, or null.
  const std::shared_ptr<const CodeModule>& module() const { return mApp; }

 protected:
  HotfixApp() = default;

  // The module's bytes, their signature already checked.
  virtual void InitVerified(std::vector<uint8_t> rDLLBytes, std::span<const uint8_t> rPDBBytes);

  // Null, with the reason on the console, when the bytes do not load as a module.
  static std::shared_ptr<const CodeModule> LoadModule(std::span<const uint8_t> plain, std::string_view what);
  // False, with the reason on the console, unless the signature matches the stored bytes.
  static bool CheckSignature(std::span<const uint8_t> stored, std::span<const uint8_t> signature,
                             std::string_view what);
  static bool ReadFile(const std::string& path, std::vector<uint8_t>& out);
  static void ReportNotA(const std::string& typeName, const std::type_info& wanted);
  std::string HashText() const;

  std::shared_ptr<const CodeModule> mApp;
};

}  // namespace Kel
