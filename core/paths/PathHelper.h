#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "core/paths/EnumI18nType.h"
#include "core/paths/ResFile.h"

namespace Kel {

// The application's folders and the resolution of relative file names. Init builds the
// search list, writable folders first (patch, data) and the installed package last, so an
// updated file wins over the packaged one. Main thread only.
class PathHelper {
 public:
  static void Init(EnumI18nType type);
  // Empties the search list and the cache, then Init.
  static void Reload(EnumI18nType type);
  static void PrintPath();
  static void PurgeCachedEntries();
  static void SetExtPath(std::string value);
  static const std::string& GetCurLangPath();
  static const std::string& GetDefaultLangPath();
  static bool IsLangExist(EnumI18nType type);

  // The first search folder holding the name ("\" separators allowed). Names that leave
  // their folder (a ".." segment, an absolute path) are refused with an error line. A miss
  // answers an empty FullPath and is not cached.
  static ResFile FullPathForFileName(std::string_view fileName);

  // Folders, computed at each read; each ends with "/".
  static std::string DataPath();
  static std::string AppContentPath();
  static std::string AssetBundlePath();
  static std::string PatchPath();
  static std::string DownloadPath();
  static std::string PlatformName();

  static bool IsAbsolutePath(std::string_view fullPath);

  static const std::vector<std::string>& SearchPaths();
  static const std::string& extPath();
  static size_t cacheSize();
  // Back to the values before the first Init (nothing captured, no search list, no cache).
  static void ResetForTests();

 private:
  static void AddSearchPath(std::string folder);
  static void CaptureFolders();
};

}  // namespace Kel
