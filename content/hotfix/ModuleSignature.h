#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Kel {

// The detached Ed25519 signature of a stored code module: 64 bytes over the exact bytes of
// the stored file, made by the content builder, checked by the code host before anything
// decodes or loads the file.
class ModuleSignature {
 public:
  static constexpr size_t kSize = 64;
  // The name of the signature entry beside a module entry in its bundle.
  static std::string EntryNameFor(std::string_view moduleName) { return std::string(moduleName) + ".sig"; }

  // True only when `signature` is a valid signature of `stored` under the public key given
  // as 64 hexadecimal digits; otherwise false with the reason in `error`.
  static bool Verify(std::span<const uint8_t> stored, std::span<const uint8_t> signature,
                     std::string_view publicKeyHex, std::string& error);
};

}  // namespace Kel
