/*
 * Derives a plain platform name from the folder form PathHelper returns.
 */
#include "core/paths/Utility.h"

#include <algorithm>

#include "core/paths/PathHelper.h"

namespace Kel {

std::string Utility::GetPlatformName() {
  std::string name = PathHelper::PlatformName();
  std::erase(name, '/');
  return name;
}

}  // namespace Kel
