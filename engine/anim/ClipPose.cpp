/*
 * Turns animation curves into writes on an object tree. BindProperty resolves a curve's path, type
 * and property name to a BoundProperty, which Blend then uses to collect weighted values, one
 * channel per distinct property. The objects stay as they are until Apply writes the gathered
 * channels back. Apply keeps the channels, so Clear has to run before an unrelated pose is
 * gathered.
 */
#include "engine/anim/ClipPose.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace eng {
namespace {

// Gives -1 for any other suffix, the empty one included; BindProperty relies on that to tell that
// no component was named.
int ComponentIndex(std::string_view suffix) {
  if (suffix == "x" || suffix == "r") return 0;
  if (suffix == "y" || suffix == "g") return 1;
  if (suffix == "z" || suffix == "b") return 2;
  if (suffix == "w" || suffix == "a") return 3;
  return -1;
}

// "m_LocalPosition" and "localPosition" name the same property.
std::string_view Plain(std::string_view name) {
  // The size test leaves a bare "m_" alone, so the result is empty only for an empty name.
  if (name.size() > 2 && name[0] == 'm' && name[1] == '_') name.remove_prefix(2);
  return name;
}

// Compares without regard to case, so "LocalPosition", left once "m_" is removed, matches
// "localPosition". The casts matter because tolower is undefined for negative char values.
bool SameWord(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

}  // namespace

// Each early return hands back out with kind still None, so valid() is false and Blend ignores the
// result.
BoundProperty BindProperty(GameObject* root, const ClipCurve& curve) {
  BoundProperty out;
  if (!root) return out;
  Transform* node = curve.path.empty() ? root->transform() : root->transform()->Find(curve.path);
  if (!node) return out;
  std::string_view property = curve.property;
  std::string_view base = property, suffix;
  // Splits at the last dot: "m_LocalPosition.x" gives base "m_LocalPosition" and suffix "x".
  // Without a dot the suffix stays empty and base is the whole name.
  if (const size_t dot = property.rfind('.'); dot != std::string_view::npos) {
    base = property.substr(0, dot);
    suffix = property.substr(dot + 1);
  }
  if (curve.type == "Transform") {
    const int c = ComponentIndex(suffix);
    const std::string_view name = Plain(base);
    if (c < 0) return out;
    // Position, Euler angles and scale have three components, so "w" binds to nothing there; only
    // rotation takes all four.
    if (SameWord(name, "localPosition") && c < 3) out.kind = BoundProperty::Kind::Position;
    else if (SameWord(name, "localRotation")) out.kind = BoundProperty::Kind::Rotation;
    else if ((SameWord(name, "localEulerAngles") || SameWord(name, "localEulerAnglesRaw")) && c < 3)
      out.kind = BoundProperty::Kind::Euler;
    else if (SameWord(name, "localScale") && c < 3) out.kind = BoundProperty::Kind::Scale;
    else return out;
    out.component = c;
    out.owner = Ref<Object>(node);
    return out;
  }
  if (curve.type == "GameObject") {
    if (SameWord(Plain(property), "isActive")) {
      out.kind = BoundProperty::Kind::Active;
      out.owner = Ref<Object>(node->gameObject());
    }
    return out;
  }
  Component* component = node->gameObject()->GetComponent(curve.type);
  if (!component) return out;
  const TypeInfo& type = component->GetType();
  // A whole field ("speed") or a component of a vector or colour field ("tint.a").
  const FieldInfo* field = type.FindField(property);
  // Stays -1 when the whole property names a field, which is how the vector cases below recognise
  // a missing component. For "tint.a" the second lookup finds "tint" and c becomes 3.
  int c = -1;
  if (!field && !suffix.empty()) {
    field = type.FindField(base);
    c = ComponentIndex(suffix);
    if (!field || c < 0) return out;
  }
  if (!field) return out;
  // Points inside the component, so it is only good while the component lives. Read and Apply
  // check owner before they touch it.
  void* address = field->address(component);
  switch (field->type.kind) {
    case FieldKind::Float: out.kind = BoundProperty::Kind::Float; break;
    case FieldKind::Double: out.kind = BoundProperty::Kind::Double; break;
    case FieldKind::Bool: out.kind = BoundProperty::Kind::Bool; break;
    // Integer fields differ in width, so they are reached through the type's own accessors instead
    // of a cast; both must exist, since blending reads and Apply writes.
    case FieldKind::Int:
      if (c >= 0 || !field->type.getInt || !field->type.setInt) return out;
      out.kind = BoundProperty::Kind::Int;
      out.getInt = field->type.getInt;
      out.setInt = field->type.setInt;
      break;
    case FieldKind::Vector2:
    case FieldKind::Vector3:
    case FieldKind::Vector4:
    case FieldKind::Quaternion:
    case FieldKind::Color: {
      const int size = field->type.kind == FieldKind::Vector2 ? 2 : field->type.kind == FieldKind::Vector3 ? 3 : 4;
      if (c < 0 || c >= size) return out;
      out.kind = BoundProperty::Kind::Float;
      // One vector component is bound as a plain float, which needs the field's components to lie
      // in consecutive floats. BoundProperty::component stays 0 here; SameAs tells x from y by the
      // address.
      address = static_cast<float*>(address) + c;
      break;
    }
    default: return out;
  }
  out.owner = Ref<Object>(component);
  out.address = address;
  return out;
}

// Every kind is expressed as a float so that Blend can mix them alike; a null owner reads as 0.
float BoundProperty::Read() const {
  Object* o = owner.get();
  if (!o) return 0;
  switch (kind) {
    case Kind::None: return 0;
    case Kind::Position: return static_cast<Transform*>(o)->localPosition()[component];
    case Kind::Rotation: return static_cast<Transform*>(o)->localRotation()[component];
    case Kind::Euler: return static_cast<Transform*>(o)->localEulerAngles()[component];
    case Kind::Scale: return static_cast<Transform*>(o)->localScale()[component];
    case Kind::Active: return static_cast<GameObject*>(o)->activeSelf() ? 1.0f : 0.0f;
    case Kind::Float: return *static_cast<float*>(address);
    case Kind::Double: return static_cast<float>(*static_cast<double*>(address));
    case Kind::Int: return static_cast<float>(getInt(address));
    case Kind::Bool: return *static_cast<bool*>(address) ? 1.0f : 0.0f;
  }
  return 0;
}

// Order matters, as each call moves the result of the earlier ones. With a current value of 2,
// blending 10 at weight 0.5 gives 6, and then 0 at weight 0.25 gives 4.5.
void ClipPose::Blend(const BoundProperty& property, float value, float weight) {
  if (!property.valid()) return;
  for (Channel& c : channels_)
    if (c.property.SameAs(property)) {
      c.value += (value - c.value) * weight;
      return;
    }
  // The first contribution starts from what the object holds now, so a weight below 1 keeps part
  // of that value.
  const float current = property.Read();
  channels_.push_back({property, current + (value - current) * weight});
}

void ClipPose::Apply() {
  using Kind = BoundProperty::Kind;
  // Transform channels are written per transform, each vector whole.
  std::vector<Whole>& transforms = transforms_;
  transforms.clear();
  // Finds or adds the record of a transform, filled with its present values so that components
  // without a channel keep them. The reference lasts only until the next push_back, so each case
  // finishes with it before another lookup.
  auto entry = [&](Transform* t) -> Whole& {
    for (Whole& w : transforms)
      if (w.transform == t) return w;
    transforms.push_back({t, t->localPosition(), t->localEulerAngles(), t->localScale(), t->localRotation()});
    return transforms.back();
  };
  for (const Channel& c : channels_) {
    Object* o = c.property.owner.get();
    if (!o) continue;
    const int i = c.property.component;
    switch (c.property.kind) {
      case Kind::Position: {
        Whole& w = entry(static_cast<Transform*>(o));
        w.position[i] = c.value;
        w.hasPosition = true;
        break;
      }
      case Kind::Rotation: {
        Whole& w = entry(static_cast<Transform*>(o));
        w.rotation[i] = c.value;
        w.hasRotation = true;
        break;
      }
      case Kind::Euler: {
        Whole& w = entry(static_cast<Transform*>(o));
        w.euler[i] = c.value;
        w.hasEuler = true;
        break;
      }
      case Kind::Scale: {
        Whole& w = entry(static_cast<Transform*>(o));
        w.scale[i] = c.value;
        w.hasScale = true;
        break;
      }
      // Switched at once, ahead of the transform writes below, and only on a real change. A
      // blended 0.4 counts as inactive.
      case Kind::Active: {
        auto* go = static_cast<GameObject*>(o);
        const bool active = c.value > 0.5f;
        if (go->activeSelf() != active) go->SetActive(active);
        break;
      }
      case Kind::Float: *static_cast<float*>(c.property.address) = c.value; break;
      case Kind::Double: *static_cast<double*>(c.property.address) = c.value; break;
      // Rounds to the nearest integer, halves away from zero: 2.5 becomes 3.
      case Kind::Int: c.property.setInt(c.property.address, std::lround(c.value)); break;
      case Kind::Bool: *static_cast<bool*>(c.property.address) = c.value > 0.5f; break;
      case Kind::None: break;
    }
  }
  for (Whole& w : transforms) {
    if (w.hasPosition) w.transform->SetLocalPosition(w.position);
    // Components blended one by one rarely give unit length: half-way between (0,0,0,1) and
    // (0,0,1,0) is (0,0,0.5,0.5), about 0.71 long.
    if (w.hasRotation) w.transform->SetLocalRotation(w.rotation.normalized());
    // Comes after the quaternion, so the Euler angles win when a transform has both kinds of
    // channel.
    if (w.hasEuler) w.transform->SetLocalEulerAngles(w.euler);
    if (w.hasScale) w.transform->SetLocalScale(w.scale);
  }
}

}  // namespace eng
