#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace Kel {

// A read that would pass the bound of the structure being read, or a count that cannot be
// right. The table being read is abandoned: this is the one failure of the binary format
// that throws, since a half-read table has no sensible default.
class DataReaderError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads the little-endian binary table format: fixed-size values, strings as a signed
// 32-bit byte count and UTF-8 bytes, arrays whose length the table's layout gives, and
// length-prefixed structures. Every read stays inside the current bound (never past the
// buffer's end); sub-readers share the position and narrow the bound.
class DataReader {
 public:
  template <class T>
  using DeserializeHandler = std::function<void(T& ins, DataReader& reader)>;

  static constexpr int kInt32Size = 4;
  static constexpr int kInt64Size = 8;
  static constexpr int kFloatSize = 4;
  static constexpr int kBoolSize = 1;
  static constexpr int kByteSize = 1;
  static constexpr int32_t kCombineFileVersion = 2;

  // The bytes are not copied: they must outlive the reader and its sub-readers.
  explicit DataReader(std::span<const uint8_t> stream);
  // A bound beyond the buffer is held at the buffer's end.
  DataReader(std::span<const uint8_t> stream, int64_t boundpos);
  // On the same position as reader, bounded at boundpos (never past reader's own bound).
  DataReader(const DataReader& reader, int64_t boundpos);

  int64_t position() const { return state_->position; }
  int64_t boundPos() const { return boundPos_; }
  int64_t remaining() const { return boundPos_ - state_->position; }

  // "ZEP" then version 2. Another magic answers false after reading only the string.
  bool ReadHeader();
  // -1, reading nothing, when fewer than 4 bytes remain before the bound.
  int32_t ReadTag();

  int32_t ReadInt32();
  int64_t ReadInt64();
  uint32_t ReadUInt32();
  uint64_t ReadUInt64();
  float ReadFloat();
  bool ReadBool();
  std::string ReadString();

  std::vector<int32_t> ReadInt32Array(int length);
  std::vector<int64_t> ReadInt64Array(int length);
  std::vector<uint32_t> ReadUInt32Array(int length);
  std::vector<uint64_t> ReadUInt64Array(int length);
  std::vector<float> ReadFloatArray(int length);
  std::vector<bool> ReadBoolArray(int length);

  std::vector<std::vector<int32_t>> ReadInt32Array2(int length);
  std::vector<std::vector<int64_t>> ReadInt64Array2(int length);
  std::vector<std::vector<bool>> ReadBoolArray2(int length);

  std::vector<std::string> ReadStringArray(int length);
  std::vector<std::vector<std::string>> ReadStringArray2(int length);

  template <class T>
  T ReadEnum() {
    return static_cast<T>(ReadInt32());
  }

  // A signed 32-bit size s, then s bytes read by the handler through a sub-reader bounded
  // at the structure's end. The position is left at that end whatever the handler read.
  template <class T>
  T ReadStruct(const DeserializeHandler<T>& handler) {
    const int64_t end = BeginStruct();
    T ins{};
    DataReader sub(*this, end);
    handler(ins, sub);
    state_->position = end;
    return ins;
  }

 private:
  struct State {
    std::span<const uint8_t> bytes;
    int64_t position = 0;
  };

  bool IsDataEnough(int64_t size) const;
  // Throws DataReaderError "Out of struct bound pos:{0}/{1} need size:{2}" without moving.
  void ConsumeData(int64_t size) const;
  // Refuses a negative count, and a count that the remaining bytes cannot hold at
  // minBytesEach per element, before anything is allocated.
  void CheckCount(int64_t count, int64_t minBytesEach) const;
  const uint8_t* Take(int64_t size);
  std::string ReadUtf8(int32_t byteCount);
  int64_t BeginStruct();

  template <class T>
  T ReadValue();
  template <class T>
  std::vector<T> ReadArray(int length);

  std::shared_ptr<State> state_;
  int64_t boundPos_;
};

}  // namespace Kel
