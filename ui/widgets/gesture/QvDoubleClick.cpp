/*
 * Counts clicks in tap while one Wait routine runs; only a click that finds tap at 0 starts that
 * routine.
 */
#include "ui/widgets/gesture/QvDoubleClick.h"

namespace Kel {

ENG_REGISTER(QvDoubleClick) { b.Field("interval", &QvDoubleClick::interval); }

void QvDoubleClick::OnPointerClick(eng::PointerEventData&) {
  if (tap++ == 0) StartRoutine(Wait());
}

eng::Routine QvDoubleClick::Wait() {
  co_await eng::WaitForSeconds(interval);
  if (tap > 1) {
    if (onDoubleClick) onDoubleClick();
  } else if (onClick) {
    onClick();
  }
  tap = 0;
}

}  // namespace Kel
