/*
 * Keeps a name-to-shader map filled from the scene object's list, once, guarded by m_hasInit.
 * FindShader tries the map, then the engine.
 */
#include "content/bundles/ShaderMgr.h"

#include "core/log/Log.h"

namespace Kel {

ENG_REGISTER(ShaderMgr) { b.Field("m_shaderList", &ShaderMgr::m_shaderList); }

void ShaderMgr::Start() { LoadAndCompilerAllShaders(""); }

void ShaderMgr::LoadAndCompilerAllShaders(const std::string&) {
  if (m_hasInit) return;
  // Empty entries are skipped, and of two shaders with one name the first in the list stays.
  for (const auto& shader : m_shaderList)
    if (shader && !m_shadersDic.count(shader->name())) m_shadersDic.emplace(shader->name(), shader);
  m_hasInit = true;
}

void ShaderMgr::ReloadAndCompilerAllShaders(const std::string& name) {
  m_shadersDic.clear();
  // Without this the load below would return at once and leave the map empty.
  m_hasInit = false;
  LoadAndCompilerAllShaders(name);
}

eng::Shader* ShaderMgr::FindShader(std::string_view name) {
  if (!m_hasInit) return nullptr;
  if (auto it = m_shadersDic.find(name); it != m_shadersDic.end() && it->second) return it->second.get();
  eng::Shader* shader = eng::Shader::Find(name);
  if (!shader) Log::Error("Could not find a shader named " + std::string(name));
  return shader;
}

}  // namespace Kel
