#include "content/update/UpdateCheckData.h"

namespace Kel {

UpdateCheckData::UpdateCheckData(std::string updateUrl) : m_updateUrl(std::move(updateUrl)) {
  const size_t slash = m_updateUrl.rfind('/');
  m_metaBasePath = slash == std::string::npos ? std::string() : m_updateUrl.substr(0, slash + 1);
}

UpdateContent* UpdateCheckData::GetUpdateContentByIndex(int index) {
  if (index < 0 || index >= static_cast<int>(m_updateContentList.size())) return nullptr;
  return m_updateContentList[static_cast<size_t>(index)].get();
}

}  // namespace Kel
