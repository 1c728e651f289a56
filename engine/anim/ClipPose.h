#pragma once
#include <cstdint>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"

namespace eng {

class GameObject;
class Transform;

// The property a clip curve drives, found on an object tree.
struct BoundProperty {
  enum class Kind { None, Position, Rotation, Euler, Scale, Active, Float, Double, Int, Bool };
  Kind kind = Kind::None;
  int component = 0;  // x y z w (r g b a)
  Ref<Object> owner;  // the transform, game object or component
  void* address = nullptr;
  int64_t (*getInt)(const void*) = nullptr;  // integral and enum fields of any width
  void (*setInt)(void*, int64_t) = nullptr;

  bool valid() const { return kind != Kind::None && owner; }
  float Read() const;
  bool SameAs(const BoundProperty& o) const {
    return kind == o.kind && component == o.component && owner.raw() == o.owner.raw() && address == o.address;
  }
};

// An unknown path, type or property binds to nothing (kind None).
BoundProperty BindProperty(GameObject* root, const ClipCurve& curve);

// Values gathered from clips and layers before they are written, so rotations are set whole
// and blends see every contribution.
class ClipPose {
 public:
  // Moves the property toward value by weight (1 replaces what was there).
  void Blend(const BoundProperty& property, float value, float weight);
  void Apply();
  void Clear() { channels_.clear(); }

 private:
  struct Channel {
    BoundProperty property;
    float value;
  };
  // A transform's channels, written whole.
  struct Whole {
    Transform* transform;
    Vector3 position, euler, scale;
    Quaternion rotation;
    bool hasPosition = false, hasRotation = false, hasEuler = false, hasScale = false;
  };
  std::vector<Channel> channels_;
  std::vector<Whole> transforms_;  // Apply's, kept for its storage
};

}  // namespace eng
