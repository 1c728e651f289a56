#pragma once
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/time/Routine.h"
#include "engine/ui/EventHandlers.h"
#include "ui/widgets/EventDelegate.h"

namespace Kel {

// Tells a short tap from a long press on a UI object, repeats a callback while a long press
// is held, and hands drags on to the scroll view around it.
//
// A press runs in two phases: the first lasts m_startLongPressTime seconds, and the long
// press is recognised inside it, longPressTime seconds after the press; then the repeat
// phase calls onLongClickExectuteHandler every pressInterval seconds. Two timings carry
// over between presses on purpose: a release does not cancel the pending long-press check
// (a new press begun before it falls due is recognised early), and m_time keeps what was
// left from the previous press. Every callback receives this object.
class QvLongTouchButton : public eng::Behaviour,
                          public eng::IPointerDownHandler,
                          public eng::IPointerUpHandler,
                          public eng::IPointerExitHandler,
                          public eng::IBeginDragHandler,
                          public eng::IDragHandler,
                          public eng::IEndDragHandler {
  ENG_TYPE(QvLongTouchButton, eng::Behaviour)

 public:
  bool _isRunning = false;
  float longPressTime = 0.5f;
  EventDelegate<eng::GameObject*> onLongClickEnterHandler;
  EventDelegate<eng::GameObject*> onLongClickExectuteHandler;
  EventDelegate<eng::GameObject*, int> onLongClickExitHandler;
  EventDelegate<eng::GameObject*> onLongClickUpHandler;
  float pressInterval = 0.2f;
  float m_time = 0;
  bool m_isStartLongPress = false;
  float m_startLongPressTime = 1.0f;
  bool m_isExcuteLongHandler = false;
  int m_cnt = 0;

  void ExecuteLongClickHandler();

  void Update() override;
  void OnPointerDown(eng::PointerEventData& eventData) override;
  void OnPointerUp(eng::PointerEventData& eventData) override;
  void OnPointerExit(eng::PointerEventData& eventData) override;
  void OnBeginDrag(eng::PointerEventData& eventData) override;
  void OnDrag(eng::PointerEventData& eventData) override;
  void OnEndDrag(eng::PointerEventData& eventData) override;

 private:
  eng::Routine DelayedLongClick(float delay);
  void CancelDelayedCalls();
  std::vector<eng::RoutineHandle> m_delayedCalls;
};

}  // namespace Kel
