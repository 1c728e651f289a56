// Materials in bundles, as JSON:
//   {"shader": "Standard",
//    "properties": {"_Color": [r, g, b, a], "_Glossiness": 0.5,
//                   "_MainTex": {"$asset": "bundle/texture", "scale": [x, y], "offset": [x, y]}},
//    "keywords": ["_EMISSION"], "renderQueue": 2450}
// A number sets a float (an int where the shader declares one), three or four numbers a
// colour (a vector where the shader declares one), {"$asset"} a texture found through the
// engine's asset resolver, as template references are. A property that cannot be read is
// logged and left at the shader's default; an unknown shader gives the error shader.
#include <nlohmann/json.hpp>

#include "engine/console/Console.h"
#include "engine/content/AssetLoaders.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/time/Engine.h"

namespace eng {
namespace {

using json = nlohmann::json;

bool Numbers(const json& node, size_t count, float* out) {
  if (!node.is_array() || node.size() != count) return false;
  for (size_t i = 0; i < count; ++i) {
    if (!node[i].is_number()) return false;
    out[i] = node[i].get<float>();
  }
  return true;
}

Shader* FindShader(const json& doc, const std::string& path) {
  const std::string shaderName = doc.contains("shader") && doc["shader"].is_string() ? doc["shader"].get<std::string>() : "";
  Shader* shader = shaderName.empty() ? nullptr : Shader::Find(shaderName);
  if (!shader) Console::Warning(path + ": no shader is named \"" + shaderName + "\"; the error shader stands in");
  return shader ? shader : Shader::ErrorShader();
}

// A texture property; false when it cannot be read (the message in `error`).
bool SetTextureProperty(Material& material, const std::string& name, const json& value, std::string& error) {
  if (!value.contains("$asset") || !value["$asset"].is_string()) {
    error = "a texture is {\"$asset\": \"bundle/name\"}";
    return false;
  }
  const std::string address = value["$asset"].get<std::string>();
  Ref<Object> found;
  if (Engine::HasCurrent() && Engine::Current().assetResolver())
    found = Engine::Current().assetResolver()(address, Texture::StaticType());
  auto* texture = dynamic_cast<Texture*>(found.get());
  if (!texture) {
    error = "the texture \"" + address + "\" was not found";
    return false;
  }
  material.SetTexture(name, texture);
  float pair[2];
  if (value.contains("scale") && Numbers(value["scale"], 2, pair)) material.SetTextureScale(name, Vector2(pair[0], pair[1]));
  if (value.contains("offset") && Numbers(value["offset"], 2, pair))
    material.SetTextureOffset(name, Vector2(pair[0], pair[1]));
  return true;
}

bool SetProperty(Material& material, const std::string& name, const json& value, std::string& error) {
  const ShaderProperty* declared = material.shader() ? material.shader()->FindProperty(name) : nullptr;
  if (value.is_number()) {
    if (declared && declared->type == ShaderPropertyType::Int) material.SetInt(name, value.get<int>());
    else material.SetFloat(name, value.get<float>());
    return true;
  }
  if (value.is_object()) return SetTextureProperty(material, name, value, error);
  float v[4] = {0, 0, 0, 1};
  if (value.is_array() && (Numbers(value, 4, v) || Numbers(value, 3, v))) {
    if (declared && declared->type == ShaderPropertyType::Vector) material.SetVector(name, Vector4(v[0], v[1], v[2], v[3]));
    else material.SetColor(name, Color(v[0], v[1], v[2], v[3]));
    return true;
  }
  error = "a value is a number, three or four numbers, or a texture";
  return false;
}

bool LoadMaterial(const BundleEntry& entry, std::vector<std::shared_ptr<Object>>& out, std::string& error) {
  const json doc = json::parse(entry.text(), nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    error = entry.path + " is not a JSON object";
    return false;
  }
  auto material = std::make_shared<Material>(FindShader(doc, entry.path));
  material->SetName(std::string(entry.name()));
  if (doc.contains("properties") && doc["properties"].is_object()) {
    for (const auto& [name, value] : doc["properties"].items()) {
      std::string reason;
      if (!SetProperty(*material, name, value, reason))
        Console::Error(entry.path + ": property " + name + " is left at its default: " + reason);
    }
  }
  if (doc.contains("keywords") && doc["keywords"].is_array())
    for (const json& keyword : doc["keywords"])
      if (keyword.is_string()) material->EnableKeyword(keyword.get<std::string>());
  if (doc.contains("renderQueue")) {
    if (doc["renderQueue"].is_number_integer()) material->SetRenderQueue(doc["renderQueue"].get<int>());
    else Console::Error(entry.path + ": renderQueue is not a whole number; the shader's queue stays");
  }
  out.push_back(std::move(material));
  return true;
}

[[maybe_unused]] const bool registered = (AssetLoaders::Register(AssetKind::Material, LoadMaterial), true);

}  // namespace
}  // namespace eng
