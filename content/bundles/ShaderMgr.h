#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/singleton/SingletonMonoBehavior.h"
#include "engine/object/TypeRegistry.h"
#include "engine/render/Shader.h"

namespace Kel {

// Shaders by name, from the list set on its scene object, with the engine's lookup by name
// behind it. The registry is filled when the component starts (or by the calls below);
// before that FindShader answers nothing.
class ShaderMgr : public SingletonMonoBehavior<ShaderMgr> {
  ENG_TYPE(ShaderMgr, eng::Behaviour)

 public:
  std::vector<eng::Ref<eng::Shader>> m_shaderList;

  void LoadAndCompilerAllShaders(const std::string& name);
  void ReloadAndCompilerAllShaders(const std::string& name);
  eng::Shader* FindShader(std::string_view name);
  bool hasInit() const { return m_hasInit; }

  void Start() override;

 private:
  std::map<std::string, eng::Ref<eng::Shader>, std::less<>> m_shadersDic;
  bool m_hasInit = false;
};

}  // namespace Kel
