#include "content/hotfix/RuntimeHotfixInfo.h"

#include <nlohmann/json.hpp>

namespace Kel {

bool RuntimeHotfixInfo::FromJson(const std::string& text, RuntimeHotfixInfo& info) {
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return false;
  RuntimeHotfixInfo read;
  auto names = [&](const char* key, std::vector<std::string>& out) {
    auto it = doc.find(key);
    if (it == doc.end() || it->is_null()) return true;
    if (!it->is_array()) return false;
    for (const auto& name : *it) {
      if (!name.is_string()) return false;
      out.push_back(name.get<std::string>());
    }
    return true;
  };
  if (auto it = doc.find("enable"); it != doc.end()) {
    if (!it->is_boolean()) return false;
    read.enable = it->get<bool>();
  }
  if (auto it = doc.find("mainDll"); it != doc.end() && !it->is_null()) {
    if (!it->is_string()) return false;
    read.mainDll = it->get<std::string>();
  }
  if (!names("hotfixDlls", read.hotfixDlls) || !names("aotDlls", read.aotDlls)) return false;
  info = std::move(read);
  return true;
}

}  // namespace Kel
