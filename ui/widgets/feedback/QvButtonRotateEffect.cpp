/*
 * Chains rotation tweens, each leg's completion calling the method that starts the next. ToJust
 * and ToMinus swing out to either side, and both lead to ToCommon, which returns to zero and picks
 * what follows from bl and nums. After the fifth minus swing a timer takes the place of the
 * completion callback and starts the next series.
 */
#include "ui/widgets/feedback/QvButtonRotateEffect.h"

#include <algorithm>

#include "pkg/tween/TransformTweens.h"

namespace Kel {

ENG_REGISTER(QvButtonRotateEffect) {
  b.Field("x", &QvButtonRotateEffect::x)
      .Field("y", &QvButtonRotateEffect::y)
      .Field("z", &QvButtonRotateEffect::z)
      .Field("time", &QvButtonRotateEffect::time)
      .Field("delay", &QvButtonRotateEffect::delay)
      .Field("bl", &QvButtonRotateEffect::bl)
      .Field("nums", &QvButtonRotateEffect::nums);
}

void QvButtonRotateEffect::Awake() { ToJust(); }

void QvButtonRotateEffect::OnDestroy() {
  // Must be set before the kills: Kill(true) completes the tweens, which runs their callbacks.
  m_dying = true;
  // The list is moved out first, so nothing a callback does to m_tweenList can disturb the loop.
  const auto tweens = std::move(m_tweenList);
  m_tweenList.clear();
  for (const auto& t : tweens) t->Kill(true);
  m_handler.Cancel();
}

// Starts one leg; `next` (when set) follows on its completion. Finished legs leave the
// list, which would otherwise grow for as long as the object lives.
void QvButtonRotateEffect::Leg(const eng::Vector3& euler, void (QvButtonRotateEffect::*next)()) {
  if (m_dying) return;
  std::erase_if(m_tweenList, [](const pkg::tween::TweenPtr& t) { return !t->IsActive(); });
  auto tween = pkg::tween::DOLocalRotate(transform(), euler, time);
  tween->SetEase(pkg::tween::Ease::OutQuad);
  if (next) {
    eng::Ref<QvButtonRotateEffect> self(this);
    tween->OnComplete([self, next] {
      QvButtonRotateEffect* effect = self.get();
      if (effect && !effect->m_dying) (effect->*next)();
    });
  }
  m_tweenList.push_back(tween);
}

void QvButtonRotateEffect::ToJust() {
  bl = true;
  Leg({x, y, z}, &QvButtonRotateEffect::ToCommon);
}

void QvButtonRotateEffect::ToCommon() {
  // A series from nums 0 has 5 × 4 = 20 legs. With the defaults the last one starts after 19 ×
  // 0.13 = 2.47 seconds, and the next series 3 seconds later, at about 5.47.
  if (nums < 5) {
    Leg({0, 0, 0}, bl ? &QvButtonRotateEffect::ToMinus : &QvButtonRotateEffect::ToJust);
    return;
  }
  nums = 0;
  Leg({0, 0, 0}, nullptr);
  // Leg refuses to start by itself when the object is dying, but the timer needs its own test.
  if (!m_dying) QvTimer::In(delay, {this, &QvButtonRotateEffect::ToJust, "ToJust"}, &m_handler);
}

void QvButtonRotateEffect::ToMinus() {
  bl = false;
  ++nums;
  Leg({-x, -y, -z}, &QvButtonRotateEffect::ToCommon);
}

}  // namespace Kel
