#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace Kel {

// MD5 digests for the package's "meta.json" and the bundle manifest's content hashes.
class Md5 {
 public:
  Md5();
  void Update(const uint8_t* data, size_t size);
  std::array<uint8_t, 16> Finish();

  static std::array<uint8_t, 16> Of(const uint8_t* data, size_t size);
  static std::string Hex(const std::array<uint8_t, 16>& digest);

 private:
  void Block(const uint8_t* block);
  uint32_t state_[4];
  uint64_t length_ = 0;
  uint8_t buffer_[64];
  size_t buffered_ = 0;
};

}  // namespace Kel
