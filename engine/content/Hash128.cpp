/*
 * Converts a hash between 16 digest bytes, four 32-bit words and 32 hex digits. Parse reverses
 * ToString and also takes upper-case digits.
 */
#include "engine/content/Hash128.h"

namespace eng {

// Bytes 01 02 03 04 become the word 0x04030201, which prints as "04030201", so the text does not
// follow the digest's byte order.
Hash128 Hash128::FromBytes(const uint8_t bytes[16]) {
  uint32_t w[4];
  for (int i = 0; i < 4; ++i)
    w[i] = uint32_t(bytes[i * 4]) | uint32_t(bytes[i * 4 + 1]) << 8 | uint32_t(bytes[i * 4 + 2]) << 16 |
           uint32_t(bytes[i * 4 + 3]) << 24;
  return Hash128(w[0], w[1], w[2], w[3]);
}

std::string Hash128::ToString() const {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(32);
  for (uint32_t word : {u0, u1, u2, u3})
    for (int shift = 28; shift >= 0; shift -= 4) out.push_back(kHex[(word >> shift) & 0xF]);
  return out;
}

std::optional<Hash128> Hash128::Parse(std::string_view text) {
  if (text.size() != 32) return std::nullopt;
  uint32_t w[4] = {0, 0, 0, 0};
  for (size_t i = 0; i < 32; ++i) {
    const char c = text[i];
    uint32_t digit;
    if (c >= '0' && c <= '9') digit = uint32_t(c - '0');
    else if (c >= 'a' && c <= 'f') digit = uint32_t(c - 'a' + 10);
    else if (c >= 'A' && c <= 'F') digit = uint32_t(c - 'A' + 10);
    else return std::nullopt;
    // Eight digits fill each word, and shifting left by four makes the first digit the most
    // significant.
    w[i / 8] = (w[i / 8] << 4) | digit;
  }
  return Hash128(w[0], w[1], w[2], w[3]);
}

}  // namespace eng
