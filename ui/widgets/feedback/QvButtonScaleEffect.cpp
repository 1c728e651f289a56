/*
 * Keeps a pulse going with two tweens that start each other on completion, ToBig leading to
 * ToCommon and back. The first growth starts from whatever scale the object has, later ones from
 * commonScale. With the defaults a full pulse takes 1.6 seconds.
 */
#include "ui/widgets/feedback/QvButtonScaleEffect.h"

#include "pkg/tween/TransformTweens.h"

namespace Kel {

ENG_REGISTER(QvButtonScaleEffect) {
  b.Field("commonScale", &QvButtonScaleEffect::commonScale)
      .Field("toScale", &QvButtonScaleEffect::toScale)
      .Field("time", &QvButtonScaleEffect::time);
}

void QvButtonScaleEffect::Awake() { ToBig(); }

void QvButtonScaleEffect::OnDestroy() {
  // Killed without completing, so the callback that would start the opposite tween does not run.
  // Either pointer is null if its leg never started.
  if (tweenBig) tweenBig->Kill();
  if (tweenCommon) tweenCommon->Kill();
}

void QvButtonScaleEffect::ToBig() {
  eng::Ref<QvButtonScaleEffect> self(this);
  tweenBig = pkg::tween::DOScale(transform(), toScale, time)->OnComplete([self] {
    if (QvButtonScaleEffect* effect = self.get()) effect->ToCommon();
  });
}

void QvButtonScaleEffect::ToCommon() {
  eng::Ref<QvButtonScaleEffect> self(this);
  tweenCommon = pkg::tween::DOScale(transform(), commonScale, time)->OnComplete([self] {
    if (QvButtonScaleEffect* effect = self.get()) effect->ToBig();
  });
}

}  // namespace Kel
