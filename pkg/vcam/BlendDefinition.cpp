/*
 * Maps the elapsed share of a camera blend to its progress, and picks the blend for a pair of
 * camera names, with wildcards ranked below an exact pair.
 */
#include "pkg/vcam/BlendDefinition.h"

#include "engine/math/AnimationCurve.h"
#include "engine/math/Mathf.h"

namespace pkg::vcam {

float BlendDefinition::Weight(float t) const {
  t = eng::Mathf::Clamp01(t);
  switch (style) {
    case Style::Cut: return 1.0f;
    // Flat at both ends: t = 0.25 gives 0.0625 * 2.5 = 0.15625, and t = 0.5 gives 0.5.
    case Style::EaseInOut: return t * t * (3 - 2 * t);
    case Style::EaseIn: return t * t * (2 - t);       // flat start, straight arrival
    case Style::EaseOut: return t * (1 + t - t * t);  // straight start, flat arrival
    case Style::HardIn: return t * t * t;
    case Style::HardOut: return 1 - (1 - t) * (1 - t) * (1 - t);
    case Style::Linear: return t;
    case Style::Custom:
      if (customCurve.empty()) return t;
      // The curve may overshoot between its keys, so its value is held to 0..1.
      return eng::Mathf::Clamp01(eng::AnimationCurve(customCurve).Evaluate(t));
  }
  return t;
}

BlendDefinition BlenderSettings::GetBlendForVirtualCameras(const std::string& fromName, const std::string& toName,
                                                           const BlendDefinition& defaultBlend) const {
  const BlendDefinition* fromAny = nullptr;
  const BlendDefinition* toAny = nullptr;
  for (const CustomBlend& c : customBlends) {
    // An exact pair ends the search even after a wildcard was noted; among equal wildcards the
    // first in the list is kept.
    if (c.from == fromName && c.to == toName) return c.blend;
    if (c.from == fromName && c.to == kAnyCamera && !fromAny) fromAny = &c.blend;
    if (c.from == kAnyCamera && c.to == toName && !toAny) toAny = &c.blend;
  }
  if (fromAny) return *fromAny;
  if (toAny) return *toAny;
  return defaultBlend;
}

}  // namespace pkg::vcam
