/*
 * Lets code attach callbacks to an object's UI events without writing a handler class. Since the
 * component implements each of these interfaces, ExecuteEvents finds it as the handler even for
 * kinds with no entry, and the search up the hierarchy ends at its object. Placed on a button
 * inside a scrolling list, for example, it takes drag and scroll events that would otherwise climb
 * to the list.
 */
#pragma once
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIEvent.h"

namespace eng {

// The numbers are written out, so the lines can be reordered without changing a kind's value.
enum class EventTriggerType {
  PointerEnter = 0,
  PointerExit = 1,
  PointerDown = 2,
  PointerUp = 3,
  PointerClick = 4,
  Drag = 5,
  Drop = 6,
  Scroll = 7,
  UpdateSelected = 8,
  Select = 9,
  Deselect = 10,
  Move = 11,
  InitializePotentialDrag = 12,
  BeginDrag = 13,
  EndDrag = 14,
  Submit = 15,
  Cancel = 16,
};

// Receives every UI event on its object and runs the entries registered for its kind.
// Subclasses override the handlers to do something else with them.
class EventTrigger : public Behaviour,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler,
                     public IScrollHandler,
                     public IUpdateSelectedHandler,
                     public ISelectHandler,
                     public IDeselectHandler,
                     public ISubmitHandler,
                     public ICancelHandler {
  ENG_TYPE(EventTrigger, Behaviour)

 public:
  // Several entries may share a kind; each of them runs. A default entry answers to clicks.
  struct Entry {
    EventTriggerType eventID = EventTriggerType::PointerClick;
    UIEvent<BaseEventData&> callback;
  };

  // Gives direct access to the live list; adding or removing here can invalidate references
  // obtained from AddEntry.
  std::vector<Entry>& triggers() { return triggers_; }
  // Adds an entry for the kind and answers its callback list.
  UIEvent<BaseEventData&>& AddEntry(EventTriggerType type);

  // An override that does not call the base version stops the entries of that kind from running.
  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;
  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnPointerClick(PointerEventData& eventData) override;
  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;
  void OnDrop(PointerEventData& eventData) override;
  void OnScroll(PointerEventData& eventData) override;
  void OnUpdateSelected(BaseEventData& eventData) override;
  void OnSelect(BaseEventData& eventData) override;
  void OnDeselect(BaseEventData& eventData) override;
  void OnSubmit(BaseEventData& eventData) override;
  void OnCancel(BaseEventData& eventData) override;

 protected:
  // The type must match the data passed: callbacks of pointer kinds may cast it to
  // PointerEventData.
  void Execute(EventTriggerType type, BaseEventData& eventData);

  // Listeners often hold their owner; dropping them lets a closed page be freed.
  void OnDestroy() override;

 private:
  // List order is the order in which callbacks run.
  std::vector<Entry> triggers_;
};

}  // namespace eng
