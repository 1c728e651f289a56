#pragma once
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace Kel {

// Prepares the code modules the content builder packs: a module (a shared object, ".so")
// is stored enciphered with the file key, and signed: the detached Ed25519 signature over
// the exact stored bytes goes beside it in its bundle, under "<name>.sig". The private key
// comes from a key file outside the package; only the signature is packed.
class CodeModulePacker {
 public:
  static bool IsCodeModule(const std::filesystem::path& file) { return file.extension() == ".so"; }

  CodeModulePacker() = default;
  ~CodeModulePacker();  // wipes the key
  CodeModulePacker(const CodeModulePacker&) = delete;
  CodeModulePacker& operator=(const CodeModulePacker&) = delete;

  // A key file: lines starting with '#' are comments; the rest is the 64 hexadecimal
  // digits of an Ed25519 seed. False, with the reason in `error`, for anything else.
  bool LoadKey(const std::filesystem::path& keyFile, std::string& error);
  bool hasKey() const { return hasKey_; }
  std::string PublicKeyHex() const;

  // The stored form of the module and its signature; false, with the reason, when the
  // bytes are not an executable-format shared object or no key is loaded.
  bool Pack(std::span<const uint8_t> module, std::vector<uint8_t>& stored, std::vector<uint8_t>& signature,
            std::string& error) const;

 private:
  bool hasKey_ = false;
  uint8_t publicKey_[32] = {};
  uint8_t secretKey_[64] = {};
};

}  // namespace Kel
