#pragma once
#include "engine/object/EnumValues.h"
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/object/TypeRegistry.h"

namespace eng {
class GameObject;
class Material;
class Texture;
class AudioClip;
}

namespace Kel {

// A named, typed value through which the operations of one flowchart share data. Every
// record carries all value fields; only the one named by `Type` is read or written.
// Object values are plain references: the parameter neither owns nor destroys them.
struct StepParameter {
  enum class ParameterType {
    String = 0,
    Integer = 1,
    Float = 2,
    Boolean = 3,
    Vector2 = 4,
    Vector3 = 5,
    Color = 6,
    GameObject = 7,
    Texture = 8,
    AudioClip = 9,
    Material = 10,
  };

  ParameterType Type = ParameterType::String;
  std::string Name = "参数名称";
  std::string StringValue;
  int IntegerValue = 0;
  float FloatValue = 0.0f;
  bool BooleanValue = false;
  eng::Vector2 Vector2Value;
  eng::Vector3 Vector3Value;
  eng::Color ColorValue;
  eng::Ref<eng::GameObject> GameObjectValue;
  eng::Ref<eng::Texture> TextureValue;
  eng::Ref<eng::AudioClip> AudioClipValue;
  eng::Ref<eng::Material> MaterialValue;

  static std::string_view TypeName(ParameterType type);
};

}  // namespace Kel

template <>
struct eng::StructTraits<Kel::StepParameter> {
  static constexpr const char* kTypeName = "StepParameter";
  static void Describe(eng::TypeBuilder<Kel::StepParameter>& b);
};

ENG_ENUM_VALUES(Kel::StepParameter::ParameterType, Kel::StepParameter::ParameterType::String,
                Kel::StepParameter::ParameterType::Material)
