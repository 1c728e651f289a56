/*
 * Answers what size an object wants by asking its live, enabled layout elements for one property
 * at a time. GetLayoutProperty picks the winning value, and the getters built on it choose the
 * property for an axis, 0 for width and anything else for height.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/InterfaceCast.h"
#include "engine/ui/LayoutInterfaces.h"

namespace eng {

float LayoutUtility::GetLayoutProperty(const RectTransform* rect, Property property, float defaultValue) {
  if (!rect) return 0;
  float value = defaultValue;
  int priority = INT32_MIN;
  for (const auto& c : rect->gameObject()->components()) {
    if (!c->alive()) continue;
    auto* element = InterfaceCast<ILayoutElement>(c.get());
    if (!element) continue;
    if (c->GetType().IsA(Behaviour::StaticType()) && !static_cast<const Behaviour*>(c.get())->isActiveAndEnabled())
      continue;
    const int p = element->layoutPriority();
    if (p < priority) continue;
    const float v = property(*element);
    // Skipped before the priority is raised, so an element without an opinion does not silence
    // lower ones: -1 at priority 1 still lets 80 at priority 0 through.
    if (v < 0) continue;
    if (p > priority) {
      // A higher priority replaces even a larger value: 50 at priority 1 beats 80 at priority 0.
      value = v;
      priority = p;
    } else if (v > value) {
      value = v;
    }
  }
  return value;
}

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
  return axis == 0 ? GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.minWidth(); }, 0)
                   : GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.minHeight(); }, 0);
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
  const float preferred =
      axis == 0 ? GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.preferredWidth(); }, 0)
                : GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.preferredHeight(); }, 0);
  // A minimum above the preferred size wins: 100 and 60 give 100.
  return std::max(GetMinSize(rect, axis), preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
  return axis == 0 ? GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0)
                   : GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0);
}

}  // namespace eng
