/*
 * Keeps a number within limits and maps it to and from positions along one axis. Presses and drags
 * go through UpdateDrag to a fraction from 0 to 1, then through SetNormalizedValue to Set, which
 * clamps, stores, redraws and notifies. In the other direction UpdateVisuals turns the stored
 * value back into a fraction and writes it as anchors on the fill and the handle.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/scene/Transform.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace eng {

ENG_REGISTER(Slider) { Slider::DescribeFields(b); }

void Slider::DescribeFields(TypeBuilder<Slider>& b) {
  b.Field("fillRect", &Slider::fillRect_)
      .Field("handleRect", &Slider::handleRect_)
      .Field("direction", &Slider::direction_)
      .Field("minValue", &Slider::minValue_)
      .Field("maxValue", &Slider::maxValue_)
      .Field("wholeNumbers", &Slider::wholeNumbers_)
      .Field("value", &Slider::value_);
}

float Slider::ClampValue(float v) const {
  float c = Mathf::Clamp(v, minValue_, maxValue_);
  // std::round takes halves away from zero: in a range of 0 to 10, 2.5 becomes 3.
  if (wholeNumbers_) c = std::round(c);
  return c;
}

float Slider::value() const { return wholeNumbers_ ? std::round(value_) : value_; }

void Slider::Set(float v, bool notify) {
  const float c = ClampValue(v);
  // Compared after clamping, so dragging on past an end, or within one whole step, notifies
  // nobody.
  if (value_ == c) return;
  value_ = c;
  // The visuals move before the listeners run, so a listener finds the fill and handle already at
  // the new value.
  UpdateVisuals();
  if (notify) onValueChanged_.Invoke(c);
}

float Slider::normalizedValue() const {
  // With equal limits there is no span to divide by, so the fraction is defined as 0.
  if (Mathf::Approximately(minValue_, maxValue_)) return 0;
  return Mathf::InverseLerp(minValue_, maxValue_, value());
}

void Slider::SetNormalizedValue(float v) { SetValue(Mathf::Lerp(minValue_, maxValue_, v)); }

void Slider::SetMinValue(float v) {
  minValue_ = v;
  Set(value_, true);
  // Set returns early when the value is still within the limits, yet its fraction has changed: 5
  // in 0 to 10 sits at 0.5, but in 4 to 10 at about 0.17.
  UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
  maxValue_ = v;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::SetWholeNumbers(bool v) {
  wholeNumbers_ = v;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* r) {
  fillRect_ = Ref<RectTransform>(r);
  UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* r) {
  handleRect_ = Ref<RectTransform>(r);
  UpdateVisuals();
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  // Brings a value stored outside the limits back into range without telling listeners, as
  // enabling is not a user change.
  Set(value_, false);
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  const int a = axis();
  const float n = normalizedValue();
  if (RectTransform* fill = fillRect_.get()) {
    Vector2 min = Vector2::zero(), max = Vector2::one();
    // Reversed directions grow the fill from the far end: at n = 0.3 the anchors run from 0.7 to 1
    // instead of 0 to 0.3. The other axis stays stretched from 0 to 1.
    if (reverse()) min[a] = 1 - n;
    else max[a] = n;
    fill->SetAnchorMin(min);
    fill->SetAnchorMax(max);
  }
  if (RectTransform* handle = handleRect_.get()) {
    Vector2 min = Vector2::zero(), max = Vector2::one();
    min[a] = max[a] = reverse() ? 1 - n : n;
    handle->SetAnchorMin(min);
    handle->SetAnchorMax(max);
  }
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
  // Values map onto the area the fill or the handle moves in (their parent).
  RectTransform* area = nullptr;
  if (RectTransform* h = handleRect_.get()) area = h->parentRect();
  if (!area)
    if (RectTransform* f = fillRect_.get()) area = f->parentRect();
  if (!area) return;
  const Rect r = area->rect();
  // Guards the division below against an area with no extent.
  if (r.size()[axis()] <= 0) return;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(area, eventData.position, local,
                                                                eventData.pressEventCamera()))
    return;
  // Measures from the rectangle's minimum corner, then takes off the grab point. In an area 200
  // wide, a pointer 60 from the edge with a grab offset of 10 gives 50 / 200 = 0.25, or 0.75 when
  // reversed.
  local -= r.position();
  local -= offset_;
  const float t = Mathf::Clamp01(local[axis()] / r.size()[axis()]);
  SetNormalizedValue(reverse() ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
  if (!isActiveAndEnabled() || !IsInteractable() || eventData.button != PointerEventData::InputButton::Left) return;
  Selectable::OnPointerDown(eventData);
  offset_ = Vector2::zero();
  // A press on the handle keeps the grab point under the pointer.
  if (RectTransform* h = handleRect_.get();
      h && RectTransformUtility::RectangleContainsScreenPoint(h, eventData.position, eventData.enterEventCamera())) {
    Vector2 local;
    if (RectTransformUtility::ScreenPointToLocalPointInRectangle(h, eventData.position, local,
                                                                 eventData.pressEventCamera()))
      offset_ = local;
    // Grabbing the handle leaves the value alone until a drag moves it; a press elsewhere jumps
    // there at once.
    return;
  }
  UpdateDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
  if (!isActiveAndEnabled() || !IsInteractable() || eventData.button != PointerEventData::InputButton::Left) return;
  UpdateDrag(eventData);
}

// Without the threshold, small movements count as a drag from the start.
void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

RectTransform* Slider::fillRect() const { return fillRect_.get(); }

RectTransform* Slider::handleRect() const { return handleRect_.get(); }

void Slider::OnDestroy() { onValueChanged_.RemoveAllListeners(); }

}  // namespace eng
