#include "core/paths/Crypt.h"

#include <gtest/gtest.h>
#include <nettle/des.h>

#include <string>
#include <vector>

#include "core/log/Log.h"
#include "core/paths/FileDecode.h"
#include "engine/console/Console.h"

namespace Kel {
namespace {

using Bytes = std::vector<uint8_t>;

Bytes FromHex(const std::string& hex) {
  Bytes out;
  for (size_t i = 0; i + 1 < hex.size(); i += 2) out.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  return out;
}

Bytes Encrypt(const Bytes& key, const Bytes& block) {
  Crypt::RoundKeys sk{};
  Crypt::des_key(key, sk);
  Bytes out(8);
  Crypt::des_crypt(sk, block.data(), out.data());
  return out;
}

// The reference cipher, blocks only: callers pad.
Bytes NettleEncrypt(const Bytes& key, const Bytes& text) {
  des_ctx ctx;
  des_set_key(&ctx, key.data());
  Bytes out(text.size());
  des_encrypt(&ctx, text.size(), out.data(), text.data());
  return out;
}

Bytes Counting(size_t n, uint8_t start = 1) {
  Bytes b(n);
  for (size_t i = 0; i < n; ++i) b[i] = static_cast<uint8_t>(start + 37 * i);
  return b;
}

TEST(CryptTest, PublishedVectors) {
  struct Case {
    const char* key;
    const char* plain;
    const char* cipher;
  };
  const Case cases[] = {
      {"133457799BBCDFF1", "0123456789ABCDEF", "85E813540F0AB405"},
      {"0E329232EA6D0D73", "8787878787878787", "0000000000000000"},
      {"0101010101010101", "95F8A5E5DD31D900", "8000000000000000"},
  };
  for (const Case& c : cases) EXPECT_EQ(Encrypt(FromHex(c.key), FromHex(c.plain)), FromHex(c.cipher)) << c.key;
}

TEST(CryptTest, BlocksMatchTheReferenceCipherBothWays) {
  const Bytes keys[] = {FromHex("133457799BBCDFF1"), FromHex("FEDCBA9876543210"), FromHex("A1B2C3D4E5F60718"),
                        Counting(8, 200)};
  for (const Bytes& key : keys) {
    for (int seed = 0; seed < 8; ++seed) {
      const Bytes block = Counting(8, static_cast<uint8_t>(seed * 31));
      EXPECT_EQ(Encrypt(key, block), NettleEncrypt(key, block));
    }
    // Whole texts in our padding, enciphered by the reference, come back as they were.
    for (size_t length : {0u, 1u, 7u, 8u, 9u, 40u}) {
      Bytes padded = Counting(length, 3);
      const Bytes plain = padded;
      padded.push_back(0x80);
      while (padded.size() % 8) padded.push_back(0);
      EXPECT_EQ(Crypt::desdecode(key, NettleEncrypt(key, padded)), plain) << length;
      EXPECT_EQ(Crypt::desencode(key, plain), NettleEncrypt(key, padded)) << length;
    }
  }
}

TEST(CryptTest, PaddingIsRemovedOnlyUpToItsMarker) {
  const Bytes key = FromHex("0123456789ABCDEF");
  struct Case {
    const char* lastBlock;
    size_t kept;
  };
  const Case cases[] = {
      {"1122334480000000", 12},  // marker and three zeros
      {"1122334455667780", 15},  // marker alone
      {"0000000000000000", 16},  // no marker: kept whole
      {"1122334455667701", 16},  // data to the end: kept whole
      {"8000000000000000", 8},   // a whole block of padding
      {"1100800000000000", 10},  // zeros after a byte that is not the marker stop at the marker
      {"0080000000000000", 9},
  };
  for (const Case& c : cases) {
    Bytes plain = Counting(8);
    const Bytes last = FromHex(c.lastBlock);
    plain.insert(plain.end(), last.begin(), last.end());
    const Bytes out = Crypt::desdecode(key, NettleEncrypt(key, plain));
    ASSERT_EQ(out.size(), c.kept) << c.lastBlock;
    EXPECT_TRUE(std::equal(out.begin(), out.end(), plain.begin())) << c.lastBlock;
  }
  for (size_t bad : {0u, 15u, 1u, 9u}) EXPECT_EQ(Crypt::desdecode(key, Counting(bad)), Bytes{0}) << bad;
}

TEST(CryptTest, OnlyAnEightByteKeyReachesTheSchedule) {
  for (size_t length : {0u, 7u, 9u, 40u}) {
    Crypt::RoundKeys sk;
    sk.fill(0xA5A5A5A5u);
    Crypt::des_key(Counting(length), sk);
    for (uint32_t word : sk) EXPECT_EQ(word, 0xA5A5A5A5u) << length;
  }
  // So the 40-byte file key enciphers with zero round keys: the same as any other long key.
  const std::string& fileKey = FileHelper::FileKey();
  ASSERT_EQ(fileKey.size(), 40u);
  const Bytes fileKeyBytes(fileKey.begin(), fileKey.end());
  const Bytes text = Counting(21);
  EXPECT_EQ(Crypt::desencode(fileKeyBytes, text), Crypt::desencode(Counting(12), text));
  EXPECT_NE(Crypt::desencode(fileKeyBytes, text), Crypt::desencode(Counting(8), text));
}

TEST(FileDecodeTest, PlainModulesPassAndOthersAreDeciphered) {
  Log::ResetForTests();
  const std::string& key = FileHelper::FileKey();
  const Bytes keyBytes(key.begin(), key.end());
  struct Case {
    Bytes stored;
    bool plain;
  };
  const Case cases[] = {
      {{'M', 'Z', 0x90, 0x00}, true},
      {{'M', 0x01, 0x02}, true},
      {{0x00, 'Z', 0x03, 0x04, 0x05}, true},
      {{0x7F, 'E', 'L', 'F', 0x02, 0x01, 0x01, 0x00}, true},
      {{0x7F, 'E', 'L', 'G', 0, 0, 0, 0}, false},
      {Crypt::desencode(keyBytes, Counting(30, 0x10)), false},
  };
  for (const Case& c : cases) {
    eng::ConsoleCapture console;
    const Bytes out = FileHelper::FileDecode(c.stored);
    EXPECT_EQ(FileHelper::IsPlainModule(c.stored), c.plain);
    EXPECT_EQ(console.Contains("===>>>解密dll"), !c.plain);
    if (c.plain) EXPECT_EQ(out, c.stored);
    else EXPECT_EQ(out, Crypt::desdecode(keyBytes, c.stored));
  }
  EXPECT_EQ(FileHelper::FileDecode(Crypt::desencode(keyBytes, Counting(30, 0x10))), Counting(30, 0x10));
  EXPECT_EQ(FileHelper::FileDecode(Bytes{0x01}), Bytes{0});
  EXPECT_EQ(FileHelper::FileDecode(Bytes{}), Bytes{0});
}

TEST(FileDecodeTest, TheKeyIsASetting) {
  const std::string original = FileHelper::FileKey();
  const Bytes eight = FromHex("133457799BBCDFF1");
  FileHelper::SetFileKey(std::string(eight.begin(), eight.end()));
  const Bytes stored = Crypt::desencode(eight, Counting(16, 0x40));
  EXPECT_EQ(FileHelper::FileDecode(stored), Counting(16, 0x40));
  FileHelper::SetFileKey(original);
  EXPECT_NE(FileHelper::FileDecode(stored), Counting(16, 0x40));
}

}  // namespace
}  // namespace Kel
