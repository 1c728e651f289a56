/*
 * Fetches bundle bytes and turns them into a checked, read-only entry table. ReadSource gets the
 * bytes from a plain file or a package, and Parse verifies the header, the checksum and each table
 * row before it returns a file. The entries point into the byte buffer the BundleFile owns, so
 * their data lives only as long as that object.
 */
#include "engine/content/BundleFile.h"

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/platform/PackageFile.h"

namespace eng {
namespace {

constexpr size_t kHeaderSize = 16;  // magic, version, crc, count

// A cursor over little-endian fields. Each read checks the remaining length first and leaves the
// position alone when it fails. The vector must outlive the reader, and the start position must
// not lie beyond its end.
class Reader {
 public:
  Reader(const std::vector<uint8_t>& bytes, size_t pos) : bytes_(bytes), pos_(pos) {}
  bool U8(uint8_t& v) {
    if (!Has(1)) return false;
    v = bytes_[pos_++];
    return true;
  }
  bool U32(uint32_t& v) {
    if (!Has(4)) return false;
    v = 0;
    for (int i = 0; i < 4; ++i) v |= uint32_t(bytes_[pos_ + i]) << (8 * i);
    pos_ += 4;
    return true;
  }
  bool U64(uint64_t& v) {
    if (!Has(8)) return false;
    v = 0;
    for (int i = 0; i < 8; ++i) v |= uint64_t(bytes_[pos_ + i]) << (8 * i);
    pos_ += 8;
    return true;
  }
  bool Text(uint32_t length, std::string& out) {
    if (!Has(length)) return false;
    out.assign(reinterpret_cast<const char*>(bytes_.data() + pos_), length);
    pos_ += length;
    return true;
  }

 private:
  // Subtracts instead of testing pos_ + n, which could wrap for a huge length. The subtraction
  // cannot go below zero because pos_ never passes the end.
  bool Has(size_t n) const { return n <= bytes_.size() - pos_; }
  const std::vector<uint8_t>& bytes_;
  size_t pos_;
};

// The lookup table of the reflected CRC-32 polynomial, one entry per byte value. It is computed
// once, and the language makes initialising a local static thread-safe, so workers may parse at
// the same time.
const std::array<uint32_t, 256>& CrcTable() {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t i = 0; i < 256; ++i) {
      uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  return table;
}

// Reads from `offset` to the end of the file. An offset equal to the size succeeds with empty
// output, and a short read counts as a failure. The filesystem calls use error codes so that they
// do not throw.
bool ReadPlainFile(const std::string& path, uint64_t offset, std::vector<uint8_t>& out, std::string& error) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    error = "no file " + path;
    return false;
  }
  const uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec) {
    error = "cannot read the size of " + path;
    return false;
  }
  if (offset > size) {
    error = path + " is shorter than its offset " + std::to_string(offset);
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot open " + path;
    return false;
  }
  in.seekg(static_cast<std::streamoff>(offset));
  out.resize(static_cast<size_t>(size - offset));
  in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(out.size()));
  if (static_cast<size_t>(in.gcount()) != out.size()) {
    error = "could not read " + path;
    return false;
  }
  return true;
}

}  // namespace

