#pragma once
#include <map>
#include <memory>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"
#include "engine/ui/UIDrawList.h"

namespace eng {

class GameObject;

// Turns the engine's pointer input into UI events. Each frame (its Update) it brings the
// canvases up to date, sends update-selected to the selected object, and for each pointer
// (every touch, or the mouse when there are none) hits the UI in drawing order and sends
// enter/exit, down, up, click, initialize-potential-drag, begin-drag, drag, end-drag,
// drop and scroll to the nearest handler up the hierarchy from the topmost hit.
//
// The mouse is processed move first (enter before down); a touch enters on its press
// and exits on its release, as a finger does not hover.
class EventSystem : public Behaviour {
  ENG_TYPE(EventSystem, Behaviour)

 public:
  // The most recently enabled event system, or null.
  static EventSystem* current();

  GameObject* currentSelectedGameObject() const { return selected_.get(); }
  bool alreadySelecting() const { return alreadySelecting_; }
  // Sends deselect to the old and select to the new object.
  void SetSelectedGameObject(GameObject* go);
  void SetSelectedGameObject(GameObject* go, BaseEventData& eventData);

  int pixelDragThreshold() const { return pixelDragThreshold_; }
  void SetPixelDragThreshold(int pixels) { pixelDragThreshold_ = pixels; }

  // Every UI hit at the pointer's position, topmost first, then the world objects that
  // physics raycasters hit there.
  void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;
  // Whether the pointer (the mouse for -1, else the finger with that id) is over a UI
  // element that takes hits now.
  bool IsPointerOverGameObject(int pointerId = PointerEventData::kMousePointerId) const;

  // One pointer's input for this frame; Update feeds the engine's input through it.
  void ProcessPointer(int pointerId, const Vector2& position, bool pressed, bool released, bool isTouch,
                      const Vector2& scrollDelta = Vector2::zero());
  // The tracked state of a pointer, or null.
  PointerEventData* GetPointerData(int pointerId) const;

  void Update() override;
  void OnEnable() override;
  void OnDisable() override;

  static void DescribeFields(TypeBuilder<EventSystem>& b);

 private:
  PointerEventData& GetOrCreate(int pointerId, bool& created);
  void Press(PointerEventData& data, GameObject* currentOverGo, bool isTouch);
  void Release(PointerEventData& data, GameObject* currentOverGo, bool isTouch);
  void ProcessMove(PointerEventData& data);
  void ProcessDrag(PointerEventData& data);
  void HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter);
  void DeselectIfSelectionChanged(GameObject* currentOverGo, BaseEventData& data);
  static void SetPointerPress(PointerEventData& data, GameObject* go);

  std::map<int, std::unique_ptr<PointerEventData>> pointers_;
  Ref<GameObject> selected_;
  bool alreadySelecting_ = false;
  int pixelDragThreshold_ = 10;
  // The hit tests' draw list and hits, kept for their storage (a held finger tests every frame).
  mutable UIDrawList hitList_;
  mutable std::vector<int> hits_;
  std::vector<RaycastResult> results_;  // ProcessPointer's, emptied before any handler runs
};

}  // namespace eng
