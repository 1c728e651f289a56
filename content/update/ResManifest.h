#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "content/update/MetaInfo.h"

namespace Kel {

// A content manifest: its version and the hash and size of every file, plus the
// comparisons an update and a release make between two manifests.
class ResManifest {
 public:
  ResManifest() = default;

  // Replaces version and files with those of the manifest at the path (a plain file or an
  // address inside the installed package). A manifest that is missing or cannot be read
  // leaves the object as it was; text that is not a manifest is logged.
  bool Parse(const std::string& resFullPath);
  // The same from text; `source` names it in the log.
  bool ParseText(const std::string& text, const std::string& source);

  int AppVersionCode() const { return m_appVersionCode; }
  void SetAppVersionCode(int version) { m_appVersionCode = version; }
  const MetaInfo::FileMap& AllResMd5() const { return m_allResMd5; }
  const MetaInfo::Header* Find(const std::string& path) const;
  // Adds a file, or replaces the header of a path already listed (keeping its place).
  void Add(const std::string& path, const MetaInfo::Header& header);
  void Clear();

  // What an update must apply to make `local` equal to `cloud`: changed and new files in
  // cloud's order, then the files only local has.
  static std::vector<MetaInfo::MetaDiff> CloudDiffWithLocal(const ResManifest& cloud, const ResManifest& local);
  // Entries of `bundle` missing from `writable` or with another hash there.
  static MetaInfo::FileMap Diff(const ResManifest& bundle, const ResManifest& writable);
  static MetaInfo::FileMap DiffAll(const ResManifest& bundle, const ResManifest& writable);
  // Entries of `bundle` missing from `writable`.
  static MetaInfo::FileMap DiffAllByFile(const ResManifest& bundle, const ResManifest& writable);
  static MetaInfo::FileMap CheckAdd(const ResManifest& bundle, const ResManifest& writable);

 private:
  int m_appVersionCode = 0;
  MetaInfo::FileMap m_allResMd5;
  std::unordered_map<std::string, size_t> m_index;  // path -> position in m_allResMd5
};

}  // namespace Kel
