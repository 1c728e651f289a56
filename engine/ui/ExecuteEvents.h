/*
 * Finds the components on an object that implement a handler interface and calls them through a
 * small function per event kind. GetEventHandler climbs the hierarchy to the nearest object that
 * can take an event, Execute calls the handlers on one object, and ExecuteHierarchy joins the two.
 * An event therefore reaches one object and does not go on to its parents.
 */
#pragma once
#include <utility>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/PointerEventData.h"

namespace eng {

// Sends UI events to the handlers on objects. A handler is a component implementing the
// event's interface; a behaviour must be active and enabled to receive it.
class ExecuteEvents {
 public:
  // The common signature lets one template send all kinds; the functions below adapt it to each
  // interface's own method.
  template <class H>
  using EventFunction = void (*)(H& handler, BaseEventData& eventData);

  static void PointerEnter(IPointerEnterHandler& h, BaseEventData& d) { h.OnPointerEnter(AsPointer(d)); }
  static void PointerExit(IPointerExitHandler& h, BaseEventData& d) { h.OnPointerExit(AsPointer(d)); }
  static void PointerDown(IPointerDownHandler& h, BaseEventData& d) { h.OnPointerDown(AsPointer(d)); }
  static void PointerUp(IPointerUpHandler& h, BaseEventData& d) { h.OnPointerUp(AsPointer(d)); }
  static void PointerClick(IPointerClickHandler& h, BaseEventData& d) { h.OnPointerClick(AsPointer(d)); }
  static void InitializePotentialDrag(IInitializePotentialDragHandler& h, BaseEventData& d) {
    h.OnInitializePotentialDrag(AsPointer(d));
  }
  static void BeginDrag(IBeginDragHandler& h, BaseEventData& d) { h.OnBeginDrag(AsPointer(d)); }
  static void Drag(IDragHandler& h, BaseEventData& d) { h.OnDrag(AsPointer(d)); }
  static void EndDrag(IEndDragHandler& h, BaseEventData& d) { h.OnEndDrag(AsPointer(d)); }
  static void Drop(IDropHandler& h, BaseEventData& d) { h.OnDrop(AsPointer(d)); }
  static void Scroll(IScrollHandler& h, BaseEventData& d) { h.OnScroll(AsPointer(d)); }
  static void UpdateSelected(IUpdateSelectedHandler& h, BaseEventData& d) { h.OnUpdateSelected(d); }
  static void Select(ISelectHandler& h, BaseEventData& d) { h.OnSelect(d); }
  static void Deselect(IDeselectHandler& h, BaseEventData& d) { h.OnDeselect(d); }
  static void Submit(ISubmitHandler& h, BaseEventData& d) { h.OnSubmit(d); }
  static void Cancel(ICancelHandler& h, BaseEventData& d) { h.OnCancel(d); }

  // Calls the function on every handler of the kind on the object; false when none.
  template <class H>
  static bool Execute(GameObject* target, BaseEventData& eventData, EventFunction<H> function) {
    // Gathered before the first call, so handlers may add or remove components without upsetting
    // the loop. The Ref beside each handler tells whether its component was destroyed by an
    // earlier one, in which case it is skipped.
    std::vector<std::pair<Ref<Component>, H*>> handlers;
    CollectHandlers<H>(target, handlers);
    for (auto& [owner, handler] : handlers)
      if (owner) function(*handler, eventData);
    // Counts the handlers found, so it is true even if one was destroyed before its turn.
    return !handlers.empty();
  }

  // Executes on the nearest object, from root upwards, that handles the kind; answers it.
  template <class H>
  static GameObject* ExecuteHierarchy(GameObject* root, BaseEventData& eventData, EventFunction<H> function) {
    GameObject* handler = GetEventHandler<H>(root);
    if (handler) Execute<H>(handler, eventData, function);
    return handler;
  }

  template <class H>
  static bool CanHandleEvent(const GameObject* go) {
    // Tests the same conditions as CollectHandlers. The two must stay in step, or GetEventHandler
    // could pick an object on which Execute then finds nobody to call.
    if (!go || !go->alive()) return false;
    for (const auto& c : go->components())
      if (c->alive())
        if (auto* h = dynamic_cast<H*>(c.get()); h && ShouldSendTo(c.get())) return true;
    return false;
  }

  // The object itself or its nearest ancestor that handles the kind, or null.
  template <class H>
  static GameObject* GetEventHandler(GameObject* root) {
    // A disabled handler does not stop the climb: with one on a label and an enabled one on its
    // button, the button is answered.
    for (Transform* t = root ? root->transform() : nullptr; t; t = t->parent())
      if (CanHandleEvent<H>(t->gameObject())) return t->gameObject();
    return nullptr;
  }

 private:
  // An unchecked cast: the pointer functions above may only be given data that really is a
  // PointerEventData.
  static PointerEventData& AsPointer(BaseEventData& d) { return static_cast<PointerEventData&>(d); }

  // Only behaviours have an enabled state; other components always receive the event.
  static bool ShouldSendTo(const Component* c) {
    if (auto* b = dynamic_cast<const Behaviour*>(c)) return b->isActiveAndEnabled();
    return true;
  }

  template <class H>
  static void CollectHandlers(GameObject* go, std::vector<std::pair<Ref<Component>, H*>>& out) {
    // A null or dead target simply yields no handlers, which lets EventSystem pass an empty press
    // or selection without testing it.
    if (!go || !go->alive()) return;
    for (const auto& c : go->components())
      if (c->alive())
        if (auto* h = dynamic_cast<H*>(c.get()); h && ShouldSendTo(c.get())) out.emplace_back(Ref<Component>(c.get()), h);
  }
};

}  // namespace eng
