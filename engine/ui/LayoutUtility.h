/*
 * Static size queries for one rectangle, with the width and height helpers forwarding to the
 * per-axis calls: axis 0 is width, axis 1 is height.
 */
#pragma once
#include "engine/ui/RectTransform.h"

namespace eng {

class ILayoutElement;

// Reads the combined layout sizes of the elements on an object.
class LayoutUtility {
 public:
  static float GetMinSize(const RectTransform* rect, int axis);
  static float GetPreferredSize(const RectTransform* rect, int axis);
  static float GetFlexibleSize(const RectTransform* rect, int axis);
  static float GetMinWidth(const RectTransform* rect) { return GetMinSize(rect, 0); }
  static float GetPreferredWidth(const RectTransform* rect) { return GetPreferredSize(rect, 0); }
  static float GetMinHeight(const RectTransform* rect) { return GetMinSize(rect, 1); }
  static float GetPreferredHeight(const RectTransform* rect) { return GetPreferredSize(rect, 1); }

  using Property = float (*)(const ILayoutElement&);
  // The property is a plain function pointer, so a lambda passed here must capture nothing.
  static float GetLayoutProperty(const RectTransform* rect, Property property, float defaultValue);
};

}  // namespace eng
