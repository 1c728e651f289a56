/*
 * Moves a content rectangle under a view rectangle and reports where it stands. Pointer handlers
 * set the anchored position directly, while LateUpdate does the gliding and spring-back, estimates
 * the drag velocity and raises the change event. UpdateBounds measures both rectangles in the
 * view's local space, and CalculateOffset turns those boxes into an edge correction. The boxes are
 * cached, so UpdateBounds must run before code that reads them and again after the content moves.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>
#include <limits>

#include "engine/math/Mathf.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace eng {

ENG_REGISTER(ScrollRect) { ScrollRect::DescribeFields(b); }

void ScrollRect::DescribeFields(TypeBuilder<ScrollRect>& b) {
  b.Field("content", &ScrollRect::content_)
      .Field("viewport", &ScrollRect::viewport_)
      .Field("horizontal", &ScrollRect::horizontal_)
      .Field("vertical", &ScrollRect::vertical_)
      .Field("movementType", &ScrollRect::movementType_)
      .Field("elasticity", &ScrollRect::elasticity_)
      .Field("inertia", &ScrollRect::inertia_)
      .Field("decelerationRate", &ScrollRect::decelerationRate_)
      .Field("scrollSensitivity", &ScrollRect::scrollSensitivity_);
}

// Without a viewport the component's own object is the view. Ensure adds a RectTransform if that
// object has none, so this const method can change the object.
RectTransform* ScrollRect::viewRect() const {
  if (RectTransform* v = viewport_.get()) return v;
  return RectTransform::Ensure(gameObject());
}

void ScrollRect::UpdateBounds() const {
  RectTransform* view = viewRect();
  const Rect vr = view->rect();
  viewBounds_ = Bounds(Vector3(vr.center().x, vr.center().y, 0), Vector3(vr.width(), vr.height(), 0));
  RectTransform* c = content_.get();
  if (!c) {
    contentBounds_ = Bounds();
    return;
  }
  // The content's corners in the view's space.
  const auto corners = c->GetWorldCorners();
  const Matrix4x4 toView = view->transform()->worldToLocalMatrix();
  // Starting from inverted extremes lets the first corner set both ends.
  Vector3 vmin(std::numeric_limits<float>::max(), std::numeric_limits<float>::max(), 0);
  Vector3 vmax(-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(), 0);
  for (const auto& w : corners) {
    const Vector3 p = toView.MultiplyPoint3x4(w);
    vmin = Vector3(std::min(vmin.x, p.x), std::min(vmin.y, p.y), 0);
    vmax = Vector3(std::max(vmax.x, p.x), std::max(vmax.y, p.y), 0);
  }
  Bounds b;
  b.SetMinMax(vmin, vmax);
  // Content smaller than the view counts as view-sized, placed by its pivot.
  Vector3 size = b.size();
  Vector3 center = b.center();
  const Vector2 pivot = c->pivot();
  // The padding keeps the pivot's side in place. With a view 100 wide, content spanning 0 to 60
  // and pivot.x = 0, the excess is 40 and the center moves from 30 to 50, so the box spans 0 to
  // 100 and the left edge stays. A pivot of 0.5 pads both sides equally.
  const Vector3 excess = viewBounds_.size() - size;
  if (excess.x > 0) {
    center.x -= excess.x * (pivot.x - 0.5f);
    size.x = viewBounds_.size().x;
  }
  if (excess.y > 0) {
    center.y -= excess.y * (pivot.y - 0.5f);
    size.y = viewBounds_.size().y;
  }
  contentBounds_ = Bounds(center, size);
}

// Answers the correction that closes a gap at an edge if the content moved by delta from its
// cached bounds. With the view at 0 to 100, content at 0 to 200 and delta.x = 30, the left edge
// would lie at 30, so offset.x is -30. Gaps up to 0.001 are ignored, and a disabled axis gets 0.
Vector2 ScrollRect::CalculateOffset(const Vector2& delta) const {
  Vector2 offset;
  if (movementType_ == MovementType::Unrestricted) return offset;
  Vector2 min(contentBounds_.min().x, contentBounds_.min().y);
  Vector2 max(contentBounds_.max().x, contentBounds_.max().y);
  if (horizontal_) {
    min.x += delta.x;
    max.x += delta.x;
    const float maxOffset = viewBounds_.max().x - max.x;
    const float minOffset = viewBounds_.min().x - min.x;
    if (minOffset < -0.001f) offset.x = minOffset;
    else if (maxOffset > 0.001f) offset.x = maxOffset;
  }
  if (vertical_) {
    min.y += delta.y;
    max.y += delta.y;
    const float maxOffset = viewBounds_.max().y - max.y;
    const float minOffset = viewBounds_.min().y - min.y;
    if (maxOffset > 0.001f) offset.y = maxOffset;
    else if (minOffset < -0.001f) offset.y = minOffset;
  }
  return offset;
}

// Damps an overshoot so that it grows ever more slowly and stays below viewSize. An overshoot of
// 100 in a view of 100 gives (1 - 1 / 1.55) * 100, about 35.5, with the sign kept.
float ScrollRect::RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0) return 0;
  return (1 - 1 / ((std::fabs(overStretching) * 0.55f / viewSize) + 1)) * viewSize * Mathf::Sign(overStretching);
}

// Keeps a disabled axis where it is, and refreshes the bounds after a real move so that they match
// the new position.
void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
  RectTransform* c = content_.get();
  if (!c) return;
  const Vector2 current = c->anchoredPosition();
  if (!horizontal_) position.x = current.x;
  if (!vertical_) position.y = current.y;
  if (!(position == current)) {
    c->SetAnchoredPosition(position);
    UpdateBounds();
  }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  // Stops a running glide before the drag starts. An elastic spring-back still goes on in
  // LateUpdate, from zero speed.
  velocity_ = Vector2::zero();
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !content_) return;
  UpdateBounds();
  // The cursor is kept in the view's space, which does not move with the content. OnDrag works
  // from this start pair each time, so rounding and edge corrections do not add up over a drag.
  pointerStartLocalCursor_ = Vector2::zero();
  RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), eventData.position, pointerStartLocalCursor_,
                                                         eventData.pressEventCamera());
  contentStartPosition_ = content_->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
  if (!dragging_ || eventData.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !content_)
    return;
  Vector2 localCursor;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), eventData.position, localCursor,
                                                                eventData.pressEventCamera()))
    return;
  UpdateBounds();
  const Vector2 pointerDelta = localCursor - pointerStartLocalCursor_;
  Vector2 position = contentStartPosition_ + pointerDelta;
  // The bounds belong to the current position, so the wanted one is passed as a difference from
  // it.
  const Vector2 offset = CalculateOffset(position - content_->anchoredPosition());
  position += offset;
  // The offset has already put the content back on the edge; this returns a damped part of the
  // overshoot. Dragged 100 past the left edge of a view 100 wide, it ends about 35.5 past it.
  if (movementType_ == MovementType::Elastic) {
    if (offset.x != 0) position.x -= RubberDelta(offset.x, viewBounds_.size().x);
    if (offset.y != 0) position.y -= RubberDelta(offset.y, viewBounds_.size().y);
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
  if (!isActiveAndEnabled() || !content_) return;
  UpdateBounds();
  Vector2 delta = eventData.scrollDelta;
  delta.y *= -1;  // wheel up moves the content down
  if (vertical_ && !horizontal_) {
    // With one enabled axis the stronger wheel direction drives it, so a sideways wheel scrolls a
    // vertical list too.
    if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
    delta.x = 0;
  }
  if (horizontal_ && !vertical_) {
    if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
    delta.y = 0;
  }
  if (eventData.IsScrolling()) scrolling_ = true;
  Vector2 position = content_->anchoredPosition() + delta * scrollSensitivity_;
  // Elastic content may pass the edge here; LateUpdate brings it back.
  if (movementType_ == MovementType::Clamped) position += CalculateOffset(position - content_->anchoredPosition());
  SetContentAnchoredPosition(position);
  UpdateBounds();
}

void ScrollRect::LateUpdate() {
  RectTransform* c = content_.get();
  if (!c) return;
  UpdateBounds();
  const float dt = Time::unscaledDeltaTime();
  const Vector2 offset = CalculateOffset(Vector2::zero());
  if (!dragging_ && (!(offset == Vector2::zero()) || !(velocity_ == Vector2::zero())) && dt > 0) {
    Vector2 position = c->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      if (movementType_ == MovementType::Elastic && offset[axis] != 0) {
        float speed = velocity_[axis];
        float smoothTime = elasticity_;
        // Spring-back is slower in a frame with wheel input: 0.1 becomes 0.3.
        if (scrolling_) smoothTime *= 3.0f;
        position[axis] = Mathf::SmoothDamp(c->anchoredPosition()[axis], c->anchoredPosition()[axis] + offset[axis],
                                           speed, smoothTime, Mathf::Infinity, dt);
        if (std::fabs(speed) < 1) speed = 0;
        velocity_[axis] = speed;
      } else if (inertia_) {
        // Raising the rate to dt makes the decay independent of frame rate: at 0.135, a velocity
        // of 1000 falls to 135 after one second, however many frames that takes.
        velocity_[axis] *= std::pow(decelerationRate_, dt);
        if (std::fabs(velocity_[axis]) < 1) velocity_[axis] = 0;
        position[axis] += velocity_[axis] * dt;
      } else {
        velocity_[axis] = 0;
      }
    }
    if (movementType_ == MovementType::Clamped) {
      const Vector2 clampOffset = CalculateOffset(position - c->anchoredPosition());
      position += clampOffset;
    }
    SetContentAnchoredPosition(position);
  }
  if (dragging_ && inertia_ && dt > 0) {
    // Must run before UpdatePrevData overwrites prevPosition_. The blend smooths out single jumps:
    // at dt = 0.02 a frame takes over a fifth of the new velocity. OnEndDrag leaves the result for
    // the glide.
    const Vector2 newVelocity = (c->anchoredPosition() - prevPosition_) / dt;
    velocity_ = Vector2::Lerp(velocity_, newVelocity, dt * 10);
  }
  // Resizing the view or the content counts as a change too, as it can alter the normalized
  // position.
  const bool changed = !hasPrev_ || !(viewBounds_.center() == prevViewBounds_.center()) ||
                       !(viewBounds_.size() == prevViewBounds_.size()) ||
                       !(contentBounds_.center() == prevContentBounds_.center()) ||
                       !(contentBounds_.size() == prevContentBounds_.size()) || !(c->anchoredPosition() == prevPosition_);
  if (changed) {
    // The first pass only records. The snapshot follows the listeners, so a move they make through
    // SetNormalizedPosition raises no second event.
    if (hasPrev_) onValueChanged_.Invoke(normalizedPosition());
    UpdatePrevData();
  }
  scrolling_ = false;
}

void ScrollRect::UpdatePrevData() {
  prevPosition_ = content_ ? content_->anchoredPosition() : Vector2::zero();
  prevViewBounds_ = viewBounds_;
  prevContentBounds_ = contentBounds_;
  hasPrev_ = true;
}

void ScrollRect::OnDisable() {
  dragging_ = false;
  scrolling_ = false;
  velocity_ = Vector2::zero();
}

float ScrollRect::horizontalNormalizedPosition() const {
  UpdateBounds();
  const float content = contentBounds_.size().x, view = viewBounds_.size().x;
  // Nothing is hidden, so the division below would have no usable divisor; the answer is just one
  // end or the other.
  if (content <= view || Mathf::Approximately(content, view)) return viewBounds_.min().x > contentBounds_.min().x ? 1 : 0;
  return (viewBounds_.min().x - contentBounds_.min().x) / (content - view);
}

float ScrollRect::verticalNormalizedPosition() const {
  UpdateBounds();
  const float content = contentBounds_.size().y, view = viewBounds_.size().y;
  if (content <= view || Mathf::Approximately(content, view)) return viewBounds_.min().y > contentBounds_.min().y ? 1 : 0;
  return (viewBounds_.min().y - contentBounds_.min().y) / (content - view);
}

void ScrollRect::SetNormalizedPosition(const Vector2& p) {
  SetNormalizedPosition(p.x, 0);
  SetNormalizedPosition(p.y, 1);
}

// Inverse of the normalized getters. With 300 of content in a view of 100 starting at 0, 200 are
// hidden, so value 0.25 puts the content's minimum at -50. The value is not clamped, and the write
// bypasses SetContentAnchoredPosition, so it also works on an axis disabled for dragging.
void ScrollRect::SetNormalizedPosition(float value, int axis) {
  RectTransform* c = content_.get();
  if (!c) return;
  UpdateBounds();
  const float hidden = contentBounds_.size()[axis] - viewBounds_.size()[axis];
  const float contentMin = viewBounds_.min()[axis] - value * hidden;
  Vector2 anchored = c->anchoredPosition();
  const float newValue = anchored[axis] + contentMin - contentBounds_.min()[axis];
  if (std::fabs(anchored[axis] - newValue) > 0.01f) {
    anchored[axis] = newValue;
    c->SetAnchoredPosition(anchored);
    velocity_[axis] = 0;
    UpdateBounds();
  }
}

RectTransform* ScrollRect::content() const { return content_.get(); }

RectTransform* ScrollRect::viewport() const { return viewport_.get(); }

void ScrollRect::SetContent(RectTransform* r) { content_ = Ref<RectTransform>(r); }
void ScrollRect::SetViewport(RectTransform* r) { viewport_ = Ref<RectTransform>(r); }

void ScrollRect::OnDestroy() { onValueChanged_.RemoveAllListeners(); }

}  // namespace eng
