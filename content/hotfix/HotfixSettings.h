#pragma once
#include <string>

namespace Kel {

// Settings of the hot-update code host. The public key that every code module's signature
// must match is a setting (the build's KEL_HOTFIX_PUBLIC_KEY, made from the public half
// of the signing key the content builder was given, or SetModulePublicKey at run time):
// 64 hexadecimal digits of an Ed25519 public key. Without a valid key every module is
// refused.
class HotfixSettings {
 public:
  static const std::string& ModulePublicKey();
  static void SetModulePublicKey(std::string hex);
};

}  // namespace Kel
