#include "core/paths/FileHelper.h"
#include "core/paths/SafePath.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <vector>

#include "core/log/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Platform.h"
#include "engine/time/Engine.h"

namespace fs = std::filesystem;

namespace Kel::FileHelper {
namespace {

constexpr std::string_view kPackageMark = "!/assets/";
constexpr std::string_view kJarPrefix = "jar:file://";

eng::Platform* EnginePlatform() { return eng::Engine::HasCurrent() ? &eng::Engine::Current().platform() : nullptr; }

fs::path PathOf(std::string_view text) { return fs::path(std::string(text)); }

// A sibling of the target, unique within the process, for write-then-rename.
fs::path TemporaryFor(const fs::path& target) {
  static std::atomic<uint64_t> counter{0};
  fs::path temp = target;
  temp += ".tmp" + std::to_string(++counter);
  return temp;
}

bool ReplaceByRename(const fs::path& from, const fs::path& to, std::error_code& ec) {
  fs::rename(from, to, ec);
  if (!ec) return true;
  if (ec != std::errc::cross_device_link) return false;
  // Another file system: copy beside the target first, so the swap itself stays a rename.
  const fs::path temp = TemporaryFor(to);
  ec.clear();
  fs::copy_file(from, temp, fs::copy_options::overwrite_existing, ec);
  if (!ec) fs::rename(temp, to, ec);
  if (ec) {
    std::error_code ignored;
    fs::remove(temp, ignored);
    return false;
  }
  fs::remove(from, ec);
  ec.clear();
  return true;
}

bool IsStrictlyInside(const fs::path& child, const fs::path& parent) {
  const fs::path rel = child.lexically_relative(parent);
  if (rel.empty() || rel == ".") return false;
  return *rel.begin() != "..";
}

bool IsRelativeSafe(std::string_view name) {
  // No drive letters either: a name with ':' is refused wherever it came from.
  return name.find(':') == std::string_view::npos && SafePath::IsConfinedRelative(std::string(name));
}

fs::path Resolved(const fs::path& p) {
  std::error_code ec;
  fs::path out = fs::weakly_canonical(p, ec);
  return ec ? p.lexically_normal() : out;
}

}  // namespace

bool IsAndroidStreamingAssets(std::string_view path) { return path.find(kPackageMark) != std::string_view::npos; }

std::string PackageAddress(std::string_view path) {
  if (path.substr(0, kJarPrefix.size()) == kJarPrefix) path.remove_prefix(kJarPrefix.size());
  return std::string(path);
}

std::string GetSuffix(std::string_view filename) {
  const size_t dot = filename.rfind('.');
  if (dot == std::string_view::npos) return {};
  std::string suffix(filename.substr(dot + 1));
  std::transform(suffix.begin(), suffix.end(), suffix.begin(), [](unsigned char c) { return std::tolower(c); });
  return suffix;
}

std::string GetFilePath(std::string_view fileFullPath) {
  const size_t slash = fileFullPath.rfind('/');
  return slash == std::string_view::npos ? std::string() : std::string(fileFullPath.substr(0, slash));
}

bool IsFileExist(std::string_view fullDir) {
  if (fullDir.empty()) return false;
  if (IsAndroidStreamingAssets(fullDir)) {
    eng::Platform* p = EnginePlatform();
    return p && p->packageFile().FileExists(PackageAddress(fullDir));
  }
  std::error_code ec;
  return fs::is_regular_file(PathOf(fullDir), ec);
}

bool IsFolderExits(std::string_view path) {
  if (path.empty()) return false;
  if (IsAndroidStreamingAssets(path)) {
    eng::Platform* p = EnginePlatform();
    return p && p->packageFile().DirectoryExists(PackageAddress(path));
  }
  std::error_code ec;
  return fs::is_directory(PathOf(path), ec);
}

bool CreateNewFolder(std::string_view path) {
  if (path.empty()) return false;
  std::error_code ec;
  if (fs::is_directory(PathOf(path), ec)) return false;
  fs::create_directories(PathOf(path), ec);
  if (ec) {
    Log::Error("CreateNewFolder failed:", path, ec.message());
    return false;
  }
  return true;
}

bool DeleteFileSync(std::string_view path) {
  if (path.empty()) return false;
  std::error_code ec;
  if (!fs::is_regular_file(PathOf(path), ec)) return false;
  if (!fs::remove(PathOf(path), ec) || ec) {
    Log::Error("DeleteFileSync failed:", path, ec.message());
    return false;
  }
  return true;
}

bool ReplaceFile(std::string_view rawPath, std::string_view destPath, std::string* errorText) {
  std::error_code ec;
  if (ReplaceByRename(PathOf(rawPath), PathOf(destPath), ec)) return true;
  if (errorText) *errorText = ec.message();
  return false;
}

bool MoveFileSync(std::string_view rawPath, std::string_view destPath) {
  if (rawPath.empty() || destPath.empty()) return false;
  std::error_code ec;
  // Only a source that is really there may take the destination's place.
  if (!fs::is_regular_file(PathOf(rawPath), ec)) return false;
  std::string reason;
  if (!ReplaceFile(rawPath, destPath, &reason)) {
    Log::Error("MoveFileSync failed:", rawPath, destPath, reason);
    return false;
  }
  return true;
}

bool CopyFile(std::string_view sourceFile, std::string_view targetFileName) {
  if (sourceFile.empty() || targetFileName.empty()) return false;
  if (IsAndroidStreamingAssets(sourceFile)) {
    eng::Platform* p = EnginePlatform();
    std::vector<uint8_t> bytes;
    if (!p || !p->packageFile().Read(PackageAddress(sourceFile), bytes)) {
      Log::Error("CopyFile: no packaged file", sourceFile);
      return false;
    }
    Log::InfoFormat("安卓包内文件释放 {0} {1} len:{2}", sourceFile, targetFileName, bytes.size());
    if (!WriteFile(bytes, targetFileName)) {
      Log::Error("CopyFile: cannot write", targetFileName);
      return false;
    }
    return true;
  }
  std::error_code ec;
  const fs::path target = PathOf(targetFileName);
  const fs::path temp = TemporaryFor(target);
  fs::copy_file(PathOf(sourceFile), temp, fs::copy_options::overwrite_existing, ec);
  std::string why = ec.message();
  if (!ec && eng::AtomicFile::Commit(temp, target, &why)) return true;
  std::error_code ignored;
  fs::remove(temp, ignored);
  Log::Error("CopyFile failed:", sourceFile, targetFileName, why);
  return false;
}

bool WriteFile(std::span<const uint8_t> pReadByte, std::string_view fileName) {
  if (fileName.empty()) return false;
  // Flushed, renamed, folder flushed: a power cut leaves the old file or the whole new one.
  return eng::AtomicFile::Write(PathOf(fileName), pReadByte);
}

bool ClearDirectory(std::string_view path) {
  eng::Platform* p = EnginePlatform();
  if (!p || path.empty()) return false;
  const fs::path persistent = Resolved(PathOf(p->persistentDataPath()));
  fs::path target;
  if (path.front() == '/') {
    target = PathOf(path);
  } else if (IsRelativeSafe(path)) {
    target = persistent / PathOf(path);
  } else {
    Log::Error("ClearDirectory refused", path);
    return false;
  }
  target = Resolved(target);
  if (!IsStrictlyInside(target, persistent)) {
    Log::Error("ClearDirectory refused a folder outside the persistent folder:", path);
    return false;
  }
  const std::string& data = p->dataPath();
  if (!data.empty()) {
    const fs::path dataFolder = Resolved(PathOf(data));
    if (target == dataFolder || IsStrictlyInside(target, dataFolder)) return false;
  }
  std::error_code ec;
  if (!fs::is_directory(target, ec)) return false;
  std::vector<fs::path> entries;
  for (const auto& entry : fs::directory_iterator(target, ec)) entries.push_back(entry.path());
  if (ec) {
    Log::Error("ClearDirectory cannot list", target.string(), ec.message());
    return false;
  }
  bool ok = true;
  for (const fs::path& entry : entries) {
    fs::remove_all(entry, ec);  // a link is removed, never followed
    if (ec) {
      Log::Error("ClearDirectory cannot delete", entry.string(), ec.message());
      ok = false;
    }
  }
  return ok;
}

}  // namespace Kel::FileHelper
