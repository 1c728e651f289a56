#pragma once
#include <string>

namespace Kel {

// Names that come from a server (manifest paths, archive entries) are joined under a folder
// of ours; only plain relative names with "/" separators may be.
class SafePath {
 public:
  // False for an empty name, an absolute one, a backslash, a NUL, or a ".." segment.
  static bool IsConfinedRelative(const std::string& name);
};

}  // namespace Kel
