/*
 * Reads the mouse or the touches and turns them into handler calls, with ProcessPointer as the
 * single path for both. It raycasts, keeps the topmost hit in the pointer's PointerEventData, and
 * then runs the press, release, move and drag steps on that record. The records in pointers_ carry
 * press, drag and hover state from frame to frame; a finger's is erased on release, the mouse's
 * stays until the system is disabled. Handlers may destroy this object, so a Ref to itself is
 * tested between steps. Systems() lists the enabled systems, the newest last.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/console/Console.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Engine.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/PhysicsRaycaster.h"
#include "engine/ui/UIDrawList.h"

namespace eng {
namespace {

std::vector<Ref<EventSystem>>& Systems() {
  static std::vector<Ref<EventSystem>> systems;
  return systems;
}

constexpr float kDoubleClickSeconds = 0.3f;

// Climbs from a and returns the first ancestor that is also on b's chain, which is the deepest
// shared one and may be a or b itself. For Panel/Button/Label and Panel/Button the answer is
// Button. Null when either is null or they share no ancestor.
GameObject* FindCommonRoot(GameObject* a, GameObject* b) {
  if (!a || !b) return nullptr;
  for (Transform* ta = a->transform(); ta; ta = ta->parent())
    for (Transform* tb = b->transform(); tb; tb = tb->parent())
      if (ta == tb) return ta->gameObject();
  return nullptr;
}

}  // namespace

ENG_REGISTER(EventSystem) { EventSystem::DescribeFields(b); }

void EventSystem::DescribeFields(TypeBuilder<EventSystem>& b) {
  b.Field("pixelDragThreshold", &EventSystem::pixelDragThreshold_);
}

Camera* PointerEventData::enterEventCamera() const { return pointerCurrentRaycast.camera.get(); }
Camera* PointerEventData::pressEventCamera() const { return pointerPressRaycast.camera.get(); }

GameObject* BaseEventData::selectedObject() const {
  return eventSystem_ ? eventSystem_->currentSelectedGameObject() : nullptr;
}

EventSystem* EventSystem::current() {
  auto& systems = Systems();
  // A destroyed system's Ref tests false; dropping those first keeps back() on one that still
  // exists.
  std::erase_if(systems, [](const Ref<EventSystem>& s) { return !s; });
  return systems.empty() ? nullptr : systems.back().get();
}

void EventSystem::OnEnable() {
  // Taking itself out before the push leaves one entry per system and moves a re-enabled one to
  // the end, where current() looks.
  std::erase_if(Systems(), [this](const Ref<EventSystem>& s) { return !s || s.get() == this; });
  Systems().push_back(Ref<EventSystem>(this));
}

void EventSystem::OnDisable() {
  std::erase_if(Systems(), [this](const Ref<EventSystem>& s) { return !s || s.get() == this; });
  // Presses, drags and hovers end here silently: no up, end-drag or exit is sent.
  pointers_.clear();
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
  BaseEventData data(this);
  SetSelectedGameObject(go, data);
}

void EventSystem::SetSelectedGameObject(GameObject* go, BaseEventData& data) {
  // A select or deselect handler that tries to change the selection lands here and is refused, so
  // the two events of one change are not interleaved with another's.
  if (alreadySelecting_) {
    Console::Error("Attempting to select while already selecting an object.");
    return;
  }
  alreadySelecting_ = true;
  // Reselecting the same object sends nothing. During deselect currentSelectedGameObject() still
  // answers the old object; selected_ changes before select is sent, so that handler sees the new
  // one.
  if (go != selected_.get()) {
    ExecuteEvents::Execute<IDeselectHandler>(selected_.get(), data, &ExecuteEvents::Deselect);
    selected_ = Ref<GameObject>(go);
    ExecuteEvents::Execute<ISelectHandler>(go, data, &ExecuteEvents::Select);
  }
  alreadySelecting_ = false;
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
  results.clear();
  UIDrawList::Build(hitList_);
  hitList_.Raycast(eventData.position, hits_);
  GraphicRaycaster::ToResults(hitList_, hits_, eventData.position, results);
  // Physics hits are added after the UI's, so front() is a UI hit whenever there is one.
  PhysicsRaycaster::RaycastAll(eventData.position, results);
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  Vector2 position;
  if (pointerId == PointerEventData::kMousePointerId) {
    const ScreenPoint p = Engine::Current().input().mousePosition();
    position = {p.x, p.y};
  } else {
    const Input& input = Engine::Current().input();
    bool found = false;
    for (int i = 0; i < input.touchCount(); ++i) {
      const Touch t = input.GetTouch(i);
      if (t.fingerId == pointerId) {
        position = {t.position.x, t.position.y};
        found = true;
      }
    }
    // A finger the input no longer reports has no position to test, so the answer is whether its
    // record still has an entered object; with no record it is false.
    if (!found) {
      const PointerEventData* data = GetPointerData(pointerId);
      return data && data->pointerEnter;
    }
  }
  // Only the UI draw list is tested here, so a world object under the pointer does not count.
  UIDrawList::Build(hitList_);
  hitList_.Raycast(position, hits_);
  return !hits_.empty();
}

PointerEventData* EventSystem::GetPointerData(int pointerId) const {
  auto it = pointers_.find(pointerId);
  return it == pointers_.end() ? nullptr : it->second.get();
}

PointerEventData& EventSystem::GetOrCreate(int pointerId, bool& created) {
  // operator[] adds an empty slot for an unknown id, and that emptiness is what marks the record
  // as new. The record lives on the heap, so its address holds while other pointers are added.
  auto& slot = pointers_[pointerId];
  created = !slot;
  if (!slot) {
    slot = std::make_unique<PointerEventData>(this);
    slot->pointerId = pointerId;
  }
  return *slot;
}

void EventSystem::Update() {
  Ref<EventSystem> self(this);
  // Must come before the hit tests below, so that they see this frame's layout.
  Canvas::ForceUpdateCanvases();
  if (GameObject* sel = selected_.get()) {
    BaseEventData data(this);
    ExecuteEvents::Execute<IUpdateSelectedHandler>(sel, data, &ExecuteEvents::UpdateSelected);
  }
  // The update-selected handler may have destroyed or disabled this system.
  if (!self || !isActiveAndEnabled()) return;
  const Input& input = Engine::Current().input();
  // While at least one finger is reported the mouse is not processed at all.
  if (input.touchSupported() && input.touchCount() > 0) {
    for (int i = 0; i < input.touchCount(); ++i) {
      const Touch t = input.GetTouch(i);
      const bool pressed = t.phase == TouchPhase::Began;
      const bool released = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
      ProcessPointer(t.fingerId, {t.position.x, t.position.y}, pressed, released, true);
      if (!self) return;
    }
    return;
  }
  const ScreenPoint p = input.mousePosition();
  const ScreenPoint wheel = input.mouseScrollDelta();
  ProcessPointer(PointerEventData::kMousePointerId, {p.x, p.y}, input.GetMouseButtonDown(0),
                 input.GetMouseButtonUp(0), false, {wheel.x, wheel.y});
}

void EventSystem::ProcessPointer(int pointerId, const Vector2& position, bool pressed, bool released, bool isTouch,
                                 const Vector2& scrollDelta) {
  Ref<EventSystem> self(this);
  bool created = false;
  PointerEventData& data = GetOrCreate(pointerId, created);
  data.Reset();
  // Needs the old position, so it comes before the assignment below. A move from (100, 50) to
  // (103, 54) gives (3, 4); a new record or a press gives zero, as there is no earlier point to
  // measure from.
  data.delta = created || pressed ? Vector2::zero() : position - data.position;
  data.position = position;
  data.button = PointerEventData::InputButton::Left;
  data.scrollDelta = scrollDelta;

  std::vector<RaycastResult>& results = results_;
  RaycastAll(data, results);
  data.pointerCurrentRaycast = results.empty() ? RaycastResult() : results.front();
  results.clear();  // its refs would keep the hit objects alive until the next pointer
  GameObject* currentOverGo = data.pointerCurrentRaycast.gameObject.get();

  if (isTouch) {
    if (pressed) Press(data, currentOverGo, true);
    if (released) {
      Release(data, currentOverGo, true);
      // The next touch with this id then starts from a fresh record.
      if (self) pointers_.erase(pointerId);
      return;
    }
    if (!self) return;
    ProcessMove(data);
    ProcessDrag(data);
    return;
  }
  ProcessMove(data);
  if (!self) return;
  if (pressed) Press(data, currentOverGo, false);
  if (!self) return;
  if (released) Release(data, currentOverGo, false);
  if (!self) return;
  ProcessDrag(data);
  if (!self) return;
  if (data.IsScrolling()) {
    GameObject* handler = ExecuteEvents::GetEventHandler<IScrollHandler>(currentOverGo);
    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(handler, data, &ExecuteEvents::Scroll);
  }
}

// Remembers the previous target in lastPress. Release passes null, which moves the pressed object
// into lastPress, and the next Press compares against it to count clicks.
void EventSystem::SetPointerPress(PointerEventData& data, GameObject* go) {
  if (data.pointerPress.get() == go) return;
  data.lastPress = data.pointerPress;
  data.pointerPress = Ref<GameObject>(go);
}

void EventSystem::Press(PointerEventData& data, GameObject* currentOverGo, bool isTouch) {
  // Holds the object across the handlers called below, which may destroy it.
  Ref<GameObject> over(currentOverGo);
  data.eligibleForClick = true;
  data.delta = Vector2::zero();
  data.dragging = false;
  data.useDragThreshold = true;
  data.pressPosition = data.position;
  data.pointerPressRaycast = data.pointerCurrentRaycast;
  // Runs before pointer-down is sent, so a selection made by the down handler is not undone.
  DeselectIfSelectionChanged(over.get(), data);
  if (isTouch && data.pointerEnter.get() != over.get()) HandlePointerExitAndEnter(data, over.get());

  GameObject* newPressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(over.get(), data, &ExecuteEvents::PointerDown);
  // An object that only handles clicks still has to become pointerPress, or Release would have
  // nothing to match the click against.
  if (!newPressed) newPressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over.get());
  const float time = Time::unscaledTime();
  if (newPressed && newPressed == data.lastPress.get()) {
    // Measured from press to press in unscaled time, so the game's time scale does not matter.
    // Presses on the same object at 1.00 s and 1.25 s count 2; a third at 1.60 s comes 0.35 s
    // later and starts again at 1.
    data.clickCount = time - data.clickTime < kDoubleClickSeconds ? data.clickCount + 1 : 1;
  } else {
    data.clickCount = 1;
  }
  data.clickTime = time;
  SetPointerPress(data, newPressed);
  data.rawPointerPress = over;
  // The drag target is fixed at press time, so drags keep going to it after the pointer leaves it.
  // Its initialize handler may clear useDragThreshold, which was set above, to make the drag begin
  // on the first movement.
  data.pointerDrag = Ref<GameObject>(ExecuteEvents::GetEventHandler<IDragHandler>(over.get()));
  if (data.pointerDrag)
    ExecuteEvents::Execute<IInitializePotentialDragHandler>(data.pointerDrag.get(), data,
                                                            &ExecuteEvents::InitializePotentialDrag);
}

// Sends up, then click or drop, then end-drag. The press and drag fields are cleared only after
// the events that read them, so a drop handler can still see pointerDrag.
void EventSystem::Release(PointerEventData& data, GameObject* currentOverGo, bool isTouch) {
  Ref<GameObject> over(currentOverGo);
  ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.get(), data, &ExecuteEvents::PointerUp);
  GameObject* upHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over.get());
  // A click needs the release to fall on the pressed object or on a child whose nearest click
  // handler is that object, such as a button's label. Drop is tried only when no click was sent.
  if (data.pointerPress && data.pointerPress.get() == upHandler && data.eligibleForClick)
    ExecuteEvents::Execute<IPointerClickHandler>(data.pointerPress.get(), data, &ExecuteEvents::PointerClick);
  else if (data.pointerDrag && data.dragging)
    ExecuteEvents::ExecuteHierarchy<IDropHandler>(over.get(), data, &ExecuteEvents::Drop);
  data.eligibleForClick = false;
  SetPointerPress(data, nullptr);
  data.rawPointerPress = nullptr;
  if (data.pointerDrag && data.dragging)
    ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag.get(), data, &ExecuteEvents::EndDrag);
  data.dragging = false;
  data.pointerDrag = nullptr;
  if (isTouch) {
    HandlePointerExitAndEnter(data, nullptr);
  } else if (over.get() != data.pointerEnter.get()) {
    // Going through null makes parents shared by the old and new objects get an exit and a new
    // enter, unlike a plain move.
    HandlePointerExitAndEnter(data, nullptr);
    HandlePointerExitAndEnter(data, over.get());
  }
}

void EventSystem::ProcessMove(PointerEventData& data) {
  HandlePointerExitAndEnter(data, data.pointerCurrentRaycast.gameObject.get());
}

void EventSystem::ProcessDrag(PointerEventData& data) {
  if (!data.IsPointerMoving() || !data.pointerDrag) return;
  if (!data.dragging) {
    const float threshold = static_cast<float>(pixelDragThreshold_);
    // Squares are compared to avoid a root. With the default of 10 pixels, a move of (6, 8) gives
    // 100 >= 100 and begins the drag.
    if (!data.useDragThreshold || (data.pressPosition - data.position).sqrMagnitude() >= threshold * threshold) {
      ExecuteEvents::Execute<IBeginDragHandler>(data.pointerDrag.get(), data, &ExecuteEvents::BeginDrag);
      data.dragging = true;
    }
  }
  if (!data.dragging) return;
  // When another object takes the drag, such as a list around a pressed button, the button gets
  // its up now and loses the click. On later frames pointerPress is null, and Execute does nothing
  // for it.
  if (data.pointerPress.get() != data.pointerDrag.get()) {
    ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.get(), data, &ExecuteEvents::PointerUp);
    data.eligibleForClick = false;
    SetPointerPress(data, nullptr);
    data.rawPointerPress = nullptr;
  }
  ExecuteEvents::Execute<IDragHandler>(data.pointerDrag.get(), data, &ExecuteEvents::Drag);
}

// Moves the hover from the entered object to newEnter, sending exits upwards from the old one and
// enters upwards from the new one, both stopping below their common root. From Panel/A/Icon to
// Panel/B, Icon and A exit, B enters and Panel gets nothing. A null newEnter exits everything
// hovered.
void EventSystem::HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter) {
  Ref<GameObject> target(newEnter);
  if (!target || !data.pointerEnter) {
    // Innermost first: the entered object, then up its parents, then anything left over.
    std::vector<Ref<GameObject>> order;
    if (GameObject* old = data.pointerEnter.get())
      for (Transform* t = old->transform(); t; t = t->parent())
        for (const auto& h : data.hovered)
          if (h.get() == t->gameObject()) order.push_back(h);
    for (const auto& h : data.hovered)
      if (std::find(order.begin(), order.end(), h) == order.end()) order.push_back(h);
    // Emptied before the exits are sent; the loop runs on the copy in order, so handlers cannot
    // disturb it.
    data.hovered.clear();
    for (const auto& h : order) ExecuteEvents::Execute<IPointerExitHandler>(h.get(), data, &ExecuteEvents::PointerExit);
    if (!target) {
      data.pointerEnter = nullptr;
      return;
    }
  }
  if (data.pointerEnter && data.pointerEnter.get() == target.get()) return;
  GameObject* commonRoot = FindCommonRoot(data.pointerEnter.get(), target.get());
  if (GameObject* old = data.pointerEnter.get()) {
    for (Transform* t = old->transform(); t; t = t->parent()) {
      if (commonRoot && commonRoot->transform() == t) break;
      GameObject* go = t->gameObject();
      ExecuteEvents::Execute<IPointerExitHandler>(go, data, &ExecuteEvents::PointerExit);
      std::erase_if(data.hovered, [go](const Ref<GameObject>& h) { return !h || h.get() == go; });
      // Once a handler has destroyed the object, its parent chain is no longer followed.
      if (!go->alive()) break;
    }
  }
  data.pointerEnter = target;
  // An exit handler may have destroyed the target.
  if (!target) return;
  for (Transform* t = target->transform(); t; t = t->parent()) {
    GameObject* go = t->gameObject();
    // The common root and its parents were entered earlier. Moving from a child to its parent
    // stops here at once, so the parent gets no second enter.
    if (go == commonRoot) break;
    ExecuteEvents::Execute<IPointerEnterHandler>(go, data, &ExecuteEvents::PointerEnter);
    data.hovered.push_back(Ref<GameObject>(go));
    if (!go->alive()) break;
  }
}

// A press on the selected object or its children keeps the selection. A press elsewhere, or where
// nothing handles select, clears it; choosing a new object is left to the handlers.
void EventSystem::DeselectIfSelectionChanged(GameObject* currentOverGo, BaseEventData& data) {
  GameObject* selectHandler = ExecuteEvents::GetEventHandler<ISelectHandler>(currentOverGo);
  if (selectHandler != selected_.get()) SetSelectedGameObject(nullptr, data);
}

}  // namespace eng
