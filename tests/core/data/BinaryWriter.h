#pragma once
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace data_test {

// Writes the binary table format for the reader's tests.
class BinaryWriter {
 public:
  BinaryWriter& Int32(int32_t v) { return Raw(&v, 4); }
  BinaryWriter& Int64(int64_t v) { return Raw(&v, 8); }
  BinaryWriter& UInt32(uint32_t v) { return Raw(&v, 4); }
  BinaryWriter& Float(float v) { return Raw(&v, 4); }
  BinaryWriter& Bool(bool v) { return Byte(v ? 1 : 0); }
  BinaryWriter& Byte(uint8_t v) {
    bytes.push_back(v);
    return *this;
  }
  BinaryWriter& String(const std::string& s) {
    Int32(static_cast<int32_t>(s.size()));
    bytes.insert(bytes.end(), s.begin(), s.end());
    return *this;
  }
  BinaryWriter& Header(int32_t version = 2) { return String("ZEP").Int32(version); }
  BinaryWriter& Raw(const void* p, size_t n) {
    // The machines we build for are little-endian, as the format is.
    const auto* b = static_cast<const uint8_t*>(p);
    bytes.insert(bytes.end(), b, b + n);
    return *this;
  }
  BinaryWriter& Append(const BinaryWriter& other) {
    bytes.insert(bytes.end(), other.bytes.begin(), other.bytes.end());
    return *this;
  }

  std::vector<uint8_t> bytes;
};

}  // namespace data_test
