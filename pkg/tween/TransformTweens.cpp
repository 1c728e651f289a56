/*
 * Builds tweens that read and write a transform's position, rotation or scale. The public
 * functions only choose an accessor pair, an axis or a space and pass them to one of four
 * builders: VectorOf, AxisOf, RotationOf or PathOf. Each builder wraps the accessors in lambdas
 * that hold a Ref to the transform, makes the tween and ends in Bind, which ties it to the
 * transform. The lambdas check the Ref on every call, because a tween can outlast the object it
 * moves.
 */
#include "pkg/tween/TransformTweens.h"

#include "engine/scene/Transform.h"
#include "pkg/tween/TweenManager.h"
#include "pkg/tween/Tweens.h"

namespace pkg::tween {

using eng::Quaternion;
using eng::Transform;
using eng::Vector3;

namespace {

// The setters return the base TweenPtr, so this hands back the pointer it was given, and callers
// keep the concrete type. The target is the bare address that DOKill later passes to Tweens::Kill,
// while the link lets the tween notice that the transform is gone.
template <class T>
std::shared_ptr<T> Bind(const std::shared_ptr<T>& tween, Transform* t) {
  tween->SetTarget(t);
  tween->SetLink(t);
  return tween;
}

// Transform's accessors return by value or by reference; these wrappers give one shape.
Vector3 GetPosition(Transform* t) { return t->position(); }
Vector3 GetLocalPosition(Transform* t) { return t->localPosition(); }
Vector3 GetLocalScale(Transform* t) { return t->localScale(); }
void SetPosition(Transform* t, const Vector3& v) { t->SetPosition(v); }
void SetLocalPosition(Transform* t, const Vector3& v) { t->SetLocalPosition(v); }
void SetLocalScale(Transform* t, const Vector3& v) { t->SetLocalScale(v); }

using Get = Vector3 (*)(Transform*);
using Set = void (*)(Transform*, const Vector3&);

// Tweens all three components as one value. If the transform is gone, reading gives a default
// vector and writing does nothing.
std::shared_ptr<Vector3Tweener> VectorOf(Transform* t, Get get, Set set, const Vector3& end, float duration,
                                         bool snapping) {
  eng::Ref<Transform> ref(t);
  auto tween = Tweens::To<Vector3>([ref, get] { return ref ? get(ref.get()) : Vector3(); },
                                   [ref, set](const Vector3& v) {
                                     if (ref) set(ref.get(), v);
                                   },
                                   end, duration);
  tween->SetSnapping(snapping);
  return Bind(tween, t);
}

// Tweens one component, with axis 0, 1 or 2 for x, y or z.
std::shared_ptr<FloatTweener> AxisOf(Transform* t, Get get, Set set, int axis, float end, float duration,
                                     bool snapping) {
  eng::Ref<Transform> ref(t);
  auto tween = Tweens::To<float>([ref, get, axis] { return ref ? get(ref.get())[axis] : 0.0f; },
                                 [ref, get, set, axis](const float& v) {
                                   if (!ref) return;
                                   // The whole vector is read afresh at each write and only one
                                   // component replaced: with axis 1 and v = 5, (1, 2, 3) becomes
                                   // (1, 5, 3). This lets DOMoveX and DOMoveY run together on one
                                   // transform without undoing each other.
                                   Vector3 value = get(ref.get());
                                   value[axis] = v;
                                   set(ref.get(), value);
                                 },
                                 end, duration);
  tween->SetSnapping(snapping);
  return Bind(tween, t);
}

// Takes the end either as Euler angles or as a quaternion. One of the two pointers must be set,
// since q is dereferenced whenever euler is null; if both are set, euler wins. They are read only
// during the call, as the tweener stores its own copy, so callers may pass the address of a
// parameter.
std::shared_ptr<RotationTweener> RotationOf(Transform* t, bool local, const Vector3* euler, const Quaternion* q,
                                            float duration, RotateMode mode) {
  eng::Ref<Transform> ref(t);
  RotationTweener::Getter getter = [ref, local] {
    return ref ? (local ? ref->localRotation() : ref->rotation()) : Quaternion();
  };
  RotationTweener::Setter setter = [ref, local](const Quaternion& v) {
    if (!ref) return;
    if (local)
      ref->SetLocalRotation(v);
    else
      ref->SetRotation(v);
  };
  // mode reaches only the Euler constructor; the quaternion one sets RotateMode::Fast itself.
  std::shared_ptr<RotationTweener> tween =
      euler ? std::make_shared<RotationTweener>(getter, setter, *euler, duration, mode)
            : std::make_shared<RotationTweener>(getter, setter, *q, duration);
  // This tween is made here directly and not through Tweens::To, so it has to be registered here.
  TweenManager::Current().Register(tween);
  return Bind(tween, t);
}

// Like RotationOf, picks world or parent space by a flag captured in both lambdas, so reading and
// writing stay in the same space.
std::shared_ptr<PathTweener> PathOf(Transform* t, bool local, std::vector<Vector3> waypoints, float duration,
                                    PathType type, bool closed) {
  eng::Ref<Transform> ref(t);
  PathTweener::Getter getter = [ref, local] {
    return ref ? (local ? ref->localPosition() : ref->position()) : Vector3();
  };
  PathTweener::Setter setter = [ref, local](const Vector3& v) {
    if (!ref) return;
    if (local)
      ref->SetLocalPosition(v);
    else
      ref->SetPosition(v);
  };
  // The waypoints are moved into the tweener; the local vector must not be used after this.
  auto tween = std::make_shared<PathTweener>(getter, setter, std::move(waypoints), duration, type, closed);
  TweenManager::Current().Register(tween);
  return Bind(tween, t);
}

}  // namespace

std::shared_ptr<Vector3Tweener> DOMove(Transform* t, const Vector3& end, float duration, bool snapping) {
  return VectorOf(t, GetPosition, SetPosition, end, duration, snapping);
}
std::shared_ptr<FloatTweener> DOMoveX(Transform* t, float end, float duration, bool snapping) {
  return AxisOf(t, GetPosition, SetPosition, 0, end, duration, snapping);
}
std::shared_ptr<FloatTweener> DOMoveY(Transform* t, float end, float duration, bool snapping) {
  return AxisOf(t, GetPosition, SetPosition, 1, end, duration, snapping);
}
std::shared_ptr<FloatTweener> DOMoveZ(Transform* t, float end, float duration, bool snapping) {
  return AxisOf(t, GetPosition, SetPosition, 2, end, duration, snapping);
}
// Works on the position relative to the parent, so the tween goes along with a parent that moves.
std::shared_ptr<Vector3Tweener> DOLocalMove(Transform* t, const Vector3& end, float duration, bool snapping) {
  return VectorOf(t, GetLocalPosition, SetLocalPosition, end, duration, snapping);
}
std::shared_ptr<FloatTweener> DOLocalMoveX(Transform* t, float end, float duration, bool snapping) {
  return AxisOf(t, GetLocalPosition, SetLocalPosition, 0, end, duration, snapping);
}
std::shared_ptr<FloatTweener> DOLocalMoveY(Transform* t, float end, float duration, bool snapping) {
  return AxisOf(t, GetLocalPosition, SetLocalPosition, 1, end, duration, snapping);
}
std::shared_ptr<FloatTweener> DOLocalMoveZ(Transform* t, float end, float duration, bool snapping) {
  return AxisOf(t, GetLocalPosition, SetLocalPosition, 2, end, duration, snapping);
}

std::shared_ptr<RotationTweener> DORotate(Transform* t, const Vector3& endEuler, float duration, RotateMode mode) {
  return RotationOf(t, false, &endEuler, nullptr, duration, mode);
}
std::shared_ptr<RotationTweener> DOLocalRotate(Transform* t, const Vector3& endEuler, float duration,
                                               RotateMode mode) {
  return RotationOf(t, true, &endEuler, nullptr, duration, mode);
}
// No RotateMode is offered here: a quaternion holds no count of whole turns, so there is nothing
// for FastBeyond360 to keep.
std::shared_ptr<RotationTweener> DORotateQuaternion(Transform* t, const Quaternion& end, float duration) {
  return RotationOf(t, false, nullptr, &end, duration, RotateMode::Fast);
}
std::shared_ptr<RotationTweener> DOLocalRotateQuaternion(Transform* t, const Quaternion& end, float duration) {
  return RotationOf(t, true, nullptr, &end, duration, RotateMode::Fast);
}

// Scale has only a local form, and snapping is fixed to false for all the scale tweens.
std::shared_ptr<Vector3Tweener> DOScale(Transform* t, const Vector3& end, float duration) {
  return VectorOf(t, GetLocalScale, SetLocalScale, end, duration, false);
}
// Uniform scale: an end of 2 becomes (2, 2, 2), whatever the proportions were at the start.
std::shared_ptr<Vector3Tweener> DOScale(Transform* t, float end, float duration) {
  return DOScale(t, Vector3(end, end, end), duration);
}
std::shared_ptr<FloatTweener> DOScaleX(Transform* t, float end, float duration) {
  return AxisOf(t, GetLocalScale, SetLocalScale, 0, end, duration, false);
}
std::shared_ptr<FloatTweener> DOScaleY(Transform* t, float end, float duration) {
  return AxisOf(t, GetLocalScale, SetLocalScale, 1, end, duration, false);
}
std::shared_ptr<FloatTweener> DOScaleZ(Transform* t, float end, float duration) {
  return AxisOf(t, GetLocalScale, SetLocalScale, 2, end, duration, false);
}

std::shared_ptr<PathTweener> DOPath(Transform* t, std::vector<Vector3> waypoints, float duration, PathType type,
                                    bool closed) {
  return PathOf(t, false, std::move(waypoints), duration, type, closed);
}
std::shared_ptr<PathTweener> DOLocalPath(Transform* t, std::vector<Vector3> waypoints, float duration, PathType type,
                                         bool closed) {
  return PathOf(t, true, std::move(waypoints), duration, type, closed);
}

// Reaches the tweens made here because Bind stored this same pointer as their target.
int DOKill(Transform* t, bool complete) { return Tweens::Kill(t, complete); }

}  // namespace pkg::tween
