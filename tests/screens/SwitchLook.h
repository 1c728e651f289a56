#pragma once
#include <string>

#include "engine/object/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"

namespace screens_test {

// "on", "off", or what else a switch's two looks (kg_s, kg_ns) show.
inline std::string SwitchLook(const eng::Ref<eng::Button>& button) {
  if (!button) return "no switch";
  eng::Transform* on = button->transform()->Find("kg_s");
  eng::Transform* off = button->transform()->Find("kg_ns");
  if (!on || !off) return "no looks";
  const bool onShown = on->gameObject()->activeSelf(), offShown = off->gameObject()->activeSelf();
  return onShown == offShown ? (onShown ? "both" : "neither") : (onShown ? "on" : "off");
}

}  // namespace screens_test
