/*
 * Enter, exit and press set the scale at once, while a release runs two tweens in a row. Every
 * target is a multiple of the scale stored in Start, so repeated events never compound.
 */
#include "ui/widgets/feedback/QvScaleButton.h"

#include "engine/scene/Transform.h"
#include "pkg/tween/TransformTweens.h"

namespace Kel {

ENG_REGISTER(QvScaleButton) {
  b.Field("hoverScale", &QvScaleButton::hoverScale)
      .Field("pressScale", &QvScaleButton::pressScale)
      .Field("upScale", &QvScaleButton::upScale)
      .Field("upTime", &QvScaleButton::upTime)
      .Field("finalTime", &QvScaleButton::finalTime);
}

void QvScaleButton::Start() { m_selfScale = transform()->localScale(); }

void QvScaleButton::OnDestroy() {
  if (tween) tween->Kill();
  if (m_finalTween) m_finalTween->Kill();
}

void QvScaleButton::OnPointerEnter(eng::PointerEventData&) { transform()->SetLocalScale(m_selfScale * hoverScale); }
void QvScaleButton::OnPointerExit(eng::PointerEventData&) { transform()->SetLocalScale(m_selfScale); }
void QvScaleButton::OnPointerDown(eng::PointerEventData&) { transform()->SetLocalScale(m_selfScale * pressScale); }

void QvScaleButton::OnPointerUp(eng::PointerEventData&) {
  // The callback looks the button up again through a Ref, so the second leg starts only if the
  // button still exists. With an own scale of 1 the defaults go to 1.05 and back to 1.
  eng::Ref<QvScaleButton> self(this);
  tween = pkg::tween::DOScale(transform(), m_selfScale * upScale, upTime)->OnComplete([self] {
    if (QvScaleButton* button = self.get())
      button->m_finalTween = pkg::tween::DOScale(button->transform(), button->m_selfScale, button->finalTime);
  });
}

}  // namespace Kel
