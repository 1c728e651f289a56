/*
 * Accepts a name only if it stays below the folder it is joined to.
 */
#include "core/paths/SafePath.h"

namespace Kel {

bool SafePath::IsConfinedRelative(const std::string& name) {
  if (name.empty() || name.front() == '/') return false;
  if (name.find('\\') != std::string::npos || name.find('\0') != std::string::npos) return false;
  size_t start = 0;
  // "a/../b" fails at its second segment; "a..b" passes.
  while (start <= name.size()) {
    size_t end = name.find('/', start);
    if (end == std::string::npos) end = name.size();
    if (name.compare(start, end - start, "..") == 0) return false;
    start = end + 1;
  }
  return true;
}

}  // namespace Kel
