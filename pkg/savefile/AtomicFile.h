#pragma once
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace pkg::savefile {

// Whole-file writes that a crash or a kill at any moment cannot tear: the bytes go to a
// temporary sibling, are flushed to the disk, and the sibling is renamed over the target;
// then the folder is flushed, so the rename itself survives a power cut.
class AtomicFile {
 public:
  // False with the reason in *error (when given); the old file is then untouched.
  static bool Write(const std::filesystem::path& target, std::span<const uint8_t> bytes, std::string* error = nullptr);
  static bool Write(const std::filesystem::path& target, const std::string& text, std::string* error = nullptr);
  // Temporary siblings that interrupted writes of target left behind, removed; their count.
  static int RemoveLeftovers(const std::filesystem::path& target);
  // "<file name>.tmp-": what the temporary siblings of a file begin with.
  static std::string TemporaryPrefix(const std::filesystem::path& target);
};

}  // namespace pkg::savefile
