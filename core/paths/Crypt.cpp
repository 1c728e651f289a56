#include "core/paths/Crypt.h"

namespace Kel {
namespace {

// The published tables; bit positions count from 1 at the most significant bit.
constexpr uint8_t kInitialPermutation[64] = {
    58, 50, 42, 34, 26, 18, 10, 2, 60, 52, 44, 36, 28, 20, 12, 4, 62, 54, 46, 38, 30, 22, 14, 6,
    64, 56, 48, 40, 32, 24, 16, 8, 57, 49, 41, 33, 25, 17, 9,  1, 59, 51, 43, 35, 27, 19, 11, 3,
    61, 53, 45, 37, 29, 21, 13, 5, 63, 55, 47, 39, 31, 23, 15, 7,
};

constexpr uint8_t kRoundPermutation[32] = {
    16, 7, 20, 21, 29, 12, 28, 17, 1, 15, 23, 26, 5, 18, 31, 10,
    2,  8, 24, 14, 32, 27, 3,  9,  19, 13, 30, 6, 22, 11, 4,  25,
};

// Permuted choice 1, split into the left (C) and right (D) key-bit halves.
constexpr uint8_t kLeftKeyBits[28] = {57, 49, 41, 33, 25, 17, 9,  1,  58, 50, 42, 34, 26, 18,
                                      10, 2,  59, 51, 43, 35, 27, 19, 11, 3,  60, 52, 44, 36};
constexpr uint8_t kRightKeyBits[28] = {63, 55, 47, 39, 31, 23, 15, 7,  62, 54, 46, 38, 30, 22,
                                       14, 6,  61, 53, 45, 37, 29, 21, 13, 5,  28, 20, 12, 4};

constexpr uint8_t kKeyChoice2[48] = {
    14, 17, 11, 24, 1,  5,  3,  28, 15, 6,  21, 10, 23, 19, 12, 4,  26, 8,  16, 7,  27, 20, 13, 2,
    41, 52, 31, 37, 47, 55, 30, 40, 51, 45, 33, 48, 44, 49, 39, 56, 34, 53, 46, 42, 50, 36, 29, 32,
};

constexpr uint8_t kLeftShifts[16] = {1, 1, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 1};

constexpr uint8_t kSBoxes[8][64] = {
    {14, 4,  13, 1, 2,  15, 11, 8,  3,  10, 6,  12, 5,  9,  0, 7,  0, 15, 7,  4,  14, 2,
     13, 1,  10, 6, 12, 11, 9,  5,  3,  8,  4,  1,  14, 8,  13, 6, 2, 11, 15, 12, 9,  7,
     3,  10, 5,  0, 15, 12, 8,  2,  4,  9,  1,  7,  5,  11, 3,  14, 10, 0, 6,  13},
    {15, 1,  8,  14, 6,  11, 3,  4,  9,  7,  2,  13, 12, 0, 5,  10, 3, 13, 4,  7,  15, 2,
     8,  14, 12, 0,  1,  10, 6,  9,  11, 5,  0,  14, 7,  11, 10, 4, 13, 1, 5,  8,  12, 6,
     9,  3,  2,  15, 13, 8,  10, 1,  3,  15, 4,  2,  11, 6,  7,  12, 0, 5,  14, 9},
    {10, 0,  9,  14, 6, 3,  15, 5,  1,  13, 12, 7,  11, 4,  2,  8,  13, 7, 0,  9,  3,  4,
     6,  10, 2,  8,  5, 14, 12, 11, 15, 1,  13, 6,  4,  9,  8,  15, 3,  0, 11, 1,  2,  12,
     5,  10, 14, 7,  1, 10, 13, 0,  6,  9,  8,  7,  4,  15, 14, 3,  11, 5, 2,  12},
    {7,  13, 14, 3,  0,  6,  9,  10, 1,  2, 8,  5,  11, 12, 4,  15, 13, 8, 11, 5, 6,  15,
     0,  3,  4,  7,  2,  12, 1,  10, 14, 9, 10, 6,  9,  0,  12, 11, 7,  13, 15, 1, 3,  14,
     5,  2,  8,  4,  3,  15, 0,  6,  10, 1, 13, 8,  9,  4,  5,  11, 12, 7,  2,  14},
    {2,  12, 4,  1,  7,  10, 11, 6,  8,  5,  3,  15, 13, 0, 14, 9, 14, 11, 2, 12, 4,  7,
     13, 1,  5,  0,  15, 10, 3,  9,  8,  6,  4,  2,  1,  11, 10, 13, 7, 8,  15, 9,  12, 5,
     6,  3,  0,  14, 11, 8,  12, 7,  1,  14, 2,  13, 6, 15, 0,  9,  10, 4,  5,  3},
    {12, 1,  10, 15, 9, 2,  6,  8,  0,  13, 3,  4,  14, 7,  5,  11, 10, 15, 4, 2,  7,  12,
     9,  5,  6,  1,  13, 14, 0, 11, 3,  8,  9,  14, 15, 5,  2,  8,  12, 3,  7, 0,  4,  10,
     1,  13, 11, 6,  4,  3,  2, 12, 9,  5,  15, 10, 11, 14, 1,  7,  6,  0,  8, 13},
    {4,  11, 2,  14, 15, 0, 8,  13, 3,  12, 9,  7,  5,  10, 6,  1,  13, 0, 11, 7,  4,  9,
     1,  10, 14, 3,  5,  12, 2, 15, 8,  6,  1,  4,  11, 13, 12, 3,  7,  14, 10, 15, 6, 8,
     0,  5,  9,  2,  6,  11, 13, 8, 1,  4,  10, 7,  9,  5,  0,  15, 14, 2,  3,  12},
    {13, 2,  8,  4, 6,  15, 11, 1,  10, 9,  3,  14, 5,  0,  12, 7,  1,  15, 13, 8, 10, 3,
     7,  4,  12, 5, 6,  11, 0,  14, 9,  2,  7,  11, 4,  1,  9,  12, 14, 2,  0,  6, 10, 13,
     15, 3,  5,  8, 2,  1,  14, 7,  4,  10, 8,  13, 15, 12, 9,  0,  3,  5,  6,  11},
};

// Moves bit table[i] of a `width`-bit input to position i + 1 of a `count`-bit output.
constexpr uint64_t Permute(uint64_t in, int width, const uint8_t* table, int count) {
  uint64_t out = 0;
  for (int i = 0; i < count; ++i) out |= ((in >> (width - table[i])) & 1u) << (count - 1 - i);
  return out;
}

template <size_t count>
constexpr uint64_t Permute(uint64_t in, int width, const uint8_t (&table)[count]) {
  return Permute(in, width, table, static_cast<int>(count));
}

constexpr std::array<uint8_t, 64> InverseOf(const uint8_t (&table)[64]) {
  std::array<uint8_t, 64> inverse{};
  for (int i = 0; i < 64; ++i) inverse[table[i] - 1] = static_cast<uint8_t>(i + 1);
  return inverse;
}

constexpr std::array<uint8_t, 64> kFinalPermutation = InverseOf(kInitialPermutation);

// Each S-box spread to its place in the round function's 32-bit output, the round
// permutation already applied: index = the S-box's six input bits.
using SpreadTables = std::array<std::array<uint32_t, 64>, 8>;

constexpr SpreadTables MakeSpreadTables() {
  SpreadTables tables{};
  for (int box = 0; box < 8; ++box) {
    for (int v = 0; v < 64; ++v) {
      const int row = ((v >> 4) & 2) | (v & 1);
      const int column = (v >> 1) & 0xF;
      const uint64_t placed = uint64_t(kSBoxes[box][row * 16 + column]) << (28 - 4 * box);
      tables[box][v] = static_cast<uint32_t>(Permute(placed, 32, kRoundPermutation));
    }
  }
  return tables;
}

constexpr SpreadTables kSpread = MakeSpreadTables();

constexpr uint32_t RotateLeft(uint32_t v, int n) { return n == 0 ? v : (v << n) | (v >> (32 - n)); }

uint32_t RoundFunction(uint32_t right, uint32_t keyHigh, uint32_t keyLow) {
  uint32_t out = 0;
  for (int box = 0; box < 8; ++box) {
    // The expansion's six bits for this box: bits 4·box − 1 … 4·box + 4 of the half, wrapping.
    const uint32_t bits = RotateLeft(right, (4 * box + 5) % 32) & 0x3F;
    const uint32_t word = box < 4 ? keyHigh : keyLow;
    const uint32_t key = (word >> (24 - 8 * (box % 4))) & 0x3F;
    out |= kSpread[box][bits ^ key];
  }
  return out;
}

uint64_t ReadBigEndian(const uint8_t* p) {
  uint64_t v = 0;
  for (int i = 0; i < 8; ++i) v = v << 8 | p[i];
  return v;
}

void WriteBigEndian(uint64_t v, uint8_t* p) {
  for (int i = 7; i >= 0; --i, v >>= 8) p[i] = static_cast<uint8_t>(v);
}

// A key-schedule half (28 bits) rotated left by n.
constexpr uint32_t RotateLeft28(uint32_t v, int n) { return ((v << n) | (v >> (28 - n))) & ((1u << 28) - 1); }

// Every block of a text of whole blocks through the rounds with the given keys.
std::vector<uint8_t> CryptBlocks(const Crypt::RoundKeys& keys, std::span<const uint8_t> text) {
  std::vector<uint8_t> out(text.size());
  for (size_t at = 0; at < text.size(); at += 8) Crypt::des_crypt(keys, text.data() + at, out.data() + at);
  return out;
}

}  // namespace

void Crypt::des_main_ks(RoundKeys& SK, const uint8_t* key) {
  const uint64_t k = ReadBigEndian(key);
  uint32_t c = static_cast<uint32_t>(Permute(k, 64, kLeftKeyBits));
  uint32_t d = static_cast<uint32_t>(Permute(k, 64, kRightKeyBits));
  for (int round = 0; round < 16; ++round) {
    c = RotateLeft28(c, kLeftShifts[round]);
    d = RotateLeft28(d, kLeftShifts[round]);
    const uint64_t subkey = Permute(uint64_t(c) << 28 | d, 56, kKeyChoice2);
    uint32_t words[2] = {0, 0};
    for (int group = 0; group < 8; ++group) {
      const uint32_t bits = static_cast<uint32_t>(subkey >> (42 - 6 * group)) & 0x3F;
      words[group / 4] |= bits << (24 - 8 * (group % 4));
    }
    SK[2 * round] = words[0];
    SK[2 * round + 1] = words[1];
  }
}

void Crypt::des_key(std::span<const uint8_t> key, RoundKeys& SK) {
  if (key.size() == 8) des_main_ks(SK, key.data());
}

void Crypt::des_crypt(const RoundKeys& SK, const uint8_t* input, uint8_t* output) {
  const uint64_t block = Permute(ReadBigEndian(input), 64, kInitialPermutation);
  uint32_t left = static_cast<uint32_t>(block >> 32);
  uint32_t right = static_cast<uint32_t>(block);
  for (int round = 0; round < 16; ++round) {
    const uint32_t next = left ^ RoundFunction(right, SK[2 * round], SK[2 * round + 1]);
    left = right;
    right = next;
  }
  WriteBigEndian(Permute(uint64_t(right) << 32 | left, 64, kFinalPermutation.data(), 64), output);
}

std::vector<uint8_t> Crypt::desdecode(std::span<const uint8_t> key, std::span<const uint8_t> text) {
  RoundKeys schedule{};
  des_key(key, schedule);
  RoundKeys reversed{};
  for (int k = 0; k < 16; ++k) {
    reversed[2 * k] = schedule[2 * (15 - k)];
    reversed[2 * k + 1] = schedule[2 * (15 - k) + 1];
  }
  if (text.empty() || text.size() % 8 != 0) return {0};
  std::vector<uint8_t> out = CryptBlocks(reversed, text);

  size_t n = 1;
  for (size_t i = out.size(); i-- > out.size() - 8;) {
    if (out[i] == 0) {
      ++n;
      continue;
    }
    if (out[i] == 0x80) {
      out.resize(out.size() - n);
      return out;
    }
    return out;  // a last byte of data: no padding
  }
  return out;  // eight zero bytes: no marker, so no padding either
}

std::vector<uint8_t> Crypt::desencode(std::span<const uint8_t> key, std::span<const uint8_t> text) {
  RoundKeys schedule{};
  des_key(key, schedule);
  std::vector<uint8_t> padded(text.begin(), text.end());
  padded.push_back(0x80);
  while (padded.size() % 8 != 0) padded.push_back(0);
  return CryptBlocks(schedule, padded);
}

}  // namespace Kel
