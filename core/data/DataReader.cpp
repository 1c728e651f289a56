/*
 * Decodes the binary table format from a byte buffer, checking each read against a bound before
 * touching the bytes. Scalar reads go through ReadValue to Take, which checks the size and then
 * moves the position; arrays and strings check their count first and then use the same path. The
 * position sits in a State shared by a reader and its sub-readers, while the bound belongs to each
 * reader, so a read through a sub-reader also moves its parent. Nothing here rewinds, so callers
 * must read the fields in the order they were written.
 */
#include "core/data/DataReader.h"

#include <algorithm>
#include <cstring>

namespace Kel {

namespace {

// Decodes as the format's writer meant it: valid UTF-8 is kept byte for byte, and every
// ill-formed sequence becomes U+FFFD, so later text handling never sees broken UTF-8.
std::string SanitizeUtf8(const uint8_t* p, size_t n) {
  std::string out;
  out.reserve(n);
  size_t i = 0;
  while (i < n) {
    uint8_t c = p[i];
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
      ++i;
      continue;
    }
    // A len of 0 marks a byte that cannot start a sequence: a stray continuation byte, C0, C1, or
    // F5 and above.
    size_t len = 0;
    // The allowed range of the second byte. The exceptions below refuse overlong forms (E0, F0),
    // surrogates (ED) and code points above U+10FFFF (F4).
    uint8_t lo = 0x80, hi = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
      len = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
      len = 3;
      if (c == 0xE0) lo = 0xA0;
      if (c == 0xED) hi = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      len = 4;
      if (c == 0xF0) lo = 0x90;
      if (c == 0xF4) hi = 0x8F;
    }
    // Counts the bytes that form a valid prefix, so a broken sequence is replaced as one unit: E2
    // 82 41 stops at good = 2, gives one U+FFFD for the first two bytes, and 41 is then read
    // afresh as "A".
    size_t good = 0;
    if (len) {
      good = 1;
      while (good < len && i + good < n) {
        uint8_t d = p[i + good];
        if (d < (good == 1 ? lo : 0x80) || d > (good == 1 ? hi : 0xBF)) break;
        ++good;
      }
    }
    if (len && good == len) {
      out.append(reinterpret_cast<const char*>(p + i), len);
      i += len;
    } else {
      out.append("\xEF\xBF\xBD");
      // At least one byte is skipped, since good is 0 for an invalid lead byte and the loop would
      // otherwise never end.
      i += std::max<size_t>(good, 1);
    }
  }
  return out;
}

}  // namespace

DataReader::DataReader(std::span<const uint8_t> stream)
    : state_(std::make_shared<State>(State{stream, 0})), boundPos_(static_cast<int64_t>(stream.size())) {}

DataReader::DataReader(std::span<const uint8_t> stream, int64_t boundpos)
    : state_(std::make_shared<State>(State{stream, 0})),
      boundPos_(std::clamp<int64_t>(boundpos, 0, static_cast<int64_t>(stream.size()))) {}

// The shared position must not be past reader's bound, because clamp needs its low limit to be no
// greater than its high one. A boundpos behind the position gives a sub-reader with nothing left
// to read.
DataReader::DataReader(const DataReader& reader, int64_t boundpos)
    : state_(reader.state_), boundPos_(std::clamp<int64_t>(boundpos, reader.position(), reader.boundPos_)) {}

bool DataReader::IsDataEnough(int64_t size) const {
  // A negative size counts as not enough, so Take can never move the position backwards.
  return size >= 0 && state_->position + size <= boundPos_;
}

void DataReader::ConsumeData(int64_t size) const {
  if (IsDataEnough(size)) return;
  throw DataReaderError("Out of struct bound pos:" + std::to_string(state_->position) + "/" +
                        std::to_string(boundPos_) + " need size:" + std::to_string(size));
}

void DataReader::CheckCount(int64_t count, int64_t minBytesEach) const {
  if (count < 0) throw DataReaderError("Negative count:" + std::to_string(count));
  // count fits in 32 bits and minBytesEach is at most 8, so the product cannot overflow.
  ConsumeData(count * minBytesEach);
}

// The returned pointer looks into the caller's buffer and covers exactly size bytes. The check
// comes first, so a failed read leaves the position where it was.
const uint8_t* DataReader::Take(int64_t size) {
  ConsumeData(size);
  const uint8_t* p = state_->bytes.data() + state_->position;
  state_->position += size;
  return p;
}

template <class T>
T DataReader::ReadValue() {
  const uint8_t* p = Take(sizeof(T));
  if constexpr (std::is_same_v<T, bool>) {
    // Any non-zero byte is true, not just 1.
    return *p != 0;
  } else {
    // Little-endian on the wire, and on every machine we build for; assemble by bytes anyway.
    using U = std::conditional_t<sizeof(T) == 8, uint64_t, uint32_t>;
    // Assembled in an unsigned type so that shifting a high byte cannot touch a sign bit: 01 02 00
    // 00 gives 1 + (2 << 8) = 513.
    U raw = 0;
    for (size_t i = 0; i < sizeof(T); ++i) raw |= static_cast<U>(p[i]) << (8 * i);
    T value;
    // Copies the bit pattern, which turns the raw bits into a float or a signed value without
    // converting the number.
    std::memcpy(&value, &raw, sizeof value);
    return value;
  }
}

