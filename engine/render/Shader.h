#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector4.h"
#include "engine/object/TypeRegistry.h"
#include "engine/render/ShaderPass.h"

namespace eng {

enum class ShaderPropertyType { Float, Int, Color, Vector, Texture };

// A property a shader declares, with the value a material reads until it sets its own.
struct ShaderProperty {
  std::string name;
  ShaderPropertyType type = ShaderPropertyType::Float;
  float floatValue = 0.0f;
  Color colorValue{1, 1, 1, 1};
  Vector4 vectorValue;
  std::string defaultTexture = "white";  // "white", "black" or "grey" for textures
};

// Render queues: below kTransparentQueue draws opaque, front to back; from it on,
// blended, back to front.
namespace RenderQueue {
constexpr int Background = 1000;
constexpr int Geometry = 2000;
constexpr int AlphaTest = 2450;
constexpr int Transparent = 3000;
constexpr int Overlay = 4000;
constexpr int kTransparentFrom = 2501;
}  // namespace RenderQueue

// A named set of passes written in C++, with its declared properties and render queue.
// Shaders are code, so the registry is shared by all engines.
class Shader : public Object {
  ENG_TYPE(Shader, Object)

 public:
  Shader() = default;
  explicit Shader(std::string shaderName) { SetName(std::move(shaderName)); }

  // The registered shader of that name, or null (logged once per name).
  static Shader* Find(std::string_view name);
  // Adds or replaces a shader under its name.
  static void Register(std::shared_ptr<Shader> shader);
  static void Unregister(std::string_view name);
  // The fallback for materials without a shader (magenta, like a missing shader).
  static Shader* ErrorShader();

  const std::vector<ShaderPass>& passes() const { return passes_; }
  int passCount() const { return int(passes_.size()); }
  const ShaderPass* pass(int index) const;
  int FindPass(std::string_view passName) const;  // -1 when missing
  ShaderPass& AddPass(ShaderPass pass);

  const std::vector<ShaderProperty>& properties() const { return properties_; }
  const ShaderProperty* FindProperty(std::string_view propertyName) const;
  void AddProperty(ShaderProperty property);
  Shader& Float(std::string propertyName, float value);
  Shader& ColorProperty(std::string propertyName, const Color& value);
  Shader& VectorProperty(std::string propertyName, const Vector4& value);
  Shader& TextureProperty(std::string propertyName, std::string defaultTexture = "white");

  int renderQueue() const { return renderQueue_; }
  void SetRenderQueue(int queue) { renderQueue_ = queue; }
  bool isSupported() const { return true; }

  // Stable small numbers for property names (shared across shaders).
  static int PropertyToID(std::string_view propertyName);

 private:
  std::vector<ShaderPass> passes_;
  std::vector<ShaderProperty> properties_;
  int renderQueue_ = RenderQueue::Geometry;
};

}  // namespace eng
