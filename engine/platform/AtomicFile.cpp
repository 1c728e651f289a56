/*
 * Replaces whole files by way of a flushed temporary and a rename, and clears temporaries left by
 * interrupted writes. Write fills its own temporary while Commit takes one the caller has filled;
 * both finish in RenameOver. The flush has to come before the rename, or a crash could leave the
 * target's name on incomplete data. Both clearing methods judge names by IsStaleTemporaryName, so
 * a new form of temporary name must be added there to be cleared.
 */
#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

#include "engine/console/Console.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

// The constant false lets a failing caller store its text and return in one statement.
bool SetError(std::string* error, std::string text) {
  if (error) *error = std::move(text);
  return false;
}

// Call this before any other library call can overwrite errno.
std::string Errno() { return std::strerror(errno); }

bool SyncDescriptor(const fs::path& path, int flags) {
  const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
  if (fd < 0) return false;
  int rc;
  // A signal can interrupt fsync, which is no failure of the disk, so it is tried again.
  do rc = ::fsync(fd);
  while (rc != 0 && errno == EINTR);
  ::close(fd);
  return rc == 0;
}

bool WriteAll(int fd, const uint8_t* data, size_t size) {
  while (size > 0) {
    // write may take less than it is offered: if 60 of 100 bytes go, the next round offers the
    // remaining 40.
    const ssize_t n = ::write(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

fs::path FolderOf(const fs::path& path) {
  fs::path folder = path.parent_path();
  // A bare file name has no parent, and an empty path cannot be opened for the folder flush.
  return folder.empty() ? fs::path(".") : folder;
}

// Renames the flushed temporary over path; on failure the temporary goes.
bool RenameOver(const fs::path& temporary, const fs::path& path, std::string* error) {
  std::error_code ec;
  // The rename replaces an existing target in one step, but needs both paths on the same file
  // system.
  fs::rename(temporary, path, ec);
  if (ec) {
    ::unlink(temporary.c_str());
    return SetError(error, "cannot replace " + path.string() + ": " + ec.message());
  }
  // The new file is whole on disk; a folder that cannot be flushed only risks the rename.
  if (!AtomicFile::SyncFolder(FolderOf(path)))
    Console::Warning("AtomicFile: cannot flush the folder of " + path.string());
  return true;
}

}  // namespace

fs::path AtomicFile::TemporaryFor(const fs::path& path) {
  // Atomic so that concurrent writers get different names; if the first call is for a.json, it
  // yields a.json.tmp1.
  static std::atomic<uint64_t> counter{0};
  fs::path temporary = path;
  temporary += ".tmp" + std::to_string(++counter);
  return temporary;
}

bool AtomicFile::SyncFile(const fs::path& path) { return SyncDescriptor(path, O_RDONLY); }

bool AtomicFile::SyncFolder(const fs::path& folder) { return SyncDescriptor(folder, O_RDONLY | O_DIRECTORY); }

bool AtomicFile::Write(const fs::path& path, std::span<const uint8_t> bytes, std::string* error) {
  const fs::path temporary = TemporaryFor(path);
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return SetError(error, "cannot create " + temporary.string() + ": " + Errno());
  bool ok = WriteAll(fd, bytes.data(), bytes.size());
  // Kept now because the close and unlink below may change errno.
  std::string why = ok ? "" : Errno();
  if (ok && ::fsync(fd) != 0) {
    ok = false;
    why = Errno();
  }
  // close runs even after a failure, so the descriptor is not leaked. Its own error counts only if
  // nothing failed before, which keeps the first reason.
  if (::close(fd) != 0 && ok) {
    ok = false;
    why = Errno();
  }
  if (!ok) {
    ::unlink(temporary.c_str());
    return SetError(error, "cannot write " + temporary.string() + ": " + why);
  }
  return RenameOver(temporary, path, error);
}

bool AtomicFile::Write(const fs::path& path, std::string_view text, std::string* error) {
  return Write(path, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()), error);
}

bool AtomicFile::Commit(const fs::path& temporary, const fs::path& path, std::string* error) {
  if (!SyncFile(temporary)) {
    const std::string why = Errno();
    ::unlink(temporary.c_str());
    return SetError(error, "cannot flush " + temporary.string() + ": " + why);
  }
  return RenameOver(temporary, path, error);
}

bool AtomicFile::IsStaleTemporaryName(std::string_view name) {
  for (std::string_view suffix : {".unzipping", ".copying"})
    if (name.size() > suffix.size() && name.ends_with(suffix)) return true;
  // ".tmp" then digits (or nothing), or the save files' ".tmp-<pid>-<n>".
  auto digits = [](std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
  };
  // The last ".tmp" decides, so a.tmp.tmp2 is judged by its "2". A name that starts with its only
  // ".tmp" is not taken as a temporary.
  const size_t at = name.rfind(".tmp");
  if (at == std::string_view::npos || at == 0) return false;
  std::string_view rest = name.substr(at + 4);
  if (rest.empty() || digits(rest)) return true;
  if (rest.front() != '-') return false;
  rest.remove_prefix(1);
  const size_t dash = rest.find('-');
  // For save.tmp-12-3 the parts are "12" and "3", and it matches; save.tmp-12 has no second dash
  // and does not.
  return dash != std::string_view::npos && digits(rest.substr(0, dash)) && digits(rest.substr(dash + 1));
}

int AtomicFile::ClearStale(const fs::path& folder) {
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return 0;
  int removed = 0;
  // Links are not followed: only the folder's own files are ours to clear.
  fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec);
  for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    // is_regular_file looks through links, so the separate link test is what spares a link to a
    // file.
    if (!it->is_regular_file(ec) || it->is_symlink(ec)) continue;
    if (!IsStaleTemporaryName(it->path().filename().string())) continue;
    // Kept apart from ec, which ends the loop, so one file that cannot be removed does not stop
    // the clearing.
    std::error_code removeError;
    if (fs::remove(it->path(), removeError)) ++removed;
    else Console::Warning("AtomicFile: cannot remove the leftover " + it->path().string());
  }
  return removed;
}

int AtomicFile::ClearStaleOf(const fs::path& path) {
  const std::string prefix = path.filename().string() + ".tmp";
  int removed = 0;
  std::error_code ec;
  for (auto it = fs::directory_iterator(FolderOf(path), ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // The prefix alone would also take save.tmpl for a temporary of save; the name test refuses
    // it.
    if (!name.starts_with(prefix) || !IsStaleTemporaryName(name) || !it->is_regular_file(ec)) continue;
    std::error_code removeError;
    if (fs::remove(it->path(), removeError)) ++removed;
  }
  return removed;
}

}  // namespace eng
