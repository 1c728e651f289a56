/*
 * Loads an Ed25519 signing key and turns a shared object into its stored form and signature.
 * LoadKey has to succeed before Pack does anything. Pack enciphers first and signs the result, so
 * a signature can be checked against the stored bytes without deciphering them.
 */
#include "tools/CodeModulePacker.h"

#include <sodium.h>

#include <fstream>
#include <sstream>

#include "core/paths/Crypt.h"
#include "core/paths/FileDecode.h"

namespace Kel {

CodeModulePacker::~CodeModulePacker() { sodium_memzero(secretKey_, sizeof secretKey_); }

// A failed load returns before the key pair is touched, so a key loaded earlier stays in use.
bool CodeModulePacker::LoadKey(const std::filesystem::path& keyFile, std::string& error) {
  if (sodium_init() < 0) {
    error = "the signature library could not start";
    return false;
  }
  std::ifstream in(keyFile);
  if (!in) {
    error = "cannot read the signing key " + keyFile.string();
    return false;
  }
  std::string hex;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.front() == '#') continue;
    // Blanks are dropped and lines joined, so the digits may be grouped or spread over several
    // lines.
    for (char c : line)
      if (c != ' ' && c != '\t' && c != '\r') hex += c;
  }
  unsigned char seed[crypto_sign_SEEDBYTES];
  size_t length = 0;
  // Together the tests refuse stray characters, too few digits and too many: 32 bytes need exactly
  // 64 digits.
  if (sodium_hex2bin(seed, sizeof seed, hex.data(), hex.size(), nullptr, &length, nullptr) != 0 ||
      length != sizeof seed || hex.size() != 2 * sizeof seed) {
    error = "the signing key " + keyFile.string() + " is not 64 hexadecimal digits";
    return false;
  }
  crypto_sign_seed_keypair(publicKey_, secretKey_, seed);
  sodium_memzero(seed, sizeof seed);
  hasKey_ = true;
  return true;
}

std::string CodeModulePacker::PublicKeyHex() const {
  char hex[2 * sizeof publicKey_ + 1];
  sodium_bin2hex(hex, sizeof hex, publicKey_, sizeof publicKey_);
  return hex;
}

bool CodeModulePacker::Pack(std::span<const uint8_t> module, std::vector<uint8_t>& stored,
                            std::vector<uint8_t>& signature, std::string& error) const {
  if (!hasKey_) {
    error = "is a code module, and no signing key was given (--signing-key FILE)";
    return false;
  }
  // These four bytes open every ELF file.
  if (module.size() < 4 || module[0] != 0x7F || module[1] != 'E' || module[2] != 'L' || module[3] != 'F') {
    error = "is a code module that is not a shared object";
    return false;
  }
  const std::string& key = FileHelper::FileKey();
  // stored is filled before the last check, so it may hold bytes even when Pack returns false.
  stored = Crypt::desencode(std::span(reinterpret_cast<const uint8_t*>(key.data()), key.size()), module);
  // The decoder would pass such a file through as plain and the module would not load.
  if (FileHelper::IsPlainModule(stored)) {
    error = "is a code module whose enciphered form begins like a plain one; it cannot be stored";
    return false;
  }
  signature.resize(crypto_sign_BYTES);
  crypto_sign_detached(signature.data(), nullptr, stored.data(), stored.size(), secretKey_);
  return true;
}

}  // namespace Kel
