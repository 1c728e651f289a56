/*
 * Reads files by address, either as entries of a zip package or as plain files on disk. Locate
 * decides which of the two an address means; for the package, EnsureOpen opens the archive on
 * first use and EntryIndex finds the entry. The archive and the folder names derived from it stay
 * cached until SetPath changes the path. Methods that use this state from outside take the mutex,
 * and the private helpers count on it being held.
 */
#include "engine/platform/PackageFile.h"

#include <zip.h>

#include <filesystem>
#include <fstream>

#include "engine/console/Console.h"
#include "engine/platform/ZipEntryReader.h"

namespace eng {
namespace {

constexpr std::string_view kSeparator = "!/";
constexpr std::string_view kAssetsFolder = "assets/";

std::string ZipErrorText(int code) {
  zip_error_t error;
  zip_error_init_with_code(&error, code);
  // Copied into a string before zip_error_fini, which may free the text.
  std::string text = zip_error_strerror(&error);
  zip_error_fini(&error);
  return text;
}

bool ReadPlainFile(const std::string& path, std::vector<uint8_t>& out) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    Console::Error("PackageFile: no file " + path);
    return false;
  }
  const uintmax_t size = std::filesystem::file_size(path, ec);
  std::ifstream in(path, std::ios::binary);
  // On an error file_size returns the largest possible value, so ec must be checked before the
  // size is used for the buffer.
  std::vector<uint8_t> bytes(ec ? 0 : static_cast<size_t>(size));
  // istream::read, unlike a stream-buffer iterator, reports read errors instead of throwing.
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // A file that shrank since its size was taken gives a short count and fails here, before out is
  // touched.
  if (ec || !in.is_open() || static_cast<size_t>(in.gcount()) != bytes.size()) {
    Console::Error("PackageFile: could not read " + path);
    return false;
  }
  out = std::move(bytes);
  return true;
}

}  // namespace

// Discarding closes the archive without writing anything back.
void PackageFile::ZipCloser::operator()(zip* archive) const { zip_discard(archive); }

PackageFile::PackageFile(std::string packagePath) : path_(std::move(packagePath)) {}

PackageFile::~PackageFile() = default;

void PackageFile::SetPath(std::string packagePath) {
  std::lock_guard lock(mutex_);
  // Setting the same path again keeps the open archive, so it does not reload a package replaced
  // on disk.
  if (packagePath == path_) return;
  path_ = std::move(packagePath);
  archive_.reset();
  directories_.clear();
  // Lets a failure to open the new package be logged.
  openFailureLogged_ = false;
}

std::string PackageFile::path() const {
  std::lock_guard lock(mutex_);
  return path_;
}

// With path_ "/data/app.zip", "/data/app.zip!/assets/a.txt" and "a.txt" both mean the entry
// assets/a.txt, while "/tmp/b.txt" is a plain file. The separator is looked for first because a
// package address can itself begin with a slash.
std::optional<PackageFile::Location> PackageFile::Locate(const std::string& address) const {
  const size_t split = address.find(kSeparator);
  if (split != std::string::npos) {
    // An address naming a different package is refused rather than looked up in this one.
    if (address.compare(0, split, path_) != 0 || split != path_.size()) return std::nullopt;
    return Location{true, address.substr(split + kSeparator.size())};
  }
  if (!address.empty() && address.front() == '/') return Location{false, address};
  return Location{true, std::string(kAssetsFolder) + address};
}

