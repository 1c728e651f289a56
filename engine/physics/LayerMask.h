#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

namespace eng {

// A set of the 32 object layers as bits. Layers carry names (project settings); the built-in
// ones are "Default" 0, "TransparentFX" 1, "Ignore Raycast" 2, "Water" 4 and "UI" 5.
struct LayerMask {
  int value = 0;

  constexpr LayerMask() = default;
  constexpr LayerMask(int bits) : value(bits) {}
  constexpr operator int() const { return value; }
  constexpr bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value & (1 << layer)) != 0; }

  // -1 for a name no layer carries.
  static int NameToLayer(std::string_view name);
  // "" for an unnamed or out-of-range layer.
  static std::string LayerToName(int layer);
  // The mask of the named layers; unknown names add nothing.
  static int GetMask(std::initializer_list<std::string_view> names);
  // Names a layer (user layers are 8..31); an out-of-range layer logs an error.
  static void SetLayerName(int layer, std::string name);
  // Back to the built-in names only.
  static void ResetLayerNames();
};

}  // namespace eng
