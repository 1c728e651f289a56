#pragma once
#include <memory>
#include <string>
#include <vector>

#include "content/update/UpdateContent.h"

namespace Kel {

// One update: the server manifest's address, the folder every content file is fetched
// from, and the work list.
class UpdateCheckData {
 public:
  explicit UpdateCheckData(std::string updateUrl);

  // Null when `index` is outside the list.
  UpdateContent* GetUpdateContentByIndex(int index);
  bool IsLast(int index) const { return index >= static_cast<int>(m_updateContentList.size()) - 1; }
  std::vector<std::shared_ptr<UpdateContent>>& GetUpdateContentList() { return m_updateContentList; }
  int Count() const { return static_cast<int>(m_updateContentList.size()); }
  const std::string& GetMetaBasePath() const { return m_metaBasePath; }
  const std::string& GetUpdateUrl() const { return m_updateUrl; }
  int Version() const { return m_version; }
  void SetVersion(int version) { m_version = version; }

 private:
  std::string m_updateUrl;
  std::string m_metaBasePath;
  std::vector<std::shared_ptr<UpdateContent>> m_updateContentList;
  int m_version = 0;
};

}  // namespace Kel