// The standard CRC-32, with an all-ones start value and a final inversion; the ASCII text
// "123456789" gives 0xCBF43926. AssetBundleWriter uses this same function, so a change here makes
// existing bundles fail their check.
uint32_t BundleFile::Crc32(const uint8_t* data, size_t size) {
  const auto& table = CrcTable();
  uint32_t c = 0xFFFFFFFFu;
  for (size_t i = 0; i < size; ++i) c = table[(c ^ data[i]) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

bool BundleFile::ReadSource(const std::string& path, uint64_t offset, PackageFile* package, std::vector<uint8_t>& out,
                            std::string& error) {
  std::string address = path;
  if (address.starts_with("jar:")) address.erase(0, 4);
  if (address.starts_with("file://")) address.erase(0, 7);
  if (address.find("!/") == std::string::npos) return ReadPlainFile(address, offset, out, error);
  if (!package) {
    error = "no package reader for " + address;
    return false;
  }
  // The package entry is read whole and the first `offset` bytes are dropped afterwards, so peak
  // memory holds both copies when the offset is not zero.
  std::vector<uint8_t> whole;
  if (!package->Read(address, whole)) {
    error = "cannot read " + address + " from the package";
    return false;
  }
  if (offset > whole.size()) {
    error = address + " is shorter than its offset " + std::to_string(offset);
    return false;
  }
  if (offset == 0) {
    out = std::move(whole);
  } else {
    out.assign(whole.begin() + static_cast<std::ptrdiff_t>(offset), whole.end());
  }
  return true;
}

std::shared_ptr<const BundleFile> BundleFile::Parse(std::vector<uint8_t> bytes, uint32_t expectedCrc,
                                                    std::string& error) {
  if (bytes.size() < kHeaderSize || std::memcmp(bytes.data(), kMagic, 4) != 0) {
    error = "not an asset bundle";
    return nullptr;
  }
  auto file = std::make_shared<BundleFile>();
  Reader header(bytes, 4);
  uint32_t version = 0, crc = 0, count = 0;
  // These reads cannot fail, since the size check above guarantees all 16 header bytes.
  header.U32(version);
  header.U32(crc);
  header.U32(count);
  if (version != kFormatVersion) {
    error = "unsupported bundle format version " + std::to_string(version);
    return nullptr;
  }
  const uint32_t actual = Crc32(bytes.data() + 12, bytes.size() - 12);
  if (actual != crc) {
    error = "bundle is damaged (checksum mismatch)";
    return nullptr;
  }
  // By now the stored checksum is known to match the bytes, so comparing the stored value is
  // enough. Zero means the caller expects no particular checksum.
  if (expectedCrc != 0 && expectedCrc != crc) {
    error = "bundle checksum " + std::to_string(crc) + " is not the expected " + std::to_string(expectedCrc);
    return nullptr;
  }
  // Each entry needs at least 25 bytes of table, which bounds a hostile count.
  if (count > (bytes.size() - kHeaderSize) / 25) {
    error = "bundle entry table is truncated";
    return nullptr;
  }
  Reader table(bytes, kHeaderSize);
  struct Span {
    uint64_t offset, size;
  };
  // Offsets are kept aside while the table is read; the data pointers are set only once the file
  // owns the bytes.
  std::vector<Span> spans;
  // The count check above bounds this reservation: a 116-byte file can claim at most (116-16)/25 =
  // 4 entries.
  file->entries_.reserve(count);
  for (uint32_t i = 0; i < count; ++i) {
    BundleEntry entry;
    uint32_t pathLength = 0, metaLength = 0;
    uint8_t kind = 0;
    Span span{};
    // The fields come in the order AssetBundleWriter::Finish writes them, and the chain stops at
    // the first one that runs past the end.
    if (!table.U32(pathLength) || !table.Text(pathLength, entry.path) || !table.U8(kind) ||
        !table.U32(metaLength) || !table.Text(metaLength, entry.meta) || !table.U64(span.offset) ||
        !table.U64(span.size)) {
      error = "bundle entry table is truncated";
      return nullptr;
    }
    if (!IsKnownAssetKind(kind)) {
      error = "entry " + entry.path + " has an unknown kind " + std::to_string(kind);
      return nullptr;
    }
    // The size is compared with what is left after the offset, because offset + size could wrap in
    // 64 bits. An empty entry may start exactly at the end of the bundle.
    if (span.offset > bytes.size() || span.size > bytes.size() - span.offset) {
      error = "entry " + entry.path + " lies outside the bundle";
      return nullptr;
    }
    entry.kind = static_cast<AssetKind>(kind);
    file->entries_.push_back(std::move(entry));
    spans.push_back(span);
  }
  file->crc_ = crc;
  file->bytes_ = std::move(bytes);
  for (size_t i = 0; i < spans.size(); ++i) {
    file->entries_[i].data = file->bytes_.data() + spans[i].offset;
    file->entries_[i].size = static_cast<size_t>(spans[i].size);
  }
  return file;
}

}  // namespace eng
