/*
 * Keeps the process-wide table of shaders by name and builds up a shader's passes and declared
 * properties. Look-up, registration and removal go through an accessor that loads the built-in
 * shaders on first use, while property ids use the bare table and load nothing. The property
 * builders all end in AddProperty, which keeps names unique, and return the shader so that calls
 * can be chained.
 */
#include "engine/render/Shader.h"

#include <map>
#include <mutex>
#include <set>

#include "engine/console/Console.h"
#include "engine/render/BuiltinShaders.h"

namespace eng {

ENG_REGISTER(Shader) {}

namespace {

// The transparent comparator std::less<> lets the look-ups take a string_view without building a
// string first.
struct Registry {
  std::map<std::string, std::shared_ptr<Shader>, std::less<>> shaders;
  std::set<std::string, std::less<>> reportedMissing;
  std::map<std::string, int, std::less<>> propertyIds;
};

Registry& RawRegistry() {
  static Registry registry;
  return registry;
}

// Set while the built-ins register themselves. Register then takes the bare table, because going
// through GetRegistry would enter the same call_once from inside itself and deadlock.
bool g_loadingBuiltins = false;

// The registry with the built-in shaders in it.
Registry& GetRegistry() {
  static std::once_flag builtins;
  std::call_once(builtins, [] {
    g_loadingBuiltins = true;
    RegisterBuiltinShaders();
    g_loadingBuiltins = false;
  });
  return RawRegistry();
}

}  // namespace

Shader* Shader::Find(std::string_view shaderName) {
  Registry& r = GetRegistry();
  auto it = r.shaders.find(shaderName);
  // A shader that was destroyed but is still in the table is treated as missing.
  if (it != r.shaders.end() && it->second->alive()) return it->second.get();
  // The insert succeeds only the first time a name is missed, which limits the warning to one.
  if (r.reportedMissing.insert(std::string(shaderName)).second)
    Console::Warning("Shader.Find: no shader named '" + std::string(shaderName) + "'");
  return nullptr;
}

void Shader::Register(std::shared_ptr<Shader> shader) {
  if (!shader) return;
  // Built-ins first, so a game shader of the same name replaces the built-in one.
  Registry& r = g_loadingBuiltins ? RawRegistry() : GetRegistry();
  // Forgets an earlier miss, so if the shader is unregistered later, the next failed Find warns
  // again.
  r.reportedMissing.erase(shader->name());
  r.shaders[shader->name()] = std::move(shader);
}

void Shader::Unregister(std::string_view shaderName) {
  Registry& r = GetRegistry();
  auto it = r.shaders.find(shaderName);
  if (it != r.shaders.end()) r.shaders.erase(it);
}

// Unlike Find, logs nothing when the shader is absent and just returns null.
Shader* Shader::ErrorShader() {
  Registry& r = GetRegistry();
  auto it = r.shaders.find(kErrorShaderName);
  return it != r.shaders.end() ? it->second.get() : nullptr;
}

const ShaderPass* Shader::pass(int index) const {
  if (index < 0 || index >= passCount()) return nullptr;
  return &passes_[size_t(index)];
}

int Shader::FindPass(std::string_view passName) const {
  for (size_t i = 0; i < passes_.size(); ++i)
    if (passes_[i].name == passName) return int(i);
  return -1;
}

// The reference points into the pass vector, so it holds only until another pass is added.
ShaderPass& Shader::AddPass(ShaderPass pass) {
  passes_.push_back(std::move(pass));
  return passes_.back();
}

const ShaderProperty* Shader::FindProperty(std::string_view propertyName) const {
  for (const ShaderProperty& p : properties_)
    if (p.name == propertyName) return &p;
  return nullptr;
}

// A property of the same name is replaced in place and keeps its position in the list; a new name
// goes to the end.
void Shader::AddProperty(ShaderProperty property) {
  for (ShaderProperty& p : properties_)
    if (p.name == property.name) {
      p = std::move(property);
      return;
    }
  properties_.push_back(std::move(property));
}

Shader& Shader::Float(std::string propertyName, float value) {
  ShaderProperty p;
  p.name = std::move(propertyName);
  p.type = ShaderPropertyType::Float;
  p.floatValue = value;
  AddProperty(std::move(p));
  return *this;
}

Shader& Shader::ColorProperty(std::string propertyName, const Color& value) {
  ShaderProperty p;
  p.name = std::move(propertyName);
  p.type = ShaderPropertyType::Color;
  p.colorValue = value;
  AddProperty(std::move(p));
  return *this;
}

Shader& Shader::VectorProperty(std::string propertyName, const Vector4& value) {
  ShaderProperty p;
  p.name = std::move(propertyName);
  p.type = ShaderPropertyType::Vector;
  p.vectorValue = value;
  AddProperty(std::move(p));
  return *this;
}

Shader& Shader::TextureProperty(std::string propertyName, std::string defaultTexture) {
  ShaderProperty p;
  p.name = std::move(propertyName);
  p.type = ShaderPropertyType::Texture;
  p.defaultTexture = std::move(defaultTexture);
  AddProperty(std::move(p));
  return *this;
}

// Ids count up from 1 in order of first request, so 0 is not handed out. The lock makes the
// look-up and the insert one step; otherwise two threads could give different new names the same
// number.
int Shader::PropertyToID(std::string_view propertyName) {
  static std::mutex mutex;
  std::lock_guard lock(mutex);
  auto& ids = RawRegistry().propertyIds;
  auto it = ids.find(propertyName);
  if (it != ids.end()) return it->second;
  const int id = int(ids.size()) + 1;
  ids.emplace(std::string(propertyName), id);
  return id;
}

}  // namespace eng
