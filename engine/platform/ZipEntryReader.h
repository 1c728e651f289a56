#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct zip;

namespace eng {

// Reads one entry of an open zip archive whole, trusting none of the sizes its directory
// claims: the claimed size must fit the archive (a stored entry is as long as its bytes;
// deflate grows data at most about a thousand times) and a fixed limit, and the bytes are
// read in bounded blocks, so memory follows what really arrives.
class ZipEntryReader {
 public:
  static constexpr uint64_t kMaxEntryBytes = uint64_t(1) << 30;
  static constexpr uint64_t kBlockBytes = 1 << 16;
  // Deflate's own limit is 1032:1; other methods get no more.
  static constexpr uint64_t kMaxExpansion = 1032;

  // `archiveBytes` is the size of the whole archive. False, with the reason, when the entry
  // cannot be read whole or claims more than it can hold.
  static bool Read(zip* archive, uint64_t index, uint64_t archiveBytes, std::vector<uint8_t>& out,
                   std::string& error);
  // Only the size checks, for callers that stream the entry themselves.
  static bool CheckClaimedSize(zip* archive, uint64_t index, uint64_t archiveBytes, uint64_t& size,
                               std::string& error);
};

}  // namespace eng
