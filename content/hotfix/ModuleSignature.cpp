#include "content/hotfix/ModuleSignature.h"

#include <sodium.h>

static_assert(Kel::ModuleSignature::kSize == crypto_sign_BYTES);

namespace Kel {

bool ModuleSignature::Verify(std::span<const uint8_t> stored, std::span<const uint8_t> signature,
                             std::string_view publicKeyHex, std::string& error) {
  if (sodium_init() < 0) {
    error = "the signature library could not start";
    return false;
  }
  unsigned char key[crypto_sign_PUBLICKEYBYTES];
  size_t keyLength = 0;
  const char* end = nullptr;
  if (publicKeyHex.empty() ||
      sodium_hex2bin(key, sizeof key, publicKeyHex.data(), publicKeyHex.size(), nullptr, &keyLength, &end) != 0 ||
      keyLength != sizeof key || end != publicKeyHex.data() + publicKeyHex.size()) {
    error = "no valid public key for code modules is set";
    return false;
  }
  if (signature.size() != crypto_sign_BYTES) {
    error = "the signature has " + std::to_string(signature.size()) + " bytes, not " + std::to_string(crypto_sign_BYTES);
    return false;
  }
  if (crypto_sign_verify_detached(signature.data(), stored.data(), stored.size(), key) != 0) {
    error = "the signature does not match the module";
    return false;
  }
  return true;
}

}  // namespace Kel
