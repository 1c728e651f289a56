/*
 * Stores an on/off value and keeps the check graphic and the group in step with it. Clicks,
 * submits and both public setters end in Set, which may refuse the change, then stores it, lets
 * the group switch the others off and calls the listeners last. Group membership follows the
 * enabled state: OnEnable joins, OnDisable leaves.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ToggleGroup.h"

namespace eng {

ENG_REGISTER(Toggle) { Toggle::DescribeFields(b); }

void Toggle::DescribeFields(TypeBuilder<Toggle>& b) {
  b.Field("isOn", &Toggle::isOn_).Field("graphic", &Toggle::graphic_).Field("group", &Toggle::group_);
}

void Toggle::SetGraphic(Graphic* g) {
  graphic_ = Ref<Graphic>(g);
  PlayEffect();
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (ToggleGroup* old = group_.get()) old->UnregisterToggle(this);
  group_ = Ref<ToggleGroup>(group);
  // A disabled toggle just remembers its group; OnEnable registers it later.
  if (group && isActiveAndEnabled()) {
    group->RegisterToggle(this);
    if (isOn_) group->NotifyToggleOn(this);
  }
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  if (ToggleGroup* g = group_.get()) {
    g->RegisterToggle(this);
    // A toggle that is enabled while on wins over the one that was on before it.
    if (isOn_) g->NotifyToggleOn(this);
  }
  PlayEffect();
}

void Toggle::OnDisable() {
  if (ToggleGroup* g = group_.get()) g->UnregisterToggle(this);
  Selectable::OnDisable();
}

void Toggle::Set(bool on, bool notify) {
  if (isOn_ == on) return;
  ToggleGroup* g = group_.get();
  // The last toggle on in a group that must keep one stays on.
  if (!on && g && isActiveAndEnabled() && !g->allowSwitchOff() && g->AnyTogglesOn()) {
    // ActiveToggles holds just the toggles that are on. With A on and B off, turning A off ends
    // here; with both on, A may go off.
    bool othersOn = false;
    for (Toggle* t : g->ActiveToggles())
      if (t != this) othersOn = true;
    if (!othersOn) return;
  }
  // Stored before the group and the listeners are told, so they read the new value.
  isOn_ = on;
  if (g && isActiveAndEnabled() && on) g->NotifyToggleOn(this, notify);
  PlayEffect();
  if (notify) onValueChanged_.Invoke(isOn_);
}

void Toggle::PlayEffect() {
  if (Graphic* g = graphic_.get()) g->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f, 0.1f, true);
}

void Toggle::InternalToggle() {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  SetIsOn(!isOn_);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  InternalToggle();
}

void Toggle::OnSubmit(BaseEventData&) { InternalToggle(); }

Graphic* Toggle::graphic() const { return graphic_.get(); }

ToggleGroup* Toggle::group() const { return group_.get(); }

void Toggle::OnDestroy() { onValueChanged_.RemoveAllListeners(); }

}  // namespace eng
