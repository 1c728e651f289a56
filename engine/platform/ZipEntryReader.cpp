/*
 * Checks an entry's directory record, then reads its bytes through libzip into a local buffer.
 * Read starts with CheckClaimedSize, whose result bounds the loop, and hands the buffer over only
 * once every claimed byte has arrived.
 */
#include "engine/platform/ZipEntryReader.h"

#include <zip.h>

#include <algorithm>

namespace eng {

bool ZipEntryReader::CheckClaimedSize(zip* archive, uint64_t index, uint64_t archiveBytes, uint64_t& size,
                                      std::string& error) {
  zip_stat_t stat;
  zip_stat_init(&stat);
  const zip_uint64_t needed = ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_COMP_METHOD;
  // libzip marks in stat.valid which fields it filled in; the checks below need all three.
  if (zip_stat_index(archive, index, 0, &stat) != 0 || (stat.valid & needed) != needed) {
    error = "cannot read the entry's sizes";
    return false;
  }
  if (stat.comp_size > archiveBytes) {
    error = "the entry claims " + std::to_string(stat.comp_size) + " stored bytes in an archive of " +
            std::to_string(archiveBytes);
    return false;
  }
  // comp_size is already held to the archive's size, which keeps this product small. A deflated
  // entry of 100 stored bytes may claim up to 103200, a stored one only 100.
  const uint64_t most = stat.comp_method == ZIP_CM_STORE ? stat.comp_size : stat.comp_size * kMaxExpansion;
  if (stat.size > most || stat.size > kMaxEntryBytes) {
    error = "the entry claims " + std::to_string(stat.size) + " bytes, more than its " +
            std::to_string(stat.comp_size) + " stored bytes can hold";
    return false;
  }
  size = stat.size;
  return true;
}

bool ZipEntryReader::Read(zip* archive, uint64_t index, uint64_t archiveBytes, std::vector<uint8_t>& out,
                          std::string& error) {
  uint64_t size = 0;
  if (!CheckClaimedSize(archive, index, archiveBytes, size, error)) return false;
  zip_file_t* file = zip_fopen_index(archive, index, 0);
  if (!file) {
    error = zip_strerror(archive);
    return false;
  }
  std::vector<uint8_t> bytes;
  bytes.reserve(static_cast<size_t>(std::min(size, kBlockBytes)));
  bool ok = true;
  while (bytes.size() < size) {
    const size_t done = bytes.size();
    const size_t block = static_cast<size_t>(std::min<uint64_t>(kBlockBytes, size - done));
    bytes.resize(done + block);
    const zip_int64_t got = zip_fread(file, bytes.data() + done, block);
    // Zero means the data ended before the claimed size, which counts as damage just like a
    // negative result.
    if (got <= 0) {
      bytes.resize(done);
      ok = false;
      break;
    }
    // A read may return less than the block; the unused tail is cut so the next pass continues
    // right after the real bytes.
    bytes.resize(done + static_cast<size_t>(got));
  }
  // The message belongs to the open file, so it is taken before zip_fclose.
  if (!ok) error = std::string("the entry is damaged: ") + zip_file_strerror(file);
  zip_fclose(file);
  if (!ok) return false;
  out = std::move(bytes);
  return true;
}

}  // namespace eng
