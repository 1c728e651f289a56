#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace eng {

enum class Space { World, Self };

// Placement of a game object and its place in the hierarchy. World values are derived
// from the parent chain on demand, so nothing goes stale when a parent moves.
class Transform final : public Component {
  ENG_TYPE(Transform, Component)

 public:
  const Vector3& localPosition() const { return localPosition_; }
  void SetLocalPosition(const Vector3& p) { localPosition_ = p; hasChanged_ = true; }
  const Quaternion& localRotation() const { return localRotation_; }
  void SetLocalRotation(const Quaternion& q);
  const Vector3& localScale() const { return localScale_; }
  void SetLocalScale(const Vector3& s) { localScale_ = s; hasChanged_ = true; }
  Vector3 localEulerAngles() const;
  void SetLocalEulerAngles(const Vector3& euler);

  Vector3 position() const;
  void SetPosition(const Vector3& p);
  Quaternion rotation() const;
  void SetRotation(const Quaternion& q);
  Vector3 eulerAngles() const;
  void SetEulerAngles(const Vector3& euler);
  Vector3 lossyScale() const;
  void SetPositionAndRotation(const Vector3& p, const Quaternion& q);

  Matrix4x4 localToWorldMatrix() const;
  Matrix4x4 worldToLocalMatrix() const;
  Vector3 TransformPoint(const Vector3& p) const;
  Vector3 InverseTransformPoint(const Vector3& p) const;
  Vector3 TransformDirection(const Vector3& d) const;  // rotation only
  Vector3 InverseTransformDirection(const Vector3& d) const;
  Vector3 TransformVector(const Vector3& v) const;  // rotation and scale
  Vector3 InverseTransformVector(const Vector3& v) const;

  Vector3 right() const;
  Vector3 up() const;
  Vector3 forward() const;
  void SetRight(const Vector3& v);
  void SetUp(const Vector3& v);
  void SetForward(const Vector3& v);

  void Translate(const Vector3& delta, Space relativeTo = Space::Self);
  void Rotate(const Vector3& euler, Space relativeTo = Space::Self);
  void Rotate(const Vector3& axis, float angle, Space relativeTo = Space::Self);
  void RotateAround(const Vector3& point, const Vector3& axis, float angle);
  void LookAt(const Vector3& target, const Vector3& worldUp = Vector3(0, 1, 0));
  void LookAt(const Transform* target, const Vector3& worldUp = Vector3(0, 1, 0));

  Transform* parent() const { return parent_; }
  // Keeps the world placement by default, as a reparent should.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform* root() const;
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  bool IsChildOf(const Transform* ancestor) const;
  // A "/"-separated path of child names below this transform.
  Transform* Find(std::string_view path) const;
  void DetachChildren();
  // Path from the given ancestor (or the root) down to this transform, "a/b/c".
  std::string GetPath(const Transform* from = nullptr) const;

  bool hasChanged() const { return hasChanged_; }
  void SetHasChanged(bool changed) { hasChanged_ = changed; }

 private:
  friend class GameObject;
  friend class Scene;
  // A game object has exactly one Transform; it goes only with the object.
  bool AcceptsDestroy() const override;
  // The sibling list that holds this object: the parent's children or the scene's roots.
  std::vector<std::shared_ptr<GameObject>>* Siblings() const;

  Vector3 localPosition_{0, 0, 0};
  Quaternion localRotation_{0, 0, 0, 1};
  Vector3 localScale_{1, 1, 1};
  Transform* parent_ = nullptr;
  std::vector<std::shared_ptr<GameObject>> children_;
  bool hasChanged_ = true;
};

}  // namespace eng

#include "engine/scene/GameObject.h"
