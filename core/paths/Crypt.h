#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace Kel {

// DES (FIPS 46) block by block (electronic code book), table-driven, with the hot-update
// file's own padding: 0x80 after the data, then zero bytes up to a whole block. Pure
// functions; callable from any thread. Not for anything that needs secrecy: the hot-update
// file's key never reaches the key schedule (it is not 8 bytes), so what protects a
// downloaded module is its signature, not this cipher.
class Crypt {
 public:
  // Two words per round: the round's eight 6-bit key groups, four per word, one per byte.
  using RoundKeys = std::array<uint32_t, 32>;

  // The one byte 0 for an empty text or one whose length is not a whole number of blocks;
  // otherwise the deciphered text without its padding (kept whole when it has none).
  static std::vector<uint8_t> desdecode(std::span<const uint8_t> key, std::span<const uint8_t> text);
  // The inverse of desdecode, for the content builder: pads, then enciphers.
  static std::vector<uint8_t> desencode(std::span<const uint8_t> key, std::span<const uint8_t> text);

  // Fills SK by the key schedule only for an 8-byte key; otherwise SK stays as it is.
  static void des_key(std::span<const uint8_t> key, RoundKeys& SK);
  // One 8-byte block through the 16 rounds, round keys taken in the order given.
  static void des_crypt(const RoundKeys& SK, const uint8_t* input, uint8_t* output);

 private:
  static void des_main_ks(RoundKeys& SK, const uint8_t* key);
};

}  // namespace Kel
