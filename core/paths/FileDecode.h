#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Kel::FileHelper {

// The plain bytes of a stored code module. A file beginning with 'M', or whose second byte
// is 'Z', or that begins with the four bytes of an executable header ("\x7f" "ELF"), is
// plain and comes back unchanged; anything else is deciphered with the file key
// (Crypt::desdecode). Nothing tells a wrong key or damaged data apart: callers check the
// stored file's signature first.
std::vector<uint8_t> FileDecode(std::span<const uint8_t> source);

// Whether FileDecode takes these bytes as plain.
bool IsPlainModule(std::span<const uint8_t> source);

// The file key: a setting of 40 hexadecimal digits (the build's KEL_HOTFIX_FILE_KEY, or
// SetFileKey at run time), used as its text's bytes.
const std::string& FileKey();
void SetFileKey(std::string key);

}  // namespace Kel::FileHelper
