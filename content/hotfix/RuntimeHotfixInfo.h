#pragma once
#include <string>
#include <vector>

namespace Kel {

// The info file beside a code module ("<module>_info"): a JSON object.
struct RuntimeHotfixInfo {
  bool enable = false;       // hot update in use
  std::string mainDll;       // the main code module's name
  std::vector<std::string> hotfixDlls;
  std::vector<std::string> aotDlls;

  // False, leaving `info` as it was, for a text that is not a JSON object of this shape.
  static bool FromJson(const std::string& text, RuntimeHotfixInfo& info);
};

}  // namespace Kel
