#pragma once
#include "engine/object/Ref.h"

namespace eng {

class EventSystem;
class GameObject;

// What every UI event carries: the event system that sent it and whether a handler
// marked it used.
class BaseEventData {
 public:
  explicit BaseEventData(EventSystem* eventSystem = nullptr) : eventSystem_(eventSystem) {}
  virtual ~BaseEventData() = default;

  EventSystem* eventSystem() const { return eventSystem_; }
  GameObject* selectedObject() const;
  bool used() const { return used_; }
  void Use() { used_ = true; }
  void Reset() { used_ = false; }

 private:
  EventSystem* eventSystem_;
  bool used_ = false;
};

}  // namespace eng
