// Shaders are C++ passes registered by name, so a shader entry only names one: either the
// bare name as text or {"name": "Unlit/Color"}. The entry yields the registered shader
// itself; a name nothing answers to yields the error shader, so materials still draw.
#include <nlohmann/json.hpp>

#include "engine/console/Console.h"
#include "engine/content/AssetLoaders.h"
#include "engine/render/Shader.h"

namespace eng {
namespace {

std::string Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const size_t last = text.find_last_not_of(" \t\r\n");
  return std::string(text.substr(first, last - first + 1));
}

bool LoadShader(const BundleEntry& entry, std::vector<std::shared_ptr<Object>>& out, std::string& error) {
  std::string shaderName = Trimmed(entry.text());
  if (shaderName.starts_with("{")) {
    const auto doc = nlohmann::json::parse(shaderName, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("name") || !doc["name"].is_string()) {
      error = entry.path + ": a shader entry is a name or {\"name\": \"...\"}";
      return false;
    }
    shaderName = doc["name"].get<std::string>();
  }
  Shader* shader = shaderName.empty() ? nullptr : Shader::Find(shaderName);
  if (!shader) {
    Console::Warning(entry.path + ": no shader is named \"" + shaderName + "\"; the error shader stands in");
    shader = Shader::ErrorShader();
  }
  auto owned = shader ? std::static_pointer_cast<Object>(shader->weak_from_this().lock()) : nullptr;
  if (!owned) {
    error = entry.path + ": the shader \"" + shaderName + "\" cannot be shared";
    return false;
  }
  out.push_back(std::move(owned));
  return true;
}

[[maybe_unused]] const bool registered = (AssetLoaders::Register(AssetKind::Shader, LoadShader), true);

}  // namespace
}  // namespace eng
