#include "content/hotfix/HotfixSettings.h"

#ifndef KEL_HOTFIX_PUBLIC_KEY
#define KEL_HOTFIX_PUBLIC_KEY ""  // a build setting
#endif

namespace Kel {
namespace {
std::string& PublicKey() {
  static std::string key = KEL_HOTFIX_PUBLIC_KEY;
  return key;
}
}  // namespace

const std::string& HotfixSettings::ModulePublicKey() { return PublicKey(); }
void HotfixSettings::SetModulePublicKey(std::string hex) { PublicKey() = std::move(hex); }

}  // namespace Kel
