#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// A 128-bit content hash, written as 32 lower-case hex digits (the four words in order,
// each most significant digit first).
struct Hash128 {
  uint32_t u0 = 0, u1 = 0, u2 = 0, u3 = 0;

  constexpr Hash128() = default;
  constexpr Hash128(uint32_t a, uint32_t b, uint32_t c, uint32_t d) : u0(a), u1(b), u2(c), u3(d) {}
  // The 16 bytes of a digest, read as four little-endian words.
  static Hash128 FromBytes(const uint8_t bytes[16]);

  bool isValid() const { return u0 || u1 || u2 || u3; }
  std::string ToString() const;
  static std::optional<Hash128> Parse(std::string_view text);

  friend bool operator==(const Hash128&, const Hash128&) = default;
};

}  // namespace eng
