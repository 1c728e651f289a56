/*
 * Each press starts two clocks: a DelayedLongClick routine that recognises the long press, and the
 * m_time count in Update that drives the repeats. They meet in m_isStartLongPress, which is true
 * during the first phase and which release and exit clear. Drag events do not touch this state and
 * go straight to EventListener::PassEvent.
 */
#include "ui/widgets/gesture/QvLongTouchButton.h"

#include <algorithm>

#include "engine/time/Time.h"
#include "ui/widgets/EventListener.h"

namespace Kel {

ENG_REGISTER(QvLongTouchButton) {
  b.Field("longPressTime", &QvLongTouchButton::longPressTime)
      .Field("pressInterval", &QvLongTouchButton::pressInterval)
      .Field("m_startLongPressTime", &QvLongTouchButton::m_startLongPressTime)
      .Method("ExecuteLongClickHandler", &QvLongTouchButton::ExecuteLongClickHandler);
}

void QvLongTouchButton::OnPointerDown(eng::PointerEventData&) {
  m_isExcuteLongHandler = false;
  _isRunning = true;
  m_isStartLongPress = true;
  // Drops finished handles so the list does not grow with each press; pending ones stay for
  // CancelDelayedCalls.
  std::erase_if(m_delayedCalls, [](const eng::RoutineHandle& h) { return !h.running(); });
  m_delayedCalls.push_back(StartRoutine(DelayedLongClick(longPressTime)));
}

eng::Routine QvLongTouchButton::DelayedLongClick(float delay) {
  co_await eng::WaitForSeconds(delay);
  ExecuteLongClickHandler();
}

void QvLongTouchButton::CancelDelayedCalls() {
  for (const eng::RoutineHandle& h : m_delayedCalls) StopRoutine(h);
  m_delayedCalls.clear();
}

void QvLongTouchButton::ExecuteLongClickHandler() {
  // A check that falls due after a release, or after the first phase has ended, finds the flag
  // cleared and does nothing.
  if (!m_isStartLongPress) return;
  ++m_cnt;
  if (onLongClickEnterHandler) {
    // Set only when an enter handler exists; without one, a release in the first phase still
    // counts as a tap.
    m_isExcuteLongHandler = true;
    onLongClickEnterHandler(gameObject());
  }
}

void QvLongTouchButton::Update() {
  if (!_isRunning) return;
  m_time += eng::Time::deltaTime();
  if (m_isStartLongPress) {
    if (m_time >= m_startLongPressTime) {
      m_isStartLongPress = false;
      // Subtracting keeps the overshoot: 1.02 against a limit of 1.0 leaves 0.02 for the first
      // repeat.
      m_time -= m_startLongPressTime;
    }
    return;
  }
  if (m_time >= pressInterval) {
    if (onLongClickExectuteHandler) onLongClickExectuteHandler(gameObject());
    m_time -= pressInterval;
  }
}

void QvLongTouchButton::OnPointerUp(eng::PointerEventData&) {
  _isRunning = false;
  // A recognised long press ends without the tap callback.
  if (m_isExcuteLongHandler) {
    m_isStartLongPress = false;
  } else if (m_isStartLongPress) {
    m_isStartLongPress = false;
    if (onLongClickUpHandler) onLongClickUpHandler(gameObject());
  }
}

void QvLongTouchButton::OnPointerExit(eng::PointerEventData&) {
  _isRunning = false;
  m_isStartLongPress = false;
  CancelDelayedCalls();
  if (onLongClickExitHandler) onLongClickExitHandler(gameObject(), m_cnt);
}

void QvLongTouchButton::OnBeginDrag(eng::PointerEventData& d) {
  EventListener::PassEvent<eng::IBeginDragHandler>(d, &eng::ExecuteEvents::BeginDrag, gameObject());
}
void QvLongTouchButton::OnDrag(eng::PointerEventData& d) {
  EventListener::PassEvent<eng::IDragHandler>(d, &eng::ExecuteEvents::Drag, gameObject());
}
void QvLongTouchButton::OnEndDrag(eng::PointerEventData& d) {
  EventListener::PassEvent<eng::IEndDragHandler>(d, &eng::ExecuteEvents::EndDrag, gameObject());
}

}  // namespace Kel
