#pragma once
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

struct zip;

namespace eng {

// Reads whole files out of the installed package, a zip archive whose entries are
// "assets/...". Addresses are either "<package>!/entry" (entry names the zip entry, for
// example "assets/Settings/config.db"), a path relative to the package's assets folder
// ("Settings/config.db"), or an absolute filesystem path, read as a plain file.
//
// The archive is opened on first use and kept open; changing the path closes it. Every
// call takes the lock, so workers copying files out of the package may share one reader.
class PackageFile {
 public:
  PackageFile() = default;
  explicit PackageFile(std::string packagePath);
  ~PackageFile();
  PackageFile(const PackageFile&) = delete;
  PackageFile& operator=(const PackageFile&) = delete;

  void SetPath(std::string packagePath);
  std::string path() const;

  // False (with a console error naming the address) when the package or the entry is missing.
  bool Read(const std::string& address, std::vector<uint8_t>& out);
  // Quiet queries: no console line for a missing package or entry.
  bool FileExists(const std::string& address);
  bool DirectoryExists(const std::string& address);

 private:
  struct ZipCloser {
    void operator()(zip* archive) const;
  };
  struct Location {
    bool inPackage = false;
    std::string name;  // zip entry, or filesystem path when not in the package
  };

  // Splits an address; nullopt when it names another archive than ours.
  std::optional<Location> Locate(const std::string& address) const;
  // Opens the archive when needed. Caller holds the lock.
  bool EnsureOpen(bool logFailure);
  std::optional<uint64_t> EntryIndex(const std::string& name) const;

  mutable std::mutex mutex_;
  std::string path_;
  std::unique_ptr<zip, ZipCloser> archive_;
  uint64_t archiveBytes_ = 0;
  std::unordered_set<std::string> directories_;  // "assets", "assets/Settings", ... without '/'
  bool openFailureLogged_ = false;
};

}  // namespace eng