// A failed open is tried again on the next call. Quiet callers pass false, which leaves the flag
// alone, so a later Read can still log the cause.
bool PackageFile::EnsureOpen(bool logFailure) {
  if (archive_) return true;
  if (path_.empty()) {
    if (logFailure && !openFailureLogged_) Console::Error("PackageFile: no package path is set");
    openFailureLogged_ = openFailureLogged_ || logFailure;
    return false;
  }
  int code = 0;
  zip* archive = zip_open(path_.c_str(), ZIP_RDONLY, &code);
  if (!archive) {
    // A package that is absent now may be installed later; only the first failure is logged.
    if (logFailure && !openFailureLogged_)
      Console::Error("PackageFile: cannot open package " + path_ + ": " + ZipErrorText(code));
    openFailureLogged_ = openFailureLogged_ || logFailure;
    return false;
  }
  archive_.reset(archive);
  openFailureLogged_ = false;
  std::error_code ec;
  archiveBytes_ = std::filesystem::file_size(path_, ec);
  if (ec) archiveBytes_ = 0;  // every entry is then refused as too large

  // Archives need not hold folder entries, so folders are derived from every entry name.
  directories_.clear();
  const zip_int64_t count = zip_get_num_entries(archive, 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    const char* name = zip_get_name(archive, static_cast<zip_uint64_t>(i), 0);
    if (!name) continue;
    std::string_view entry(name);
    // Each slash ends one folder name: assets/ui/a.png adds "assets" and "assets/ui".
    for (size_t slash = entry.find('/'); slash != std::string_view::npos; slash = entry.find('/', slash + 1))
      directories_.emplace(entry.substr(0, slash));
  }
  return true;
}

std::optional<uint64_t> PackageFile::EntryIndex(const std::string& name) const {
  // A name ending in a slash stands for a folder, not a file. The archive must already be open for
  // the lookup below.
  if (name.empty() || name.back() == '/') return std::nullopt;
  const zip_int64_t index = zip_name_locate(archive_.get(), name.c_str(), 0);
  if (index < 0) return std::nullopt;
  return static_cast<uint64_t>(index);
}

bool PackageFile::Read(const std::string& address, std::vector<uint8_t>& out) {
  std::lock_guard lock(mutex_);
  const std::optional<Location> location = Locate(address);
  if (!location) {
    Console::Error("PackageFile: " + address + " is not inside the package " + path_);
    return false;
  }
  if (!location->inPackage) return ReadPlainFile(location->name, out);
  if (!EnsureOpen(true)) {
    // EnsureOpen logs the cause once only, so this names each address that failed.
    Console::Error("PackageFile: cannot read " + address + ": the package is missing");
    return false;
  }
  const std::optional<uint64_t> index = EntryIndex(location->name);
  if (!index) {
    Console::Error("PackageFile: no entry " + location->name + " in " + path_);
    return false;
  }
  // Read into a local buffer so that a failed read leaves the caller's out as it was.
  std::vector<uint8_t> bytes;
  std::string error;
  if (!ZipEntryReader::Read(archive_.get(), *index, archiveBytes_, bytes, error)) {
    Console::Error("PackageFile: cannot read " + location->name + " in " + path_ + ": " + error);
    return false;
  }
  out = std::move(bytes);
  return true;
}

bool PackageFile::FileExists(const std::string& address) {
  std::lock_guard lock(mutex_);
  const std::optional<Location> location = Locate(address);
  if (!location) return false;
  if (!location->inPackage) {
    std::error_code ec;
    return std::filesystem::is_regular_file(location->name, ec);
  }
  // The order matters: EntryIndex needs the archive that EnsureOpen opens.
  return EnsureOpen(false) && EntryIndex(location->name).has_value();
}

bool PackageFile::DirectoryExists(const std::string& address) {
  std::lock_guard lock(mutex_);
  const std::optional<Location> location = Locate(address);
  if (!location) return false;
  if (!location->inPackage) {
    std::error_code ec;
    return std::filesystem::is_directory(location->name, ec);
  }
  if (!EnsureOpen(false)) return false;
  // The folder set holds names without a closing slash, so "assets/ui/" is trimmed to match. An
  // empty name is the package's root, which exists whenever the archive opens.
  std::string name = location->name;
  while (!name.empty() && name.back() == '/') name.pop_back();
  return name.empty() || directories_.count(name) > 0;
}

}  // namespace eng
