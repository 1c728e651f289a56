/*
 * Keeps an object's position, rotation and scale relative to its parent and derives world values
 * by walking up the parent chain on each call. World setters convert their input to local values
 * through the parent and store those. The hierarchy is owned downwards: a parent, or the scene for
 * a root, holds shared pointers to its objects, while parent_ is a plain pointer back up.
 * SetParent moves that ownership from one list to another and can keep the world placement while
 * doing so.
 */
#include "engine/scene/Transform.h"

#include <algorithm>

#include "engine/console/Console.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace eng {

ENG_REGISTER(Transform) {}

// The other rotation setters end here, which is how they all raise hasChanged_.
void Transform::SetLocalRotation(const Quaternion& q) {
  localRotation_ = q;
  hasChanged_ = true;
}

Vector3 Transform::localEulerAngles() const { return localRotation_.eulerAngles(); }
void Transform::SetLocalEulerAngles(const Vector3& euler) { SetLocalRotation(Quaternion::Euler(euler)); }

// With a parent at x = 1 scaled by 2, a local x of 3 gives 1 + 2 * 3 = 7. SetPosition goes the
// other way: (7 - 1) / 2 = 3.
Vector3 Transform::position() const {
  return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(const Vector3& p) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

Quaternion Transform::rotation() const {
  return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

// Since world = parent * local, the local part is the parent's inverse times q; the order of the
// factors matters.
void Transform::SetRotation(const Quaternion& q) {
  SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q);
}

Vector3 Transform::eulerAngles() const { return rotation().eulerAngles(); }
void Transform::SetEulerAngles(const Vector3& euler) { SetRotation(Quaternion::Euler(euler)); }

// Multiplies scales axis by axis and ignores rotation, so it is only approximate under a rotated,
// unevenly scaled chain. With a parent scale of (2, 1, 1) and a child turned 90 degrees about z,
// it reports (2, 1, 1), though it is the child's y axis that gets stretched.
Vector3 Transform::lossyScale() const {
  return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
  SetPosition(p);
  SetRotation(q);
}

// The parent goes on the left so that a point passes through the local matrix first. Nothing is
// cached, so each call costs one step per ancestor.
Matrix4x4 Transform::localToWorldMatrix() const {
  Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
  return parent_ ? parent_->localToWorldMatrix() * local : local;
}

Matrix4x4 Transform::worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

Vector3 Transform::TransformPoint(const Vector3& p) const { return localToWorldMatrix().MultiplyPoint3x4(p); }
Vector3 Transform::InverseTransformPoint(const Vector3& p) const { return worldToLocalMatrix().MultiplyPoint3x4(p); }
Vector3 Transform::TransformDirection(const Vector3& d) const { return rotation() * d; }
Vector3 Transform::InverseTransformDirection(const Vector3& d) const { return Quaternion::Inverse(rotation()) * d; }
Vector3 Transform::TransformVector(const Vector3& v) const { return localToWorldMatrix().MultiplyVector(v); }
Vector3 Transform::InverseTransformVector(const Vector3& v) const { return worldToLocalMatrix().MultiplyVector(v); }

Vector3 Transform::right() const { return rotation() * Vector3(1, 0, 0); }
Vector3 Transform::up() const { return rotation() * Vector3(0, 1, 0); }
Vector3 Transform::forward() const { return rotation() * Vector3(0, 0, 1); }
// This and the next two setters replace the whole world rotation: the result depends on v alone,
// and any earlier roll about that axis is lost.
void Transform::SetRight(const Vector3& v) { SetRotation(Quaternion::FromToRotation(Vector3(1, 0, 0), v)); }
void Transform::SetUp(const Vector3& v) { SetRotation(Quaternion::FromToRotation(Vector3(0, 1, 0), v)); }
void Transform::SetForward(const Vector3& v) { SetRotation(Quaternion::LookRotation(v, Vector3(0, 1, 0))); }

// In Self space the delta is turned but not scaled, so its length stays in world units even on a
// scaled object.
void Transform::Translate(const Vector3& delta, Space relativeTo) {
  SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(delta) : delta));
}

// Multiplying on the right turns about the object's own axes, on the left about the world's. The
// axis-and-angle overload follows the same rule.
void Transform::Rotate(const Vector3& euler, Space relativeTo) {
  Quaternion q = Quaternion::Euler(euler);
  if (relativeTo == Space::Self)
    SetLocalRotation(localRotation_ * q);
  else
    SetRotation(q * rotation());
}

void Transform::Rotate(const Vector3& axis, float angle, Space relativeTo) {
  if (relativeTo == Space::Self)
    SetLocalRotation(localRotation_ * Quaternion::AngleAxis(angle, axis));
  else
    SetRotation(Quaternion::AngleAxis(angle, axis) * rotation());
}

// Swings the offset from the point, then turns the object by the same amount. Around x = 1, an
// object at x = 3 turned 180 degrees about y has its offset go from 2 to -2 and lands at x = -1.
void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angle) {
  Quaternion q = Quaternion::AngleAxis(angle, axis);
  SetPosition(point + q * (position() - point));
  SetRotation(q * rotation());
}

void Transform::LookAt(const Vector3& target, const Vector3& worldUp) {
  Vector3 dir = target - position();
  // The limit is on the squared length, so a target closer than 1e-6 leaves the rotation alone:
  // there is no usable direction to face.
  if (dir.sqrMagnitude() < 1e-12f) return;
  SetRotation(Quaternion::LookRotation(dir, worldUp));
}

