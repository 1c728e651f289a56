/*
 * Resizes the object's rectangle on one axis at a time from the sizes LayoutUtility reports,
 * leaving the other axis alone.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace eng {

ENG_REGISTER(ContentSizeFitter) { ContentSizeFitter::DescribeFields(b); }

void ContentSizeFitter::DescribeFields(TypeBuilder<ContentSizeFitter>& b) {
  b.Field("horizontalFit", &ContentSizeFitter::horizontalFit_).Field("verticalFit", &ContentSizeFitter::verticalFit_);
}

void ContentSizeFitter::HandleSelfFittingAlongAxis(int axis) {
  const FitMode mode = fitAlong(axis);
  // Returning before Ensure leaves the rectangle exactly as it was set by hand or by another
  // controller.
  if (mode == FitMode::Unconstrained) return;
  RectTransform* rt = RectTransform::Ensure(gameObject());
  const float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis) : LayoutUtility::GetPreferredSize(rt, axis);
  rt->SetSizeWithCurrentAnchors(static_cast<RectTransform::Axis>(axis), size);
}

}  // namespace eng
