/*
 * CountDown schedules Step on the timer service, and each Step shows the remaining number and fill
 * until m_curCnt reaches seconds, then completes. CountDownStop only changes m_bl and m_curCnt;
 * the next Step sees the cleared flag and cancels the timer.
 */
#include "ui/widgets/progress/QvImageCountDown.h"

#include <string>

#include "core/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Kel {

ENG_REGISTER(QvImageCountDown) {
  b.Field("seconds", &QvImageCountDown::seconds)
      .Field("circleImg", &QvImageCountDown::circleImg)
      .Field("interval", &QvImageCountDown::interval);
}

void QvImageCountDown::Awake() {
  m_amount = 1;
  if (seconds > 0) {
    m_a = 1.0f / static_cast<float>(seconds);
  } else {
    // Avoids a division by zero; the fill then loses nothing per step.
    m_a = 0;
    Log::Error("QvImageCountDown: seconds is " + std::to_string(seconds) + "; the circle will not drain");
  }
  m_text = GetComponent<eng::Text>();
}

void QvImageCountDown::OnDestroy() { m_handle.Cancel(); }

void QvImageCountDown::CountDown(std::function<void()> completeCb, int s) {
  m_bl = true;
  if (s > 0) {
    seconds = s;
    // A full circle over 4 seconds loses 0.25 per step.
    m_a = m_amount / static_cast<float>(s);
  }
  auto step = TimerCallback<>::Bound(this, [this, cb = std::move(completeCb)] { Step(cb); }, "CountDownStep");
  // The extra run is the completion: 3 seconds show 3, 2 and 1, and the fourth run calls back.
  QvTimer::In(0, std::move(step), seconds + 1, interval, &m_handle);
}

void QvImageCountDown::CountDownStop() {
  m_bl = false;
  m_curCnt = 0;
}

void QvImageCountDown::Step(const std::function<void()>& completeCb) {
  if (!m_bl) {
    m_handle.Cancel();
    return;
  }
  if (m_curCnt < seconds) {
    if (eng::Text* text = m_text.get()) text->SetText(std::to_string(seconds - m_curCnt));
    if (eng::Image* circle = circleImg.get()) circle->SetFillAmount(m_amount - m_a * static_cast<float>(m_curCnt));
    ++m_curCnt;
    return;
  }
  // One completion per count-down, also when a second CountDown finds the count already done.
  m_handle.Cancel();
  if (completeCb) completeCb();
}

}  // namespace Kel
