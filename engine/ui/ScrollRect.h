/*
 * Keeps the settings, drag state and last snapshot of a scrolling component. The handlers react to
 * pointer events, and LateUpdate carries on the movement between them and compares against the
 * snapshot to raise onValueChanged. Both work on the same velocity and cached bounds. Without
 * content the handlers, the position setters and LateUpdate do not move anything.
 */
#pragma once
#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIEvent.h"

namespace eng {

class RectTransform;

// Scrolls its content rectangle inside the viewport by dragging and the wheel: elastic
// or clamped at the edges, with inertia after a drag. onValueChanged gets the normalised
// position (0..1 per axis, 0 at the left / bottom) whenever the content moves.
class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
  ENG_TYPE(ScrollRect, Behaviour)

 public:
  // Unrestricted skips edge correction, Elastic lets content pass an edge and springs it back, and
  // Clamped cuts drags, wheel moves and glides off at the edge.
  enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

  RectTransform* content() const;
  void SetContent(RectTransform* r);
  RectTransform* viewport() const;
  void SetViewport(RectTransform* r);
  bool horizontal() const { return horizontal_; }
  void SetHorizontal(bool v) { horizontal_ = v; }
  bool vertical() const { return vertical_; }
  void SetVertical(bool v) { vertical_ = v; }
  MovementType movementType() const { return movementType_; }
  void SetMovementType(MovementType m) { movementType_ = m; }
  float elasticity() const { return elasticity_; }
  void SetElasticity(float e) { elasticity_ = e; }
  bool inertia() const { return inertia_; }
  void SetInertia(bool v) { inertia_ = v; }
  float decelerationRate() const { return decelerationRate_; }
  void SetDecelerationRate(float r) { decelerationRate_ = r; }
  float scrollSensitivity() const { return scrollSensitivity_; }
  void SetScrollSensitivity(float s) { scrollSensitivity_ = s; }
  Vector2 velocity() const { return velocity_; }
  // In units per second. With inertia off, LateUpdate resets it to zero on an axis that is not
  // springing back, unless a drag is running.
  void SetVelocity(const Vector2& v) { velocity_ = v; }
  UIEvent<Vector2>& onValueChanged() { return onValueChanged_; }

  Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
  void SetNormalizedPosition(const Vector2& p);
  float horizontalNormalizedPosition() const;
  void SetHorizontalNormalizedPosition(float v) { SetNormalizedPosition(v, 0); }
  float verticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float v) { SetNormalizedPosition(v, 1); }
  void StopMovement() { velocity_ = Vector2::zero(); }

  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;
  void OnScroll(PointerEventData& eventData) override;
  void LateUpdate() override;
  void OnDisable() override;

  static void DescribeFields(TypeBuilder<ScrollRect>& b);

  // Listeners often hold their owner; dropping them lets a closed page be freed.
  void OnDestroy() override;

 private:
  RectTransform* viewRect() const;
  void UpdateBounds() const;
  Vector2 CalculateOffset(const Vector2& delta) const;
  void SetContentAnchoredPosition(Vector2 position);
  void SetNormalizedPosition(float value, int axis);
  void UpdatePrevData();
  static float RubberDelta(float overStretching, float viewSize);

  Ref<RectTransform> content_;
  Ref<RectTransform> viewport_;
  bool horizontal_ = true;
  bool vertical_ = true;
  MovementType movementType_ = MovementType::Elastic;
  // Smooth time of the elastic spring-back; smaller values return faster.
  float elasticity_ = 0.1f;
  bool inertia_ = true;
  // Share of the velocity left after one second of gliding.
  float decelerationRate_ = 0.135f;
  float scrollSensitivity_ = 1;

  Vector2 velocity_;
  bool dragging_ = false;
  // Set by the wheel and cleared at the end of LateUpdate.
  bool scrolling_ = false;
  // Cursor and content position at the start of the drag; OnDrag adds the cursor's movement since
  // then to the content position.
  Vector2 pointerStartLocalCursor_;
  Vector2 contentStartPosition_;
  // Both boxes are in the view's local space. They are mutable because the const position getters
  // refresh them.
  mutable Bounds viewBounds_;
  mutable Bounds contentBounds_;
  Bounds prevViewBounds_;
  Bounds prevContentBounds_;
  // Also the base for the velocity estimate during a drag.
  Vector2 prevPosition_;
  // False until the first snapshot, so there is no event for the initial placement.
  bool hasPrev_ = false;
  UIEvent<Vector2> onValueChanged_;
};

}  // namespace eng
