#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/time/Routine.h"
#include "engine/ui/EventHandlers.h"
#include "ui/widgets/EventDelegate.h"

namespace Kel {

// Tells a single click from a double click: the first click opens a window of `interval`
// seconds; at its end one click gives onClick and more give onDoubleClick.
class QvDoubleClick : public eng::Behaviour, public eng::IPointerClickHandler {
  ENG_TYPE(QvDoubleClick, eng::Behaviour)

 public:
  int tap = 0;
  float interval = 0.2f;
  EventDelegate<> onClick;
  EventDelegate<> onDoubleClick;

  void OnPointerClick(eng::PointerEventData& eventData) override;
  // The window's routine stops with the component; its count must not outlive it, or the
  // next click would never open a window again.
  void OnDisable() override { tap = 0; }

 private:
  eng::Routine Wait();
};

}  // namespace Kel
