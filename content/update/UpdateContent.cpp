#include "content/update/UpdateContent.h"

#include <charconv>

namespace Kel {

void UpdateContent::GetResult(const MetaInfo::MetaDiff& metaDiff) {
  m_url = metaDiff.url;
  m_hash = metaDiff.hash;
  int64_t size = 0;
  const char* begin = metaDiff.size.data();
  const char* end = begin + metaDiff.size.size();
  const auto [stop, ec] = std::from_chars(begin, end, size);
  m_fileSize = (ec == std::errc() && stop == end && size >= 0) ? size : -1;
  m_state = metaDiff.state;
  m_isZip = metaDiff.isZip;
  m_fileName.clear();
}

std::string UpdateContent::Dir() const {
  const size_t slash = m_url.rfind('/');
  return slash == std::string::npos ? std::string() : m_url.substr(0, slash);
}

const std::string& UpdateContent::FileName() {
  if (m_fileName.empty()) {
    const size_t slash = m_url.rfind('/');
    m_fileName = slash == std::string::npos ? m_url : m_url.substr(slash);
  }
  return m_fileName;
}

}  // namespace Kel
