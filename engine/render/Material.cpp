/*
 * Stores a material's shader, its named property values, keywords and queue. Setters write to one
 * map per value type and raise `version_`, even when the value is unchanged. Scalar, colour and
 * vector getters look in the material first, then at the shader's declared default, and end at a
 * fixed fallback; matrices, textures and arrays skip the shader.
 */
#include "engine/render/Material.h"

#include "engine/render/Texture2D.h"

namespace eng {

ENG_REGISTER(Material) {}

namespace {
// Returns a pointer into the map, or null when the name is absent, so callers can test and read
// with a single search.
template <class Map>
auto* Lookup(Map& map, std::string_view name) {
  auto it = map.find(name);
  return it == map.end() ? nullptr : &it->second;
}
// Overwrites an existing entry in place, and builds a key string only when the name is new.
template <class Map, class V>
void Store(Map& map, std::string_view name, V&& value) {
  auto it = map.find(name);
  if (it == map.end()) map.emplace(std::string(name), std::forward<V>(value));
  else it->second = std::forward<V>(value);
}
}  // namespace

// The cast selects the Shader constructor; a bare nullptr would fit the Material one equally well.
Material::Material() : Material(static_cast<Shader*>(nullptr)) {}

Material::Material(Shader* shader) {
  if (!shader) shader = Shader::Find("Standard");
  shader_ = Ref<Shader>(shader);
  // The lookup of the fallback shader can come back null too, and the name is then left alone.
  if (shader) SetName(shader->name());
}

// Copies the name, shader, properties, keywords and queue. Textures are shared with the source
// through their references, not duplicated.
Material::Material(const Material* source) {
  if (!source) {
    shader_ = Ref<Shader>(Shader::Find("Standard"));
    return;
  }
  SetName(source->name());
  shader_ = source->shader_;
  CopyPropertiesFromMaterial(*source);
  keywords_ = source->keywords_;
  // Copies the raw field rather than the result of renderQueue(), so a queue that follows the
  // shader still does so in the copy.
  renderQueue_ = source->renderQueue_;
}

// Unlike the constructor, this keeps a null shader as null: passCount() is then 0 and the queue is
// Geometry. Stored properties survive the change.
void Material::SetShader(Shader* shader) {
  shader_ = Ref<Shader>(shader);
  ++version_;
}

int Material::renderQueue() const {
  // A negative value means that no queue was set on the material, and the shader's applies.
  if (renderQueue_ >= 0) return renderQueue_;
  Shader* s = shader();
  return s ? s->renderQueue() : RenderQueue::Geometry;
}

int Material::passCount() const {
  Shader* s = shader();
  return s ? s->passCount() : 0;
}

// True for a name the shader declares, even if never set here, and for a name set here that the
// shader does not know.
bool Material::HasProperty(std::string_view name) const {
  Shader* s = shader();
  if (s && s->FindProperty(name)) return true;
  return floats_.count(name) || colors_.count(name) || vectors_.count(name) || textures_.count(name) ||
         matrices_.count(name) || floatArrays_.count(name) || colorArrays_.count(name) || vectorArrays_.count(name);
}

void Material::SetFloat(std::string_view name, float value) {
  Store(floats_, name, value);
  ++version_;
}

float Material::GetFloat(std::string_view name) const {
  if (const float* f = Lookup(floats_, name)) return *f;
  if (Shader* s = shader())
    if (const ShaderProperty* p = s->FindProperty(name)) return p->floatValue;
  return 0.0f;
}

// Integers are stored as floats, so they are exact only up to 16777216 in size; 16777217 reads
// back as 16777216.
void Material::SetInt(std::string_view name, int value) { SetFloat(name, float(value)); }
// The conversion cuts towards zero: 2.7 reads as 2 and -2.7 as -2.
int Material::GetInt(std::string_view name) const { return int(GetFloat(name)); }

void Material::SetColor(std::string_view name, const Color& value) {
  Store(colors_, name, value);
  ++version_;
}

Color Material::GetColor(std::string_view name) const {
  if (const Color* c = Lookup(colors_, name)) return *c;
  // Colours and vectors can stand in for each other, here and in GetVector, but a value stored
  // under the requested type wins.
  if (const Vector4* v = Lookup(vectors_, name)) return Color(*v);
  if (Shader* s = shader())
    if (const ShaderProperty* p = s->FindProperty(name)) {
      if (p->type == ShaderPropertyType::Vector) return Color(p->vectorValue);
      return p->colorValue;
    }
  return Color::white();
}

void Material::SetVector(std::string_view name, const Vector4& value) {
  Store(vectors_, name, value);
  ++version_;
}

Vector4 Material::GetVector(std::string_view name) const {
  if (const Vector4* v = Lookup(vectors_, name)) return *v;
  if (const Color* c = Lookup(colors_, name)) return Vector4(*c);
  if (Shader* s = shader())
    if (const ShaderProperty* p = s->FindProperty(name)) {
      if (p->type == ShaderPropertyType::Color) return Vector4(p->colorValue);
      return p->vectorValue;
    }
  return Vector4::zero();
}

void Material::SetMatrix(std::string_view name, const Matrix4x4& value) {
  Store(matrices_, name, value);
  ++version_;
}

Matrix4x4 Material::GetMatrix(std::string_view name) const {
  if (const Matrix4x4* m = Lookup(matrices_, name)) return *m;
  return Matrix4x4::identity();
}

void Material::SetTexture(std::string_view name, Texture* value) {
  // Replaces only the texture, so a scale or offset set earlier under this name is kept.
  if (TextureSlot* slot = Lookup(textures_, name)) slot->texture = Ref<Texture>(value);
  else textures_.emplace(std::string(name), TextureSlot{Ref<Texture>(value)});
  ++version_;
}

Texture* Material::GetTexture(std::string_view name) const {
  // Null can also mean that the slot exists but holds only a scale or offset.
  if (const TextureSlot* slot = Lookup(textures_, name)) return slot->texture.get();
  return nullptr;
}

void Material::SetTextureScale(std::string_view name, const Vector2& value) {
  // Makes a slot without a texture if needed, so scale and texture can be set in either order.
  if (TextureSlot* slot = Lookup(textures_, name)) slot->scale = value;
  else textures_.emplace(std::string(name), TextureSlot{nullptr, value, {0, 0}});
  ++version_;
}

Vector2 Material::GetTextureScale(std::string_view name) const {
  if (const TextureSlot* slot = Lookup(textures_, name)) return slot->scale;
  return {1, 1};
}

void Material::SetTextureOffset(std::string_view name, const Vector2& value) {
  if (TextureSlot* slot = Lookup(textures_, name)) slot->offset = value;
  else textures_.emplace(std::string(name), TextureSlot{nullptr, {1, 1}, value});
  ++version_;
}

Vector2 Material::GetTextureOffset(std::string_view name) const {
  if (const TextureSlot* slot = Lookup(textures_, name)) return slot->offset;
  return {0, 0};
}

Vector4 Material::GetTextureScaleOffset(std::string_view name) const {
  const Vector2 s = GetTextureScale(name), o = GetTextureOffset(name);
  // Packs the scale into x and y and the offset into z and w: scale (2, 2) with offset (0.5, 0)
  // gives (2, 2, 0.5, 0).
  return {s.x, s.y, o.x, o.y};
}

void Material::SetFloatArray(std::string_view name, std::vector<float> values) {
  Store(floatArrays_, name, std::move(values));
  ++version_;
}

std::vector<float> Material::GetFloatArray(std::string_view name) const {
  if (const auto* v = Lookup(floatArrays_, name)) return *v;
  return {};
}

void Material::SetColorArray(std::string_view name, std::vector<Color> values) {
  Store(colorArrays_, name, std::move(values));
  ++version_;
}

std::vector<Color> Material::GetColorArray(std::string_view name) const {
  if (const auto* v = Lookup(colorArrays_, name)) return *v;
  return {};
}

void Material::SetVectorArray(std::string_view name, std::vector<Vector4> values) {
  Store(vectorArrays_, name, std::move(values));
  ++version_;
}

std::vector<Vector4> Material::GetVectorArray(std::string_view name) const {
  if (const auto* v = Lookup(vectorArrays_, name)) return *v;
  return {};
}

void Material::EnableKeyword(std::string_view keyword) {
  keywords_.emplace(keyword);
  ++version_;
}

void Material::DisableKeyword(std::string_view keyword) {
  auto it = keywords_.find(keyword);
  if (it != keywords_.end()) keywords_.erase(it);
  ++version_;
}

bool Material::IsKeywordEnabled(std::string_view keyword) const { return keywords_.count(keyword) > 0; }

// Replaces all the property maps rather than merging them: a value set here but absent in `other`
// is lost. Shader, keywords, queue and name stay as they are, which is why the copying constructor
// handles those itself.
void Material::CopyPropertiesFromMaterial(const Material& other) {
  floats_ = other.floats_;
  colors_ = other.colors_;
  vectors_ = other.vectors_;
  matrices_ = other.matrices_;
  textures_ = other.textures_;
  floatArrays_ = other.floatArrays_;
  colorArrays_ = other.colorArrays_;
  vectorArrays_ = other.vectorArrays_;
  ++version_;
}

}  // namespace eng
