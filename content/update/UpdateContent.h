#pragma once
#include <cstdint>
#include <string>

#include "content/update/MetaInfo.h"

namespace Kel {

// One work item of an update: a file to fetch and place, an archive to unpack, or a file
// only the local manifest lists, to delete.
class UpdateContent {
 public:
  void GetResult(const MetaInfo::MetaDiff& metaDiff);

  const std::string& Url() const { return m_url; }
  int64_t FileSize() const { return m_fileSize; }
  // The manifest's hash of the file (empty for an item to delete).
  const std::string& Hash() const { return m_hash; }
  int State() const { return m_state; }
  bool IsZip() const { return m_isZip; }
  const std::string& FullFilePath() const { return m_fullFilePath; }
  void SetFullFilePath(std::string path) { m_fullFilePath = std::move(path); }
  const std::string& GetDownloadDir() const { return m_downloadDir; }
  void SetDownloadDir(std::string dir) { m_downloadDir = std::move(dir); }
  float DownloadProgress() const { return m_downloadProgress; }
  void SetProgress(float progress) { m_downloadProgress = progress; }
  // The part of the path before its last "/", empty when there is none.
  std::string Dir() const;
  // The part of the path from its last "/" on, that "/" included; the path without one.
  const std::string& FileName();

 private:
  std::string m_url;
  int64_t m_fileSize = 0;
  std::string m_hash;
  int m_state = 0;
  bool m_isZip = false;
  std::string m_downloadDir;
  std::string m_fullFilePath;
  float m_downloadProgress = 0;
  std::string m_fileName;
};

}  // namespace Kel
