/*
 * Replaces a file by writing a uniquely named sibling, syncing it and renaming it over the target.
 * The sibling shares the target's folder because a rename cannot cross file systems. Failures
 * before the rename remove the sibling; one left by a killed process is found later by its name
 * prefix, which Write and RemoveLeftovers both take from TemporaryPrefix.
 */
#include "pkg/savefile/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

namespace pkg::savefile {
namespace fs = std::filesystem;

namespace {

// Reads errno, so call it right after the failing call, before another one can overwrite it.
std::string Reason(const char* what, const fs::path& path) {
  return std::string(what) + " " + path.string() + ": " + std::strerror(errno);
}

// write may accept fewer bytes than asked: if 4096 of 10000 go out, the loop advances data and
// asks for the other 5904. A signal before any byte is written gives EINTR, which is simply
// retried.
bool WriteAll(int fd, const uint8_t* data, size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

// The rename is only durable once the folder's own entry list is on the disk.
void FlushFolder(const fs::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

std::string AtomicFile::TemporaryPrefix(const fs::path& target) { return target.filename().string() + ".tmp-"; }

bool AtomicFile::Write(const fs::path& target, std::span<const uint8_t> bytes, std::string* error) {
  auto fail = [&](std::string reason) {
    if (error) *error = std::move(reason);
    return false;
  };
  if (target.filename().empty()) return fail("no file name in " + target.string());
  std::error_code ec;
  // The error code is not checked here: if the folder is still missing, the open below fails and
  // reports why.
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
  static std::atomic<uint64_t> counter{0};
  fs::path temporary = target;
  // The process id keeps two processes apart and the counter two writes within one, for example
  // "a.json.tmp-812-1" and then "a.json.tmp-812-2".
  temporary.replace_filename(TemporaryPrefix(target) + std::to_string(::getpid()) + "-" + std::to_string(++counter));

  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return fail(Reason("cannot create", temporary));
  const bool written = WriteAll(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
  // Built before close and unlink, which may change errno.
  const std::string writeReason = written ? std::string() : Reason("cannot write", temporary);
  const bool closed = ::close(fd) == 0;
  if (!written || !closed) {
    ::unlink(temporary.c_str());
    return fail(written ? Reason("cannot close", temporary) : writeReason);
  }
  if (::rename(temporary.c_str(), target.c_str()) != 0) {
    const std::string reason = Reason("cannot rename over", target);
    ::unlink(temporary.c_str());
    return fail(reason);
  }
  FlushFolder(target.parent_path());
  return true;
}

bool AtomicFile::Write(const fs::path& target, const std::string& text, std::string* error) {
  return Write(target, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()), error);
}

// Matches by prefix whatever the process id, so call it when no write of this target is under way,
// or that write loses its sibling. A folder that cannot be listed gives 0.
int AtomicFile::RemoveLeftovers(const fs::path& target) {
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  const std::string prefix = TemporaryPrefix(target);
  int removed = 0;
  std::error_code ec;
  for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.size() > prefix.size() && name.compare(0, prefix.size(), prefix) == 0 && it->is_regular_file()) {
      std::error_code removeError;
      if (fs::remove(it->path(), removeError)) ++removed;
    }
  }
  return removed;
}

}  // namespace pkg::savefile
