/*
 * Collects entries in memory and serialises them into the layout BundleFile::Parse reads. Finish
 * emits the header, the entry table and then the data, working out data offsets from the table
 * size before any data is written. It leaves the entries as they are, so it can be called again,
 * and WriteFile builds on it.
 */
#include "engine/content/AssetBundleWriter.h"


#include "engine/content/BundleFile.h"
#include "engine/platform/AtomicFile.h"

namespace eng {
namespace {

void PutU32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
}
void PutU64(std::vector<uint8_t>& out, uint64_t v) {
  for (int i = 0; i < 8; ++i) out.push_back(uint8_t(v >> (8 * i)));
}
void PutText(std::vector<uint8_t>& out, const std::string& text) {
  PutU32(out, static_cast<uint32_t>(text.size()));
  out.insert(out.end(), text.begin(), text.end());
}

}  // namespace

void AssetBundleWriter::Add(std::string path, AssetKind kind, std::vector<uint8_t> data, std::string meta) {
  entries_.push_back({std::move(path), kind, std::move(meta), std::move(data)});
}

void AssetBundleWriter::AddText(std::string path, AssetKind kind, std::string_view text, std::string meta) {
  Add(std::move(path), kind, std::vector<uint8_t>(text.begin(), text.end()), std::move(meta));
}

std::vector<uint8_t> AssetBundleWriter::Finish() const {
  std::vector<uint8_t> out(BundleFile::kMagic, BundleFile::kMagic + 4);
  PutU32(out, BundleFile::kFormatVersion);
  PutU32(out, 0);  // checksum, filled in last
  PutU32(out, static_cast<uint32_t>(entries_.size()));
  size_t tableSize = 0;
  // Must equal what the next loop writes per entry, or every data offset is wrong. A lone entry
  // with a 10-byte path and no meta takes 4+10+1+4+0+8+8 = 35 bytes, so its data starts at 16+35 =
  // 51.
  for (const Entry& e : entries_) tableSize += 4 + e.path.size() + 1 + 4 + e.meta.size() + 8 + 8;
  uint64_t dataOffset = out.size() + tableSize;
  for (const Entry& e : entries_) {
    PutText(out, e.path);
    out.push_back(static_cast<uint8_t>(e.kind));
    PutText(out, e.meta);
    PutU64(out, dataOffset);
    PutU64(out, e.data.size());
    dataOffset += e.data.size();
  }
  for (const Entry& e : entries_) out.insert(out.end(), e.data.begin(), e.data.end());
  // Runs once all else is in place, since it covers everything from byte 12 on: the entry count,
  // the table and the data. The checksum field itself, bytes 8 to 11, is left out.
  const uint32_t crc = BundleFile::Crc32(out.data() + 12, out.size() - 12);
  for (int i = 0; i < 4; ++i) out[8 + i] = uint8_t(crc >> (8 * i));
  return out;
}

bool AssetBundleWriter::WriteFile(const std::string& path, std::string_view prefix, std::string& error) const {
  std::vector<uint8_t> bytes(prefix.begin(), prefix.end());
  const std::vector<uint8_t> body = Finish();
  // Offsets inside the body count from its own magic, not from the start of the file, so a reader
  // has to pass the prefix length as the offset to BundleFile::ReadSource.
  bytes.insert(bytes.end(), body.begin(), body.end());
  return AtomicFile::Write(path, bytes, &error);
}

}  // namespace eng
