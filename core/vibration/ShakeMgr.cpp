/*
 * Rate-limits vibration requests and hands them to two back ends. Update runs the clock that
 * reopens the gate, and SetShake closes it and drives the owned Vibrate. Taptic goes straight to
 * TapticMgr and leaves that clock alone.
 */
#include "core/vibration/ShakeMgr.h"

#include "engine/time/Time.h"
#include "stepflow/interaction/TapticMgr.h"

namespace Kel {

ENG_REGISTER(ShakeMgr) {
  b.Field("m_curTime", &ShakeMgr::m_curTime)
      .Field("gap", &ShakeMgr::gap)
      .Field("canShake", &ShakeMgr::canShake)
      .Field("isShake", &ShakeMgr::isShake);
}

void ShakeMgr::Init() { m_vibrate = std::make_unique<Vibrate>(); }

void ShakeMgr::Update() {
  m_curTime += eng::Time::deltaTime();
  // Recomputed on every update, so a value written to canShake elsewhere lasts only until then.
  // With gap at 0.01, one frame of 0.016 s is enough to reopen the gate.
  canShake = gap <= m_curTime;
}

void ShakeMgr::SetShake(float time, int) {
  if (!canShake || !isShake) return;
  m_curTime = 0.0f;
  // Blocks a second call in the same frame, before Update has compared the clock again.
  canShake = false;
  if (m_vibrate && m_vibrate->HasVibrator()) m_vibrate->DoVibrate(static_cast<int64_t>(time * 10000.0f));
}

void ShakeMgr::Taptic(Feedback feedback) {
  switch (feedback) {
    case Feedback::NotificationSuccess: TapticMgr::Notification(TapticMgr::NotificationFeedback::Success); break;
    case Feedback::NotificationWarning: TapticMgr::Notification(TapticMgr::NotificationFeedback::Warning); break;
    case Feedback::NorificationError: TapticMgr::Notification(TapticMgr::NotificationFeedback::Error); break;
    case Feedback::ImpactLight: TapticMgr::Impact(TapticMgr::ImpactFeedback::Light); break;
    case Feedback::ImpactMedium: TapticMgr::Impact(TapticMgr::ImpactFeedback::Medium); break;
    case Feedback::ImpactHeavy: TapticMgr::Impact(TapticMgr::ImpactFeedback::Heavy); break;
    case Feedback::Selection: TapticMgr::Selection(); break;
  }
}

}  // namespace Kel
