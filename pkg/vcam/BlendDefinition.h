#pragma once
#include "engine/object/EnumValues.h"
#include <string>
#include <vector>

#include "engine/anim/KeyframeTraits.h"
#include "engine/object/TypeRegistry.h"

namespace pkg::vcam {

// How one camera hands over to the next: the shape of the blend and its length in seconds.
struct BlendDefinition {
  enum class Style { Cut = 0, EaseInOut = 1, EaseIn = 2, EaseOut = 3, HardIn = 4, HardOut = 5, Linear = 6, Custom = 7 };

  Style style = Style::EaseInOut;
  float time = 2.0f;
  std::vector<eng::Keyframe> customCurve;  // progress over 0..1, for Custom

  BlendDefinition() = default;
  BlendDefinition(Style s, float seconds) : style(s), time(seconds) {}

  // The blend's length; a cut takes none.
  float BlendTime() const { return style == Style::Cut ? 0.0f : (time > 0 ? time : 0.0f); }
  // Progress (0..1) at a share t of the blend.
  float Weight(float t) const;
};

// A blend used between two cameras by name; "**ANY CAMERA**" matches every camera.
struct CustomBlend {
  std::string from;
  std::string to;
  BlendDefinition blend;
};

// The custom blend table: exact pairs first, then from the camera to any, then from any to
// the camera, else the default.
struct BlenderSettings {
  static constexpr const char* kAnyCamera = "**ANY CAMERA**";
  std::vector<CustomBlend> customBlends;

  BlendDefinition GetBlendForVirtualCameras(const std::string& fromName, const std::string& toName,
                                            const BlendDefinition& defaultBlend) const;
};

}  // namespace pkg::vcam

template <>
struct eng::StructTraits<pkg::vcam::BlendDefinition> {
  static constexpr const char* kTypeName = "BlendDefinition";
  static void Describe(eng::TypeBuilder<pkg::vcam::BlendDefinition>& b) {
    b.Field("style", &pkg::vcam::BlendDefinition::style)
        .Field("time", &pkg::vcam::BlendDefinition::time)
        .Field("customCurve", &pkg::vcam::BlendDefinition::customCurve);
  }
};

template <>
struct eng::StructTraits<pkg::vcam::CustomBlend> {
  static constexpr const char* kTypeName = "CustomBlend";
  static void Describe(eng::TypeBuilder<pkg::vcam::CustomBlend>& b) {
    b.Field("from", &pkg::vcam::CustomBlend::from)
        .Field("to", &pkg::vcam::CustomBlend::to)
        .Field("blend", &pkg::vcam::CustomBlend::blend);
  }
};

ENG_ENUM_VALUES(pkg::vcam::BlendDefinition::Style, pkg::vcam::BlendDefinition::Style::Cut,
                pkg::vcam::BlendDefinition::Style::Custom)
