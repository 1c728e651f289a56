/*
 * Copies the layout size of a child onto this object's own rectangle, once at start and again
 * whenever UpdateSizeDelta is called, so a child that changes later needs another call.
 */
#include "ui/widgets/AdjustSize.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace Kel {

ENG_REGISTER(AdjustSize) { b.Field("child", &AdjustSize::child); }

void AdjustSize::Start() {
  if (child) UpdateSizeDelta();
}

void AdjustSize::UpdateSizeDelta() {
  eng::RectTransform* c = child.get();
  if (!c) return;
  eng::RectTransform::Ensure(gameObject())->SetSizeDelta(GetPreferredSize(c->gameObject()));
}

eng::Vector2 AdjustSize::GetPreferredSize(eng::GameObject* obj) {
  if (!obj) return eng::Vector2::zero();
  // The rebuild has to come before the two measurements, which could otherwise read sizes from
  // before the child's latest change.
  eng::LayoutRebuilder::ForceRebuildLayoutImmediate(eng::RectTransform::Ensure(obj));
  return {HandleSelfFittingAlongAxis(0, obj), HandleSelfFittingAlongAxis(1, obj)};
}

float AdjustSize::HandleSelfFittingAlongAxis(int axis, eng::GameObject* obj) {
  eng::RectTransform* rt = eng::RectTransform::Ensure(obj);
  const eng::ContentSizeFitter* fitter = obj->GetComponent<eng::ContentSizeFitter>();
  // The mode is looked up per axis, so one child can be measured by minimum width and preferred
  // height.
  if (fitter && fitter->fitAlong(axis) == eng::ContentSizeFitter::FitMode::MinSize)
    return eng::LayoutUtility::GetMinSize(rt, axis);
  return eng::LayoutUtility::GetPreferredSize(rt, axis);
}

}  // namespace Kel
