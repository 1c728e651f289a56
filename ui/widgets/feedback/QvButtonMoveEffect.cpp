/*
 * Starts a timer on waking whose callback starts one tween; with the default values the slide
 * begins after 1 second and ends after 3.
 */
#include "ui/widgets/feedback/QvButtonMoveEffect.h"

#include "pkg/tween/TransformTweens.h"

namespace Kel {

ENG_REGISTER(QvButtonMoveEffect) {
  b.Field("x", &QvButtonMoveEffect::x)
      .Field("y", &QvButtonMoveEffect::y)
      .Field("z", &QvButtonMoveEffect::z)
      .Field("time", &QvButtonMoveEffect::time)
      .Field("delay", &QvButtonMoveEffect::delay);
}

void QvButtonMoveEffect::Awake() { QvTimer::In(delay, {this, &QvButtonMoveEffect::Move, "Move"}, &m_handler); }

void QvButtonMoveEffect::OnDestroy() { m_handler.Cancel(); }

// (x, y, z) is the end position in the parent's space, not an offset from the present place.
void QvButtonMoveEffect::Move() { pkg::tween::DOLocalMove(transform(), {x, y, z}, time); }

}  // namespace Kel
