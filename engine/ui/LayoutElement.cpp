/*
 * Names the layout overrides for the type system, bound straight to the members that the getters
 * return unchanged; a size left at its default of -1 stays below zero and so gives the layout no
 * opinion.
 */
#include "engine/ui/LayoutElement.h"

namespace eng {

ENG_REGISTER(LayoutElement) { LayoutElement::DescribeFields(b); }

void LayoutElement::DescribeFields(TypeBuilder<LayoutElement>& b) {
  b.Field("ignoreLayout", &LayoutElement::ignoreLayout_)
      .Field("minWidth", &LayoutElement::minWidth_)
      .Field("minHeight", &LayoutElement::minHeight_)
      .Field("preferredWidth", &LayoutElement::preferredWidth_)
      .Field("preferredHeight", &LayoutElement::preferredHeight_)
      .Field("flexibleWidth", &LayoutElement::flexibleWidth_)
      .Field("flexibleHeight", &LayoutElement::flexibleHeight_)
      .Field("layoutPriority", &LayoutElement::layoutPriority_);
}

}  // namespace eng
