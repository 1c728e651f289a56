#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/time/Clock.h"
#include "engine/time/FrameProfiler.h"
#include "engine/time/RoutineScheduler.h"
#include "engine/time/Time.h"

namespace eng {

class Behaviour;
class Input;
class Platform;
class Prefs;
class Random;
class SceneManager;
class ThreadPool;
class TypeInfo;

// Resolves {"$asset": "bundle/name"} references in templates; the asset layer installs one.
using AssetResolver = std::function<Ref<Object>(const std::string& address, const TypeInfo& type)>;

// Where a subsystem hooks into the frame. Input runs as soon as the frame's input has been
// read, before the frame's starts, fixed steps and updates, so services built on input
// (gestures) are current when behaviours look at them.
enum class FramePhase { FixedStep, Update, Animate, LateUpdate, EndOfFrame, Render, Input };

// The engine instance: owns time, input, scenes, routines and the platform services, and
// runs the frame loop. Exactly one is current at a time; tests make a fresh one per case.
class Engine {
 public:
  struct Options {
    std::shared_ptr<Clock> clock;          // a ManualClock when empty
    std::filesystem::path persistentDataPath;  // the platform default when empty
  };

  Engine();
  explicit Engine(Options options);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static bool HasCurrent();
  // The engine's objects are touched on the thread that made it (any thread may ask).
  bool IsMainThread() const { return std::this_thread::get_id() == mainThread_; }

  // One frame: time, input, fixed steps, Update, routines, animators, LateUpdate,
  // end-of-frame routines, the destroy queue, render.
  void RunFrame(double dt);
  void RunFrames(int count, double dt) { for (int i = 0; i < count; ++i) RunFrame(dt); }

  TimeState& time() { return time_; }
  Clock& clock() { return *clock_; }
  Platform& platform() { return *platform_; }
  Input& input() { return *input_; }
  Prefs& prefs();
  Random& random() { return *random_; }
  ThreadPool& threadPool() { return *threadPool_; }
  SceneManager& scenes() { return *scenes_; }
  RoutineScheduler& routines() { return routines_; }
  // Where the frames' time goes; off unless enabled.
  FrameProfiler& profiler() { return profiler_; }

  RoutineHandle StartRoutine(Routine routine) { return routines_.Start(std::move(routine)); }

  // Hooks run in their phase in the order added; the id removes one.
  int AddHook(FramePhase phase, std::function<void()> hook);
  void RemoveHook(int id);
  size_t hookCount() const { return hooks_.size(); }

  // Per-engine state of a subsystem (a physics world, a tween manager...), made on first use
  // and destroyed with the engine after the scenes, so OnDestroy can still reach it.
  // Keyed by a per-type address rather than typeid: with clang, types of the same name in
  // different anonymous namespaces compare equal by name and would share one slot.
  template <class T>
  T& Service() {
    auto& slot = services_[&kServiceKey<T>];
    if (!slot) slot = std::shared_ptr<void>(new T(), [](void* p) { delete static_cast<T*>(p); });
    return *static_cast<T*>(slot.get());
  }
  template <class T>
  T* FindService() const {
    auto it = services_.find(&kServiceKey<T>);
    return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
  }

  void SetAssetResolver(AssetResolver resolver) { assetResolver_ = std::move(resolver); }
  const AssetResolver& assetResolver() const { return assetResolver_; }

  // Application events, dispatched to every active behaviour.
  void SendApplicationPause(bool paused);
  void SendApplicationFocus(bool focused);
  void SendApplicationQuit();

  // Whether anything would show or read the picture this frame; the renderer sets it.
  bool renderRequested = false;

  // Bookkeeping for behaviours and destruction (engine internals).
  void RegisterBehaviour(Behaviour* behaviour);
  void UnregisterBehaviour(Behaviour* behaviour);
  void QueueStart(Behaviour* behaviour);
  // `queued`: the object may already wait in the queue; it keeps the earlier due time.
  void QueueDestroy(Object* object, float delay, bool queued = false);
  // Keeps a destroyed object's memory until the frame is over, so a callback that
  // destroyed its own object can return safely.
  void Bury(std::shared_ptr<Object> object);
  size_t behaviourCount() const { return behaviourCount_; }

 private:
  struct Hook {
    int id;
    FramePhase phase;
    std::shared_ptr<std::function<void()>> fn;  // null once removed
  };
  struct PendingDestroy {
    Ref<Object> object;
    double due;
  };
  template <class Fn>
  void ForEachBehaviour(Fn fn);
  void RunHooks(FramePhase phase);
  void RunStarts();
  void RunDestroyQueue();
  void CompactBehaviours();
  void ClearGraveyard();

  Engine* previous_ = nullptr;
  std::thread::id mainThread_ = std::this_thread::get_id();
  std::shared_ptr<Clock> clock_;
  TimeState time_;
  std::filesystem::path persistentDataPath_;
  std::unique_ptr<Platform> platform_;
  std::unique_ptr<Input> input_;
  std::unique_ptr<Prefs> prefs_;
  std::unique_ptr<Random> random_;
  std::unique_ptr<ThreadPool> threadPool_;
  std::unique_ptr<SceneManager> scenes_;
  RoutineScheduler routines_;
  FrameProfiler profiler_;
  std::vector<Behaviour*> behaviours_;  // slots go null on removal; compacted after the frame
  size_t behaviourCount_ = 0;
  bool behavioursDirty_ = false;
  std::vector<Ref<Behaviour>> pendingStarts_;
  std::vector<PendingDestroy> destroyQueue_;
  std::vector<std::shared_ptr<Object>> graveyard_;
  std::vector<Hook> hooks_;
  int nextHookId_ = 1;
  bool hooksDirty_ = false;
  AssetResolver assetResolver_;
  template <class T>
  static inline constexpr char kServiceKey = 0;
  std::unordered_map<const void*, std::shared_ptr<void>> services_;
};

}  // namespace eng
