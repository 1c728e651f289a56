#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/BundleEntry.h"

namespace eng {

class PackageFile;

// The engine's bundle file format, all numbers little-endian:
//   "EBUN", u32 format version (1), u32 CRC-32 of every byte after this field,
//   u32 entry count, then per entry: u32 path length, path (UTF-8), u8 kind,
//   u32 meta length, meta, u64 data offset (from the start of "EBUN"), u64 data size;
//   then the data.
// A parsed file is plain data: it may be made on a worker and shared read-only.
class BundleFile {
 public:
  static constexpr char kMagic[4] = {'E', 'B', 'U', 'N'};
  static constexpr uint32_t kFormatVersion = 1;

  // Parses bundle bytes. With expectedCrc != 0 the stored checksum must match it.
  // Null, with the reason in `error`, for anything malformed.
  static std::shared_ptr<const BundleFile> Parse(std::vector<uint8_t> bytes, uint32_t expectedCrc, std::string& error);

  // Reads a file from byte `offset` on. `path` is a plain file path, a "file://" address or a
  // package address ("<package>!/assets/...", also written "jar:file://<package>!/assets/...")
  // read through `package`.
  static bool ReadSource(const std::string& path, uint64_t offset, PackageFile* package, std::vector<uint8_t>& out,
                         std::string& error);

  static uint32_t Crc32(const uint8_t* data, size_t size);

  size_t entryCount() const { return entries_.size(); }
  const BundleEntry& entry(size_t index) const { return entries_[index]; }
  const std::vector<BundleEntry>& entries() const { return entries_; }
  uint32_t crc() const { return crc_; }

 private:
  std::vector<uint8_t> bytes_;
  std::vector<BundleEntry> entries_;
  uint32_t crc_ = 0;
};

}  // namespace eng