void Transform::LookAt(const Transform* target, const Vector3& worldUp) {
  if (target) LookAt(target->position(), worldUp);
}

// Agrees once the game object is missing or no longer alive, so the Transform can go along with
// its owner.
bool Transform::AcceptsDestroy() const {
  const GameObject* go = gameObject();
  if (!go || !go->alive()) return true;
  Console::Error("a Transform cannot be destroyed on its own; destroy its game object " + go->name());
  return false;
}

// Null for an object with neither parent nor scene, such as the root of a detached tree.
std::vector<std::shared_ptr<GameObject>>* Transform::Siblings() const {
  if (parent_) return &parent_->children_;
  Scene* scene = gameObject()->scene_;
  return scene ? &scene->roots_ : nullptr;
}

// A null parent makes the object a root. Passing the current parent does nothing at all, so a
// detached object given null stays detached.
void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  if (parent == this || (parent && parent->IsChildOf(this))) return;  // would make a cycle
  GameObject* go = gameObject();
  // Measured while the old parent is still linked, because these values depend on the chain that
  // is about to change.
  Vector3 worldPos = position();
  Quaternion worldRot = rotation();
  Vector3 worldScale = lossyScale();

  // Take ownership out of the old sibling list first.
  std::shared_ptr<GameObject> self;
  if (auto* siblings = Siblings()) {
    auto it = std::find_if(siblings->begin(), siblings->end(), [&](auto& g) { return g.get() == go; });
    if (it != siblings->end()) {
      // This copy keeps the object alive: the list may hold the last owning pointer, and erasing
      // it would destroy this Transform in the middle of the call.
      self = *it;
      siblings->erase(it);
    }
  }
  // An object in no list is owned from elsewhere, so ownership is shared with that holder. It must
  // already be managed by a shared_ptr, or shared_from_this throws.
  if (!self) self = std::static_pointer_cast<GameObject>(go->shared_from_this());

  Scene* scene = go->scene();
  parent_ = parent;
  go->template_ = false;
  if (parent) {
    go->scene_ = nullptr;
    parent->children_.push_back(std::move(self));
  } else {
    // Back to the root of its scene; a part taken out of a template joins the active one
    // (the loading one while a scene loads).
    if (!scene) scene = SceneManager::Get().sceneForNewObjects();
    scene->AddRoot(std::move(self));
  }
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    Vector3 parentScale = parent ? parent->lossyScale() : Vector3(1, 1, 1);
    // A world scale of 6 under a parent scale of 2 becomes a local 3. On an axis where the
    // parent's scale is 0, the world value is kept as the local one.
    auto safeDiv = [](float a, float b) { return b == 0 ? a : a / b; };
    SetLocalScale(Vector3(safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                          safeDiv(worldScale.z, parentScale.z)));
  }
  hasChanged_ = true;
  go->RefreshActivity();
}

Transform* Transform::root() const {
  const Transform* t = this;
  while (t->parent_) t = t->parent_;
  return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[index]->transform();
}

int Transform::GetSiblingIndex() const {
  auto* siblings = Siblings();
  if (!siblings) return 0;
  for (size_t i = 0; i < siblings->size(); ++i)
    if ((*siblings)[i].get() == gameObject()) return static_cast<int>(i);
  return 0;
}

// The index counts positions after the object has been taken out. In A, B, C, moving A to 2 leaves
// B, C and then gives B, C, A. SetAsLastSibling passes 3 here, which is clamped to 2.
void Transform::SetSiblingIndex(int index) {
  auto* siblings = Siblings();
  if (!siblings) return;
  int from = GetSiblingIndex();
  auto self = (*siblings)[from];
  siblings->erase(siblings->begin() + from);
  index = std::clamp(index, 0, static_cast<int>(siblings->size()));
  siblings->insert(siblings->begin() + index, std::move(self));
}

void Transform::SetAsLastSibling() {
  auto* siblings = Siblings();
  if (siblings) SetSiblingIndex(static_cast<int>(siblings->size()));
}

// An object counts as its own child, which SetParent and the saving of references rely on. A null
// ancestor gives false.
bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == ancestor) return true;
  return false;
}

// An empty path returns this transform. At each level the first living child with the name is
// followed, with no second try: if it lacks the next part, the result is null even when a later
// sibling of the same name has it.
Transform* Transform::Find(std::string_view path) const {
  const Transform* t = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (const auto& child : t->children_)
      if (child->alive() && child->name() == part) {
        next = child->transform();
        break;
      }
    if (!next) return nullptr;
    t = next;
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return const_cast<Transform*>(t);
}

// The loop ends because each SetParent call removes that child from children_.
void Transform::DetachChildren() {
  while (!children_.empty()) children_.back()->transform()->SetParent(nullptr, true);
}

// The ancestor's own name is left out: from Cup, the path is "Lid/Knob", and with null it is
// "Cup/Lid/Knob". If from is not above this transform, the walk goes on to the root as it does for
// null.
std::string Transform::GetPath(const Transform* from) const {
  std::string path;
  for (const Transform* t = this; t && t != from; t = t->parent_)
    path = path.empty() ? t->gameObject()->name() : t->gameObject()->name() + "/" + path;
  return path;
}

}  // namespace eng
