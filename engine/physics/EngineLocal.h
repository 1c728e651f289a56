#pragma once
#include <algorithm>
#include <memory>
#include <vector>

#include "engine/time/Engine.h"

namespace eng {

// One instance of T per running engine, made on first use and destroyed with that engine
// (when the engine drops its hooks), so tests that make a fresh engine start from scratch.
// T is constructed from the engine and may add its own hooks there.
template <class T>
class EngineLocal {
 public:
  static T& Get() {
    Engine& engine = Engine::Current();
    if (T* found = Find(&engine)) return *found;
    auto value = std::make_unique<T>(engine);
    T* raw = value.get();
    Slots().push_back({&engine, std::move(value)});
    // The hook's capture dies with the engine's hook list and takes the instance with it.
    std::shared_ptr<void> token(static_cast<void*>(raw), [](void* p) { Drop(static_cast<T*>(p)); });
    engine.AddHook(FramePhase::Render, [token] {});
    return *raw;
  }

  // The instance of the current engine, or null when none was made (or no engine runs).
  static T* Find() { return Engine::HasCurrent() ? Find(&Engine::Current()) : nullptr; }

 private:
  struct Slot {
    Engine* engine;
    std::unique_ptr<T> value;
  };
  static std::vector<Slot>& Slots() {
    static std::vector<Slot> slots;
    return slots;
  }
  static T* Find(Engine* engine) {
    for (auto& s : Slots())
      if (s.engine == engine) return s.value.get();
    return nullptr;
  }
  static void Drop(T* value) {
    auto& slots = Slots();
    auto it = std::find_if(slots.begin(), slots.end(), [value](const Slot& s) { return s.value.get() == value; });
    if (it == slots.end()) return;
    std::unique_ptr<T> doomed = std::move(it->value);
    slots.erase(it);
  }
};

}  // namespace eng
