/*
 * Tracks the enabled toggles that joined it and switches the rest off when one reports itself on.
 * Toggles call in from Set, OnEnable and SetGroup; the answers of AnyTogglesOn and ActiveToggles
 * let Set refuse to switch off the last one. References to destroyed toggles are skipped on
 * reading and erased when a toggle registers or leaves.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace eng {

ENG_REGISTER(ToggleGroup) { ToggleGroup::DescribeFields(b); }

void ToggleGroup::DescribeFields(TypeBuilder<ToggleGroup>& b) { b.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff_); }

void ToggleGroup::RegisterToggle(Toggle* toggle) {
  std::erase_if(toggles_, [](const Ref<Toggle>& t) { return !t; });
  for (const auto& t : toggles_)
    if (t.get() == toggle) return;
  toggles_.push_back(Ref<Toggle>(toggle));
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
  std::erase_if(toggles_, [toggle](const Ref<Toggle>& t) { return !t || t.get() == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
  // Iterates over a copy, since a listener may enable or disable toggles and so change toggles_.
  const auto toggles = toggles_;
  for (const auto& t : toggles) {
    Toggle* other = t.get();
    if (!other || other == toggle || !other->isOn_) continue;
    // Written directly rather than through Set, so the keep-one check is not consulted here.
    other->isOn_ = false;
    other->PlayEffect();
    if (sendCallback) other->onValueChanged_.Invoke(false);
  }
}

bool ToggleGroup::AnyTogglesOn() const {
  return std::any_of(toggles_.begin(), toggles_.end(), [](const Ref<Toggle>& t) { return t && t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (const auto& t : toggles_)
    if (t && t->isOn()) out.push_back(t.get());
  return out;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
  const bool old = allowSwitchOff_;
  // Set would refuse to turn off the last toggle, so switching off is allowed for the length of
  // the loop.
  allowSwitchOff_ = true;
  const auto toggles = toggles_;
  for (const auto& t : toggles)
    if (Toggle* toggle = t.get()) {
      if (sendCallback) toggle->SetIsOn(false);
      else toggle->SetIsOnWithoutNotify(false);
    }
  allowSwitchOff_ = old;
}

}  // namespace eng
