#pragma once
#include <cstddef>
#include <memory>
#include <typeindex>

#include "core/runloop/RunloopObserver.h"
#include "engine/scene/Behaviour.h"

namespace Kel {

// The hand-over point from worker threads to the main thread. Any thread queues items
// (Add); the run loop's component runs every queued item once per frame in its Update, in
// the order queued, items queued meanwhile included, then keeps the item for reuse (at
// most MaxRecycle per class). An item that throws is logged and the rest still run.
//
// Add on the main thread makes the run loop when there is none; items a worker queues while
// none exists wait for one. After the run loop's component is destroyed nothing is queued
// until a new one wakes.
class Runloop : public eng::Behaviour {
  ENG_TYPE(Runloop, eng::Behaviour)

 public:
  static constexpr int MaxRecycle = 64;

  // The run loop; made on an object "Runloop" that survives scene loads when none exists.
  // Main thread only.
  static Runloop* Instance();
  static bool HasInstance();
  // Any thread.
  static void Add(std::unique_ptr<RunloopObserver> item);
  void AddObserver(std::unique_ptr<RunloopObserver> item);

  // A recycled item of exactly this class, or null.
  static std::unique_ptr<RunloopObserver> CreateObserverFromRecycle(std::type_index type);
  // A recycled T when one is kept, else a new one. Any thread.
  template <class T>
  static std::unique_ptr<T> Create() {
    if (auto item = CreateObserverFromRecycle(typeid(T))) return std::unique_ptr<T>(static_cast<T*>(item.release()));
    return std::make_unique<T>();
  }
  static void RecycleObserver(std::unique_ptr<RunloopObserver> item);
  static RunloopObserver* Front();
  static std::unique_ptr<RunloopObserver> Pop();

  static size_t queuedCount();
  static size_t recycledCount(std::type_index type);
  static bool isDestroyed();
  // Forgets the instance, the queue and the recycled items.
  static void ResetForTests();

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Drain();
};

}  // namespace Kel
