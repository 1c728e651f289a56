#pragma once
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>

#include "content/hotfix/HotfixRegistry.h"

namespace Kel {
class CodeModule;
class HotfixObject;
}  // namespace Kel

namespace Kel::Hotfix::Core {

// Lookups and calls by name over a module's registry. The binding-flag sets keep their
// usual values; of their bits, Instance (0x4), Static (0x8), Public (0x10) and NonPublic
// (0x20) choose members here. Members are looked up on the object's own type, then on its
// parent types in the module. Failures (no such member, no object) answer none and write
// the reason to the engine console; an exception thrown by module code is caught there too.
class ReflectionHelp {
 public:
  static constexpr uint32_t kInstance = 0x4, kStatic = 0x8, kPublic = 0x10, kNonPublic = 0x20;

  static constexpr uint32_t flags_common = 0x3C04;
  static constexpr uint32_t flags_public = 0x3C14;
  static constexpr uint32_t flags_nonpublic = 0x3C24;
  static constexpr uint32_t flags_all = 0x3C34;
  static constexpr uint32_t flags_method_inst = 0x134;
  static constexpr uint32_t flags_method = 0x130;
  static inline const HotfixRegistry::Parameters empty_types{};

  // The constructor whose parameter types are exactly these, or null.
  static const HotfixRegistry::Constructor* GetConstructorInfo(uint32_t flags, const HotfixRegistry::Type& type,
                                                               const HotfixRegistry::Parameters& parameterTypes);
  static std::shared_ptr<void> CreateInstance(const HotfixRegistry::Type& type, uint32_t flags);
  static std::shared_ptr<void> Construct(const HotfixRegistry::Type& type);
  static std::shared_ptr<void> Construct(const HotfixRegistry::Type& type,
                                         const HotfixRegistry::Parameters& parameterTypes, const HotfixArgs& arguments);
  // The first constructor under the flags that the arguments fit; null when none does.
  static std::shared_ptr<void> ConstructFitting(const HotfixRegistry::Type& type, uint32_t flags,
                                                const HotfixArgs& arguments);

  static std::any GetAttrMember(const HotfixObject* object, const std::string& name, uint32_t flags);
  // The first argument is the new value.
  static void SetAttrMember(HotfixObject* object, const std::string& name, uint32_t flags,
                            const HotfixArgs& arguments);
  static std::any MethodMember(HotfixObject* object, const std::string& name, uint32_t flags,
                               const HotfixArgs& arguments);
  // A static method of the type (the flags' Static bit is implied).
  static std::any StaticMember(const CodeModule& module, const HotfixRegistry::Type& type, const std::string& name,
                               uint32_t flags, const HotfixArgs& arguments);

  // bool ("true"/"false", any case), whole numbers of 32 and 64 bits, float, double and
  // text; none for another type or a text that does not read as one.
  static std::any TypeConvert(const std::type_info& type, const std::string& text);

  static bool Fits(const HotfixRegistry::Parameters& parameters, const HotfixArgs& arguments);
  // `owner`, when given, is set to the type (the given one or a parent) that has the method.
  static const HotfixRegistry::Method* FindMethod(const CodeModule& module, const HotfixRegistry::Type& type,
                                                  const std::string& name, uint32_t flags, const HotfixArgs& arguments,
                                                  const HotfixRegistry::Type** owner = nullptr);
};

}  // namespace Kel::Hotfix::Core
