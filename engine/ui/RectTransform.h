#pragma once
#include <array>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace eng {

class GameObject;
class Transform;

// The UI placement of a game object. The engine's Transform stays the object's transform;
// a RectTransform sits beside it and holds anchors, pivot, anchored position and size
// delta. Its rect is computed from the parent's RectTransform (no parent rectangle counts
// as a zero rectangle at the parent's origin), and it writes the resulting x and y into
// the Transform's local position (z, rotation and scale stay the Transform's own).
//
// The anchored position is the source of the placement, as it is what layouts and pages
// set. Two things can move the Transform behind its back, and both are noticed at the
// next query: a direct local-position write (a tween) is taken over as a move of the
// anchored position; a reparent that changed the local position (worldPositionStays)
// keeps the world placement and size, one that kept the local position keeps the
// anchored position and size delta. A resize cascades to the child rectangles at once.
class RectTransform final : public Component {
  ENG_TYPE(RectTransform, Component)

 public:
  enum class Axis { Horizontal = 0, Vertical = 1 };
  enum class Edge { Left, Right, Top, Bottom };

  // The object's RectTransform, or null.
  static RectTransform* Of(const GameObject* go);
  static RectTransform* Of(const Transform* t);
  // The object's RectTransform, added when missing.
  static RectTransform* Ensure(GameObject* go);

  Vector2 anchorMin() const { return anchorMin_; }
  void SetAnchorMin(const Vector2& v);
  Vector2 anchorMax() const { return anchorMax_; }
  void SetAnchorMax(const Vector2& v);
  Vector2 pivot() const { return pivot_; }
  void SetPivot(const Vector2& v);
  Vector2 anchoredPosition() const;
  void SetAnchoredPosition(const Vector2& v);
  Vector3 anchoredPosition3D() const;
  void SetAnchoredPosition3D(const Vector3& v);
  Vector2 sizeDelta() const;
  void SetSizeDelta(const Vector2& v);
  // Lower-left and upper-right corners relative to the anchors.
  Vector2 offsetMin() const;
  void SetOffsetMin(const Vector2& v);
  Vector2 offsetMax() const;
  void SetOffsetMax(const Vector2& v);

  // The rectangle in local space, its origin at the pivot.
  Rect rect() const;
  Vector2 size() const { return rect().size(); }
  // Corners in the order bottom-left, top-left, top-right, bottom-right.
  std::array<Vector3, 4> GetLocalCorners() const;
  std::array<Vector3, 4> GetWorldCorners() const;

  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Anchors the rectangle to one parent edge, inset from it, with the given size.
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

  RectTransform* parentRect() const;
  // Brings this rectangle and the ones below it up to date with their parents.
  void ForceUpdateRectTransforms();
  // For walks that go down the tree and know the parent's rectangle: brings this one up to
  // date against it and answers its rect, without asking the parents again.
  Rect RefreshWithParent(const Rect& parentRect) const;

  static void DescribeFields(TypeBuilder<RectTransform>& b);

 private:
  // Takes over outside changes (reparent, local-position writes); then writes the
  // placement into the Transform when `write`.
  void Sync() const;
  void SyncWith(const Rect& parentRect) const;
  void WriteLocal(const Rect& parentRect) const;
  void UpdateTree(const Rect& parentRect) const;
  void SyncChildren(const Rect& ownRect) const;
  Rect ParentRect() const;
  Rect RectFor(const Vector2& parentSize) const;
  Vector2 AnchorReference(const Rect& parentRect) const;
  void Changed(bool sizeChanged);

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 anchoredPosition_{0, 0};
  Vector2 sizeDelta_{100, 100};

  // What the last sync saw and wrote, to tell outside changes apart.
  mutable bool synced_ = false;
  mutable int lastParentId_ = 0;  // instance id of the parent transform; 0 for none
  mutable Vector2 lastParentSize_{0, 0};
  mutable Vector3 writtenLocal_{0, 0, 0};
};

}  // namespace eng
