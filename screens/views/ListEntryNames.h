#pragma once

namespace Kel {

// Type names of the list's own element kinds that the entries look up by name.
struct ListEntryNames {
  static constexpr const char* kPointerDownListener = "ClickEventListener";
  static constexpr const char* kGradient = "UIGradient";
};

}  // namespace Kel
