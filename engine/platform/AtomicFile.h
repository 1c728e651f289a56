#pragma once
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace eng {

// Whole-file replacement that a crash or a power cut cannot tear: the bytes go to a
// temporary sibling, which is flushed to disk, renamed over the target, and then the
// folder is flushed so the rename itself is durable. Either the old or the new file
// survives. Safe from any thread; two writers of one target race only on who is last.
class AtomicFile {
 public:
  static bool Write(const std::filesystem::path& path, std::span<const uint8_t> bytes, std::string* error = nullptr);
  static bool Write(const std::filesystem::path& path, std::string_view text, std::string* error = nullptr);

  // For writers that stream into their own temporary file: flushes `temporary`, renames it
  // over `path`, flushes the folder. The temporary is removed when this fails.
  static bool Commit(const std::filesystem::path& temporary, const std::filesystem::path& path,
                     std::string* error = nullptr);

  // "<path>.tmp<n>", unique within the process; ClearStale recognises the form.
  static std::filesystem::path TemporaryFor(const std::filesystem::path& path);

  static bool SyncFile(const std::filesystem::path& path);
  static bool SyncFolder(const std::filesystem::path& folder);

  // Removes what interrupted writes leave behind anywhere under `folder`: "*.tmp",
  // "*.tmp<n>", the save files' "*.tmp-<pid>-<n>", "*.unzipping" and "*.copying".
  // Resumable downloads ("*.download") stay.
  // Answers how many files went. Call it at start, before anything writes.
  static int ClearStale(const std::filesystem::path& folder);
  // The same for the temporaries of one file only ("<name>.tmp…" beside it), for a reader
  // that opens its file while other writers may be busy in the same folder.
  static int ClearStaleOf(const std::filesystem::path& path);
  static bool IsStaleTemporaryName(std::string_view fileName);
};

}  // namespace eng
