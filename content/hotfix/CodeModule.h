#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "content/hotfix/HotfixRegistry.h"

namespace Kel {

// A code module in the process: a shared object and the registry its C entry answers.
// Modules loaded from bytes go through an anonymous in-memory file (memfd_create) to
// dlopen. A module is never unloaded: objects made by it, and the functions in its
// registry, stay valid for the life of the process.
//
// Loading runs the module's initialisers, so only bytes whose signature was checked may be
// given to LoadFromBytes (HotfixApp does so).
class CodeModule {
 public:
  // Null, with the reason in `error`, when the bytes are not a loadable shared object,
  // export no entry, or answer a registry of another layout version.
  static std::shared_ptr<const CodeModule> LoadFromBytes(std::span<const uint8_t> bytes, std::string& error);
  // The first module of the process, in load order, whose registry's name contains `name`;
  // objects without an entry are passed over. Null when there is none.
  static std::shared_ptr<const CodeModule> FindLoaded(const std::string& name);

  const HotfixRegistry& registry() const { return *registry_; }
  const std::string& name() const { return registry_->name; }
  // Null when the module has no type of that name.
  const HotfixRegistry::Type* FindType(const std::string& typeName) const;
  std::vector<std::string> TypeNames() const;

  explicit CodeModule(const HotfixRegistry* registry) : registry_(registry) {}

 private:
  const HotfixRegistry* registry_;  // inside the module, whose handle is never closed
};

}  // namespace Kel
