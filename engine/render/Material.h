#pragma once
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/object/TypeRegistry.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace eng {

// A shader with its property values: numbers, colours, vectors, textures with scale and
// offset, arrays and keywords. Values a material has not set read as the shader's
// declared defaults.
class Material : public Object {
  ENG_TYPE(Material, Object)

 public:
  Material();
  explicit Material(Shader* shader);
  // A copy of another material's shader, values, keywords and queue.
  explicit Material(const Material* source);

  Shader* shader() const { return shader_.get(); }
  void SetShader(Shader* shader);
  // -1 follows the shader.
  int renderQueue() const;
  void SetRenderQueue(int queue) { renderQueue_ = queue; ++version_; }
  int rawRenderQueue() const { return renderQueue_; }
  int passCount() const;

  bool HasProperty(std::string_view name) const;

  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  void SetInt(std::string_view name, int value);
  int GetInt(std::string_view name) const;
  void SetColor(std::string_view name, const Color& value);
  Color GetColor(std::string_view name) const;
  void SetVector(std::string_view name, const Vector4& value);
  Vector4 GetVector(std::string_view name) const;
  void SetMatrix(std::string_view name, const Matrix4x4& value);
  Matrix4x4 GetMatrix(std::string_view name) const;
  void SetTexture(std::string_view name, Texture* value);
  Texture* GetTexture(std::string_view name) const;
  void SetTextureScale(std::string_view name, const Vector2& value);
  Vector2 GetTextureScale(std::string_view name) const;
  void SetTextureOffset(std::string_view name, const Vector2& value);
  Vector2 GetTextureOffset(std::string_view name) const;
  // (scale.x, scale.y, offset.x, offset.y)
  Vector4 GetTextureScaleOffset(std::string_view name) const;
  void SetFloatArray(std::string_view name, std::vector<float> values);
  std::vector<float> GetFloatArray(std::string_view name) const;
  void SetColorArray(std::string_view name, std::vector<Color> values);
  std::vector<Color> GetColorArray(std::string_view name) const;
  void SetVectorArray(std::string_view name, std::vector<Vector4> values);
  std::vector<Vector4> GetVectorArray(std::string_view name) const;

  // "_Color" and "_MainTex".
  Color color() const { return GetColor("_Color"); }
  void SetColor(const Color& value) { SetColor("_Color", value); }
  Texture* mainTexture() const { return GetTexture("_MainTex"); }
  void SetMainTexture(Texture* texture) { SetTexture("_MainTex", texture); }
  Vector2 mainTextureScale() const { return GetTextureScale("_MainTex"); }
  void SetMainTextureScale(const Vector2& v) { SetTextureScale("_MainTex", v); }
  Vector2 mainTextureOffset() const { return GetTextureOffset("_MainTex"); }
  void SetMainTextureOffset(const Vector2& v) { SetTextureOffset("_MainTex", v); }

  void EnableKeyword(std::string_view keyword);
  void DisableKeyword(std::string_view keyword);
  bool IsKeywordEnabled(std::string_view keyword) const;
  std::vector<std::string> shaderKeywords() const { return {keywords_.begin(), keywords_.end()}; }

  void CopyPropertiesFromMaterial(const Material& other);
  uint64_t version() const { return version_; }

 private:
  struct TextureSlot {
    Ref<Texture> texture;
    Vector2 scale{1, 1};
    Vector2 offset{0, 0};
  };
  using Names = std::less<>;
  Ref<Shader> shader_;
  int renderQueue_ = -1;
  std::map<std::string, float, Names> floats_;
  std::map<std::string, Color, Names> colors_;
  std::map<std::string, Vector4, Names> vectors_;
  std::map<std::string, Matrix4x4, Names> matrices_;
  std::map<std::string, TextureSlot, Names> textures_;
  std::map<std::string, std::vector<float>, Names> floatArrays_;
  std::map<std::string, std::vector<Color>, Names> colorArrays_;
  std::map<std::string, std::vector<Vector4>, Names> vectorArrays_;
  std::set<std::string, Names> keywords_;
  uint64_t version_ = 0;
};

}  // namespace eng
