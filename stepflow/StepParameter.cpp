/*
 * Names the parameter types for messages and describes the parameter record to the type registry.
 * The two parts share no state.
 */
#include "stepflow/StepParameter.h"

#include "engine/audio/AudioClip.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"

namespace Kel {

std::string_view StepParameter::TypeName(ParameterType type) {
  // There is no default case, so a compiler that warns about unhandled enumerators can point out a
  // type added without a name.
  switch (type) {
    case ParameterType::String: return "String";
    case ParameterType::Integer: return "Integer";
    case ParameterType::Float: return "Float";
    case ParameterType::Boolean: return "Boolean";
    case ParameterType::Vector2: return "Vector2";
    case ParameterType::Vector3: return "Vector3";
    case ParameterType::Color: return "Color";
    case ParameterType::GameObject: return "GameObject";
    case ParameterType::Texture: return "Texture";
    case ParameterType::AudioClip: return "AudioClip";
    case ParameterType::Material: return "Material";
  }
  // Reached only by a value outside the enumerators, such as 11 cast to the type.
  return "unknown";
}

}  // namespace Kel

void eng::StructTraits<Kel::StepParameter>::Describe(eng::TypeBuilder<Kel::StepParameter>& b) {
  using P = Kel::StepParameter;
  // Every value field is described whatever Type says, so a new value type needs its line here as
  // well as its enumerator and member.
  b.Field("Type", &P::Type)
      .Field("Name", &P::Name)
      .Field("StringValue", &P::StringValue)
      .Field("IntegerValue", &P::IntegerValue)
      .Field("FloatValue", &P::FloatValue)
      .Field("BooleanValue", &P::BooleanValue)
      .Field("Vector2Value", &P::Vector2Value)
      .Field("Vector3Value", &P::Vector3Value)
      .Field("ColorValue", &P::ColorValue)
      .Field("GameObjectValue", &P::GameObjectValue)
      .Field("TextureValue", &P::TextureValue)
      .Field("AudioClipValue", &P::AudioClipValue)
      .Field("MaterialValue", &P::MaterialValue);
}
