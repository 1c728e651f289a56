#pragma once
#include <string>
#include <vector>

#include "engine/anim/AnimationEvent.h"
#include "engine/anim/KeyframeTraits.h"
#include "engine/math/AnimationCurve.h"
#include "engine/object/Object.h"
#include "engine/object/TypeRegistry.h"

namespace eng {

class GameObject;

// One keyed curve of a clip: which object (a path below the animated root, "" for the root),
// which component type, and which property. Transform properties are localPosition.x/y/z,
// localRotation.x/y/z/w, localEulerAngles.x/y/z and localScale.x/y/z; GameObject has isActive;
// any other registered component exposes its float, int and bool fields by name, and the
// components of its vector and colour fields as name.x or name.r and so on.
struct ClipCurve {
  std::string path;
  std::string type = "Transform";
  std::string property;
  std::vector<Keyframe> keys;

  const AnimationCurve& curve() const;

 private:
  friend class AnimationClip;
  mutable AnimationCurve built_;
  mutable bool isBuilt_ = false;
};

// Keyed curves on the properties of an object tree, and events at times. A clip is an
// asset; animators sample it on the objects below them.
class AnimationClip : public Object {
  ENG_TYPE(AnimationClip, Object)

 public:
  AnimationClip();

  // The last key or event time, unless set.
  float length() const;
  void SetLength(float seconds) { length_ = seconds; }
  float frameRate() const { return frameRate_; }
  void SetFrameRate(float fps) { frameRate_ = fps; }
  bool isLooping() const { return loop_; }
  void SetLooping(bool loop) { loop_ = loop; }

  // Replaces the curve of that binding; an empty curve removes it.
  void SetCurve(const std::string& path, const std::string& type, const std::string& property,
                const AnimationCurve& curve);
  void ClearCurves() { curves_.clear(); }
  const std::vector<ClipCurve>& curves() const { return curves_; }

  void AddEvent(const AnimationEvent& event);
  const std::vector<AnimationEvent>& events() const { return events_; }

  // Puts the object tree under root into the clip's pose at time (seconds), no events.
  void SampleAnimation(GameObject* root, float time) const;

  static void DescribeFields(TypeBuilder<AnimationClip>& b);

 private:
  float length_ = -1.0f;  // negative: from the keys
  float frameRate_ = 60.0f;
  bool loop_ = false;
  std::vector<ClipCurve> curves_;
  std::vector<AnimationEvent> events_;
};

}  // namespace eng

template <>
struct eng::StructTraits<eng::ClipCurve> {
  static constexpr const char* kTypeName = "ClipCurve";
  static void Describe(eng::TypeBuilder<eng::ClipCurve>& b) {
    b.Field("path", &eng::ClipCurve::path)
        .Field("type", &eng::ClipCurve::type)
        .Field("property", &eng::ClipCurve::property)
        .Field("keys", &eng::ClipCurve::keys);
  }
};