template <class T>
std::vector<T> DataReader::ReadArray(int length) {
  // Must come before reserve: a negative length would turn into a huge size_t, and a corrupt large
  // one would ask for memory the data could never fill.
  CheckCount(length, sizeof(T));
  std::vector<T> values;
  values.reserve(static_cast<size_t>(length));
  for (int i = 0; i < length; ++i) values.push_back(ReadValue<T>());
  return values;
}

// The magic is itself a length-prefixed string, so a buffer too short to hold it throws instead of
// answering false.
bool DataReader::ReadHeader() {
  if (ReadString() != "ZEP") return false;
  return ReadInt32() == kCombineFileVersion;
}

// A stored tag of -1 looks the same to the caller as the end of the data.
int32_t DataReader::ReadTag() {
  if (!IsDataEnough(kInt32Size)) return -1;
  return ReadInt32();
}

int32_t DataReader::ReadInt32() { return ReadValue<int32_t>(); }
int64_t DataReader::ReadInt64() { return ReadValue<int64_t>(); }
uint32_t DataReader::ReadUInt32() { return ReadValue<uint32_t>(); }
uint64_t DataReader::ReadUInt64() { return ReadValue<uint64_t>(); }
float DataReader::ReadFloat() { return ReadValue<float>(); }
bool DataReader::ReadBool() { return ReadValue<bool>(); }

// A count of 0 gives an empty string. The result can be longer than byteCount, since one bad byte
// becomes the three bytes of U+FFFD.
std::string DataReader::ReadUtf8(int32_t byteCount) {
  CheckCount(byteCount, 1);
  const uint8_t* p = Take(byteCount);
  return SanitizeUtf8(p, static_cast<size_t>(byteCount));
}

std::string DataReader::ReadString() { return ReadUtf8(ReadInt32()); }

std::vector<int32_t> DataReader::ReadInt32Array(int length) { return ReadArray<int32_t>(length); }
std::vector<int64_t> DataReader::ReadInt64Array(int length) { return ReadArray<int64_t>(length); }
std::vector<uint32_t> DataReader::ReadUInt32Array(int length) { return ReadArray<uint32_t>(length); }
std::vector<uint64_t> DataReader::ReadUInt64Array(int length) { return ReadArray<uint64_t>(length); }
std::vector<float> DataReader::ReadFloatArray(int length) { return ReadArray<float>(length); }

// Each element takes a whole byte in the data, though vector<bool> packs them in memory.
std::vector<bool> DataReader::ReadBoolArray(int length) {
  CheckCount(length, kBoolSize);
  std::vector<bool> values(static_cast<size_t>(length));
  for (int i = 0; i < length; ++i) values[i] = ReadBool();
  return values;
}

// Each inner array needs at least its 4-byte count, which bounds the outer length.
std::vector<std::vector<int32_t>> DataReader::ReadInt32Array2(int length) {
  CheckCount(length, kInt32Size);
  std::vector<std::vector<int32_t>> values;
  values.reserve(static_cast<size_t>(length));
  // Each inner count sits directly before its own elements, so it is read just ahead of them, and
  // the inner call checks it again against what is left.
  for (int i = 0; i < length; ++i) values.push_back(ReadInt32Array(ReadInt32()));
  return values;
}

std::vector<std::vector<int64_t>> DataReader::ReadInt64Array2(int length) {
  CheckCount(length, kInt32Size);
  std::vector<std::vector<int64_t>> values;
  values.reserve(static_cast<size_t>(length));
  for (int i = 0; i < length; ++i) values.push_back(ReadInt64Array(ReadInt32()));
  return values;
}

std::vector<std::vector<bool>> DataReader::ReadBoolArray2(int length) {
  CheckCount(length, kInt32Size);
  std::vector<std::vector<bool>> values;
  values.reserve(static_cast<size_t>(length));
  for (int i = 0; i < length; ++i) values.push_back(ReadBoolArray(ReadInt32()));
  return values;
}

std::vector<std::string> DataReader::ReadStringArray(int length) {
  CheckCount(length, kInt32Size);
  std::vector<std::string> values;
  values.reserve(static_cast<size_t>(length));
  for (int i = 0; i < length; ++i) values.push_back(ReadString());
  return values;
}

std::vector<std::vector<std::string>> DataReader::ReadStringArray2(int length) {
  CheckCount(length, kInt32Size);
  std::vector<std::vector<std::string>> values;
  values.reserve(static_cast<size_t>(length));
  for (int i = 0; i < length; ++i) values.push_back(ReadStringArray(ReadInt32()));
  return values;
}

// The end is measured from after the size field: a size of 6 stored at position 10 leaves the
// position at 14 and gives 20. ReadStruct jumps there afterwards, which skips fields the handler
// did not read.
int64_t DataReader::BeginStruct() {
  const int32_t size = ReadInt32();
  CheckCount(size, 1);
  return state_->position + size;
}

}  // namespace Kel
