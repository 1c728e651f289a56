#include "core/paths/FileDecode.h"

#include "core/log/Log.h"
#include "core/paths/Crypt.h"

#ifndef KEL_HOTFIX_FILE_KEY
#define KEL_HOTFIX_FILE_KEY "5E0B7C29A4D1F83E6C92B05A7D14E8F3A61C9B27"  // a build setting
#endif

namespace Kel::FileHelper {
namespace {
std::string& Key() {
  static std::string key = KEL_HOTFIX_FILE_KEY;
  return key;
}
}  // namespace

const std::string& FileKey() { return Key(); }
void SetFileKey(std::string key) { Key() = std::move(key); }

bool IsPlainModule(std::span<const uint8_t> source) {
  if (source.size() >= 4 && source[0] == 0x7F && source[1] == 'E' && source[2] == 'L' && source[3] == 'F') return true;
  return (!source.empty() && source[0] == 'M') || (source.size() >= 2 && source[1] == 'Z');
}

std::vector<uint8_t> FileDecode(std::span<const uint8_t> source) {
  if (IsPlainModule(source)) return {source.begin(), source.end()};
  Log::QZ("===>>>解密dll");
  const std::string& key = FileKey();
  return Crypt::desdecode(std::span(reinterpret_cast<const uint8_t*>(key.data()), key.size()), source);
}

}  // namespace Kel::FileHelper
