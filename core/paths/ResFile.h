#pragma once
#include <string>

namespace Kel {

// The answer of a file look-up; an empty FullPath() means the file was not found.
class ResFile {
 public:
  const std::string& FullPath() const { return m_fullPath; }
  void SetFullPath(std::string value) { m_fullPath = std::move(value); }
  const std::string& FileName() const { return m_fileName; }
  void SetFileName(std::string value) { m_fileName = std::move(value); }
  bool IsAbsolutePath() const { return m_isAbsolutePath; }
  void SetIsAbsolutePath(bool value) { m_isAbsolutePath = value; }

 private:
  bool m_isAbsolutePath = false;
  std::string m_fullPath;
  std::string m_fileName;
};

}  // namespace Kel
