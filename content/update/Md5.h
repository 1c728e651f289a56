#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace Kel {

// MD5 of a byte stream (RFC 1321): downloaded content against its manifest, and the
// content builder's hashes.
class Md5 {
 public:
  Md5();
  void Update(const void* data, size_t size);
  std::array<uint8_t, 16> Finish();
  // Lower-case hexadecimal digest.
  std::string FinishHex();

  static std::array<uint8_t, 16> Of(const void* data, size_t size);
  static std::string Hex(const std::array<uint8_t, 16>& digest);
  static std::string OfBytes(const void* data, size_t size);
  // Empty text when the file cannot be read.
  static std::string OfFile(const std::string& path);

 private:
  void Block(const uint8_t* block);

  uint32_t state_[4];
  uint64_t length_ = 0;  // bytes
  uint8_t buffer_[64];
  size_t buffered_ = 0;
};

}  // namespace Kel
