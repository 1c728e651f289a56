/*
 * Keeps anchors, pivot, anchored position and size in step with the Transform's local position,
 * which other code may also move. Reading or setting a position or size first syncs, taking in an
 * outside move by comparing the local position with writtenLocal_, the last one recorded here.
 * Setters then change their fields and call Changed, which writes the new local position and, when
 * the rectangle itself changed, updates the children. Parent rectangles are not stored as such but
 * worked out up the hierarchy on each request.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/ComponentOf.h"

namespace eng {

ENG_REGISTER(RectTransform) { RectTransform::DescribeFields(b); }

void RectTransform::DescribeFields(TypeBuilder<RectTransform>& b) {
  b.Field("anchorMin", &RectTransform::anchorMin_)
      .Field("anchorMax", &RectTransform::anchorMax_)
      .Field("pivot", &RectTransform::pivot_)
      .Field("anchoredPosition", &RectTransform::anchoredPosition_)
      .Field("sizeDelta", &RectTransform::sizeDelta_);
}

RectTransform* RectTransform::Of(const GameObject* go) { return ComponentOf<RectTransform>(go); }

RectTransform* RectTransform::Of(const Transform* t) { return t ? Of(t->gameObject()) : nullptr; }

RectTransform* RectTransform::Ensure(GameObject* go) {
  if (!go) return nullptr;
  if (RectTransform* rt = Of(go)) return rt;
  return go->AddComponent<RectTransform>();
}

RectTransform* RectTransform::parentRect() const {
  Transform* p = transform()->parent();
  return p ? Of(p->gameObject()) : nullptr;
}

Rect RectTransform::ParentRect() const {
  const RectTransform* p = parentRect();
  return p ? p->rect() : Rect();
}

// The point in the parent's space that anchoredPosition_ is measured from: the spot between the
// anchors at the pivot's fraction. Anchors 0 and 1 with pivot 0.5 give the parent's centre.
Vector2 RectTransform::AnchorReference(const Rect& pr) const {
  const Vector2 anchor = anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_);
  return pr.position() + Vector2::Scale(pr.size(), anchor);
}

// The stretch between the anchors plus sizeDelta, with the pivot as origin: parent width 200,
// anchors 0 and 0.5, sizeDelta 20 and pivot 0.5 give a width of 120, from -60 to 60.
Rect RectTransform::RectFor(const Vector2& parentSize) const {
  const Vector2 s = Vector2::Scale(parentSize, anchorMax_ - anchorMin_) + sizeDelta_;
  return Rect(-Vector2::Scale(s, pivot_), s);
}

void RectTransform::Sync() const { SyncWith(ParentRect()); }

void RectTransform::SyncWith(const Rect& pr) const {
  Transform* t = transform();
  if (!t) return;
  Transform* p = t->parent();
  const int parentId = p ? p->GetInstanceID() : 0;
  auto* self = const_cast<RectTransform*>(this);
  // On the first sync the stored fields win, and WriteLocal overwrites the Transform's x and y.
  if (!synced_) {
    synced_ = true;
  } else if (parentId != lastParentId_) {
    const Vector3 local = t->localPosition();
    if (!local.Equals(writtenLocal_)) {
      // Moved with its world placement: keep where it is and how big it is.
      const Vector2 oldSize = Vector2::Scale(lastParentSize_, anchorMax_ - anchorMin_) + sizeDelta_;
      // A width of 100 stretched under a parent of 200 has sizeDelta -100; under a new parent of
      // 300 it becomes -200, and the width stays 100.
      self->sizeDelta_ = oldSize - Vector2::Scale(pr.size(), anchorMax_ - anchorMin_);
      self->anchoredPosition_ = Vector2(local.x, local.y) - AnchorReference(pr);
    }
  } else {
    // Under the same parent, a changed local position is an outside move and is added to the
    // anchored position. A parent that only resized leaves it equal to writtenLocal_, so
    // WriteLocal just places the rectangle anew.
    const Vector3 local = t->localPosition();
    if (!local.Equals(writtenLocal_))
      self->anchoredPosition_ += Vector2(local.x - writtenLocal_.x, local.y - writtenLocal_.y);
  }
  lastParentId_ = parentId;
  WriteLocal(pr);
}

void RectTransform::WriteLocal(const Rect& pr) const {
  Transform* t = transform();
  lastParentSize_ = pr.size();
  const Vector2 xy = AnchorReference(pr) + anchoredPosition_;
  Vector3 local = t->localPosition();
  local.x = xy.x;
  local.y = xy.y;
  if (!local.Equals(t->localPosition())) t->SetLocalPosition(local);
  // Read back from the Transform, so the next sync compares with what it really holds.
  writtenLocal_ = t->localPosition();
}

Rect RectTransform::RefreshWithParent(const Rect& parentRect) const {
  SyncWith(parentRect);
  return RectFor(parentRect.size());
}

void RectTransform::UpdateTree(const Rect& parentRect) const {
  const Rect mine = RefreshWithParent(parentRect);
  SyncChildren(mine);
}

void RectTransform::SyncChildren(const Rect& mine) const {
  Transform* t = transform();
  // A child without a RectTransform ends the walk on its branch, so rectangles deeper below it are
  // not reached from here.
  for (int i = 0, n = t->childCount(); i < n; ++i)
    if (const RectTransform* child = Of(t->GetChild(i))) child->UpdateTree(mine);
}

void RectTransform::ForceUpdateRectTransforms() { UpdateTree(ParentRect()); }

void RectTransform::Changed(bool sizeChanged) {
  const Rect pr = ParentRect();
  WriteLocal(pr);
  if (sizeChanged) SyncChildren(RectFor(pr.size()));
}

void RectTransform::SetAnchorMin(const Vector2& v) {
  if (anchorMin_.Equals(v)) return;
  // Syncing before the change takes in an outside move under the old anchors; afterwards it would
  // be read with the wrong ones.
  Sync();
  anchorMin_ = v;
  Changed(true);
}

void RectTransform::SetAnchorMax(const Vector2& v) {
  if (anchorMax_.Equals(v)) return;
  Sync();
  anchorMax_ = v;
  Changed(true);
}

void RectTransform::SetPivot(const Vector2& v) {
  if (pivot_.Equals(v)) return;
  Sync();
  pivot_ = v;
  Changed(true);  // the rect moves around the pivot, so children move too
}

Vector2 RectTransform::anchoredPosition() const {
  Sync();
  return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(const Vector2& v) {
  Sync();
  anchoredPosition_ = v;
  Changed(false);
}

Vector3 RectTransform::anchoredPosition3D() const {
  const Vector2 xy = anchoredPosition();
  return {xy.x, xy.y, transform()->localPosition().z};
}

void RectTransform::SetAnchoredPosition3D(const Vector3& v) {
  Sync();
  anchoredPosition_ = Vector2(v.x, v.y);
  Vector3 local = transform()->localPosition();
  local.z = v.z;
  // This changes the local position outside WriteLocal, but Changed records it right after, so the
  // next sync does not mistake it for an outside move.
  transform()->SetLocalPosition(local);
  Changed(false);
}

Vector2 RectTransform::sizeDelta() const {
  Sync();
  return sizeDelta_;
}

void RectTransform::SetSizeDelta(const Vector2& v) {
  // The sync precedes the comparison because a change of parent can alter sizeDelta_.
  Sync();
  if (sizeDelta_.Equals(v)) return;
  sizeDelta_ = v;
  Changed(true);
}

Vector2 RectTransform::offsetMin() const {
  Sync();
  return anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_);
}

void RectTransform::SetOffsetMin(const Vector2& v) {
  Sync();
  // Moves the lower left corner and leaves the upper right one in place. With size 100, pivot 0.5
  // and position 0, changing the offset from -50 to -30 gives size 80 and position 10, and
  // offsetMax stays 50.
  const Vector2 delta = v - (anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_));
  sizeDelta_ -= delta;
  anchoredPosition_ += Vector2::Scale(delta, Vector2::one() - pivot_);
  Changed(true);
}

Vector2 RectTransform::offsetMax() const {
  Sync();
  return anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2::one() - pivot_);
}

void RectTransform::SetOffsetMax(const Vector2& v) {
  Sync();
  const Vector2 delta = v - (anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2::one() - pivot_));
  sizeDelta_ += delta;
  anchoredPosition_ += Vector2::Scale(delta, pivot_);
  Changed(true);
}

Rect RectTransform::rect() const {
  const Rect pr = ParentRect();
  SyncWith(pr);
  return RectFor(pr.size());
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
  const Rect r = rect();
  // Clockwise from the lower left corner.
  return {Vector3(r.xMin(), r.yMin(), 0), Vector3(r.xMin(), r.yMax(), 0), Vector3(r.xMax(), r.yMax(), 0),
          Vector3(r.xMax(), r.yMin(), 0)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  auto corners = GetLocalCorners();
  const Matrix4x4 m = transform()->localToWorldMatrix();
  for (auto& c : corners) c = m.MultiplyPoint3x4(c);
  return corners;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const Rect pr = ParentRect();
  SyncWith(pr);
  const int i = static_cast<int>(axis);
  const float parent = pr.size()[i];
  // RectFor solved for sizeDelta: size 150 under a parent of 200 with anchors 0.25 and 0.75 needs
  // 50.
  sizeDelta_[i] = size - parent * (anchorMax_[i] - anchorMin_[i]);
  Changed(true);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  Sync();
  const int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
  const bool fromMax = edge == Edge::Top || edge == Edge::Right;
  const float anchor = fromMax ? 1.0f : 0.0f;
  anchorMin_[axis] = anchor;
  anchorMax_[axis] = anchor;
  sizeDelta_[axis] = size;
  // The position is that of the pivot, counted from the edge: inset 10, size 40 and pivot 0.5 give
  // 30 from the left and -30 from the right.
  const float pos = fromMax ? -inset - size * (1.0f - pivot_[axis]) : inset + size * pivot_[axis];
  anchoredPosition_[axis] = pos;
  Changed(true);
}

}  // namespace eng
