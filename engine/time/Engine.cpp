#include "engine/time/Engine.h"

#include <algorithm>
#include <atomic>
#include <optional>

#include "engine/console/Console.h"
#include "engine/object/FieldSerializer.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/Prefs.h"
#include "engine/random/Random.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneManager.h"
#include "engine/threads/ThreadPool.h"

namespace eng {
namespace {
// Atomic: workers ask whether an engine runs (the log does) while frames make it current.
std::atomic<Engine*> g_current{nullptr};
constexpr double kSmoothing = 0.2;
}  // namespace

Engine::Engine() : Engine(Options{}) {}

Engine::Engine(Options options)
    : previous_(g_current),
      clock_(options.clock ? std::move(options.clock) : std::make_shared<ManualClock>()),
      platform_(std::make_unique<Platform>()),
      input_(std::make_unique<Input>()),
      random_(std::make_unique<Random>()),
      threadPool_(std::make_unique<ThreadPool>()),
      scenes_(std::make_unique<SceneManager>()) {
  g_current = this;
  time_.startupSeconds = clock_->Seconds();
  if (!options.persistentDataPath.empty()) platform_->SetPersistentDataPath(options.persistentDataPath.string());
}

Engine::~Engine() {
  // Teardown runs callbacks that expect their engine to be current.
  Engine* outer = g_current;
  g_current = this;
  routines_.StopEverything();
  scenes_->Clear();
  ClearGraveyard();
  services_.clear();
  if (prefs_) prefs_->SaveIfChanged();
  threadPool_.reset();
  routines_.StopEverything();
  g_current = outer == this ? previous_ : outer;
}

Engine& Engine::Current() {
  if (!g_current) {
    Console::Error("no engine is running");
    std::abort();
  }
  return *g_current.load();
}

bool Engine::HasCurrent() { return g_current != nullptr; }

Prefs& Engine::prefs() {
  if (!prefs_) {
    std::filesystem::path dir = platform_->persistentDataPath();
    prefs_ = std::make_unique<Prefs>(dir / "prefs.json");
  }
  return *prefs_;
}

int Engine::AddHook(FramePhase phase, std::function<void()> hook) {
  int id = nextHookId_++;
  hooks_.push_back({id, phase, std::make_shared<std::function<void()>>(std::move(hook))});
  return id;
}

void Engine::RemoveHook(int id) {
  // Blanked now (a phase may be running), erased after the frame.
  for (auto& h : hooks_)
    if (h.id == id) {
      h.fn.reset();
      hooksDirty_ = true;
    }
}

void Engine::RunHooks(FramePhase phase) {
  for (size_t i = 0; i < hooks_.size(); ++i)
    if (hooks_[i].phase == phase && hooks_[i].fn) {
      // Held while it runs: a hook may add hooks or remove itself. Shared, so that holding
      // it copies nothing.
      const std::shared_ptr<std::function<void()>> fn = hooks_[i].fn;
      if (*fn) (*fn)();
    }
}

void Engine::RegisterBehaviour(Behaviour* b) {
  if (b->slot_ >= 0) return;
  b->slot_ = static_cast<int>(behaviours_.size());
  behaviours_.push_back(b);
  ++behaviourCount_;
}

void Engine::UnregisterBehaviour(Behaviour* b) {
  if (b->slot_ < 0) return;
  // A behaviour of an engine that has gone is no one's to unregister here.
  if (static_cast<size_t>(b->slot_) >= behaviours_.size() || behaviours_[b->slot_] != b) return;
  behaviours_[b->slot_] = nullptr;
  b->slot_ = -1;
  --behaviourCount_;
  behavioursDirty_ = true;
}

void Engine::CompactBehaviours() {
  if (!behavioursDirty_) return;
  size_t out = 0;
  for (Behaviour* b : behaviours_) {
    if (!b) continue;
    b->slot_ = static_cast<int>(out);
    behaviours_[out++] = b;
  }
  behaviours_.resize(out);
  behavioursDirty_ = false;
}

void Engine::QueueStart(Behaviour* b) { pendingStarts_.emplace_back(b); }

void Engine::QueueDestroy(Object* object, float delay, bool queued) {
  const double due = time_.time + std::max(0.0f, delay);
  if (queued)
    for (auto& d : destroyQueue_)
      if (d.object.raw() == object) {
        d.due = std::min(d.due, due);
        return;
      }
  destroyQueue_.push_back({Ref<Object>(object), due});
}

void Engine::Bury(std::shared_ptr<Object> object) { graveyard_.push_back(std::move(object)); }

void Engine::ClearGraveyard() {
  // Nothing runs on the dead any more, so their references can go; releasing one may bury
  // nothing new, but it may free objects only the dead were holding.
  auto dead = std::move(graveyard_);
  graveyard_.clear();
  for (auto& object : dead) FieldSerializer::ReleaseReferences(*object, object->GetType());
}

template <class Fn>
void Engine::ForEachBehaviour(Fn fn) {
  // Behaviours added during the pass wait for the next frame.
  const size_t count = behaviours_.size();
  for (size_t i = 0; i < count; ++i) {
    Behaviour* b = behaviours_[i];
    if (b && b->started_ && b->isActiveAndEnabled()) fn(b);
  }
}

void Engine::RunStarts() {
  // Starts queued by a Start run in the same pass, as they would before their first Update.
  for (size_t i = 0; i < pendingStarts_.size(); ++i) {
    Behaviour* b = pendingStarts_[i].get();
    if (!b) continue;
    if (!b->isActiveAndEnabled()) continue;  // stays queued in the object until re-enabled
    b->startQueued_ = false;
    if (b->started_) continue;
    b->started_ = true;
    b->Start();
  }
  std::erase_if(pendingStarts_, [](const Ref<Behaviour>& r) {
    Behaviour* b = r.get();
    return !b || b->started_ || !b->startQueued_;
  });
}

void Engine::RunDestroyQueue() {
  // A Destroy asked by an OnDestroy here is due this frame as well: keep going until
  // nothing due is left (each pass destroys something, or finds nothing due).
  for (;;) {
    std::vector<PendingDestroy> due;
    std::vector<PendingDestroy> later;
    for (auto& d : destroyQueue_) (d.due <= time_.time ? due : later).push_back(std::move(d));
    destroyQueue_ = std::move(later);
    if (due.empty()) return;
    for (auto& d : due)
      if (Object* o = d.object.get()) Object::DestroyImmediate(o);
  }
}

void Engine::RunFrame(double dt) {
  Engine* outer = g_current;
  g_current = this;
  if (profiler_.enabled()) profiler_.BeginFrame();
  ProfileScope frame(&profiler_, "frame");
  std::optional<ProfileScope> phase(std::in_place, &profiler_, "logic");  // the section of the part under way

  // Time.
  clock_->OnFrame(dt);
  dt = std::clamp(dt, 0.0, time_.maximumDeltaTime);
  ++time_.frameCount;
  time_.unscaledDeltaTime = dt;
  time_.deltaTime = dt * time_.timeScale;
  time_.smoothDeltaTime = time_.frameCount == 1 ? time_.deltaTime
                                                : time_.smoothDeltaTime + (time_.deltaTime - time_.smoothDeltaTime) * kSmoothing;
  time_.time += time_.deltaTime;
  time_.unscaledTime += dt;

  input_->BeginFrame(static_cast<float>(dt));
  RunHooks(FramePhase::Input);
  RunStarts();

  // Fixed steps catch the physics clock up with the game clock, a bounded number per frame.
  const int maxSteps = static_cast<int>(time_.maximumDeltaTime / time_.fixedDeltaTime) + 1;
  phase.reset();
  phase.emplace(&profiler_, "physics");
  for (int steps = 0; time_.fixedTime + time_.fixedDeltaTime <= time_.time + 1e-9 && steps < maxSteps; ++steps) {
    time_.fixedTime += time_.fixedDeltaTime;
    time_.inFixedTimeStep = true;
    ForEachBehaviour([](Behaviour* b) { b->FixedUpdate(); });
    RunHooks(FramePhase::FixedStep);
    time_.inFixedTimeStep = false;
  }
  if (time_.fixedTime + time_.fixedDeltaTime <= time_.time) time_.fixedTime = time_.time;  // dropped steps
  phase.reset();
  phase.emplace(&profiler_, "logic");

  ForEachBehaviour([](Behaviour* b) { b->Update(); });
  RunHooks(FramePhase::Update);
  scenes_->Tick();
  routines_.Tick();
  RunHooks(FramePhase::Animate);
  ForEachBehaviour([](Behaviour* b) { b->LateUpdate(); });
  RunHooks(FramePhase::LateUpdate);
  routines_.TickEndOfFrame();
  RunHooks(FramePhase::EndOfFrame);
  RunDestroyQueue();
  CompactBehaviours();
  phase.reset();
  {
    ProfileScope render(&profiler_, "render");
    RunHooks(FramePhase::Render);
  }
  if (hooksDirty_) {
    std::erase_if(hooks_, [](const Hook& h) { return !h.fn; });
    hooksDirty_ = false;
  }
  renderRequested = false;
  ClearGraveyard();
  // A phone game is usually killed, not quit: what changed this frame is on disk by its end.
  if (prefs_) prefs_->SaveIfChanged();

  g_current = outer;
}

void Engine::SendApplicationPause(bool paused) {
  ForEachBehaviour([paused](Behaviour* b) { b->OnApplicationPause(paused); });
  if (paused && prefs_) prefs_->Save();
}

void Engine::SendApplicationFocus(bool focused) {
  ForEachBehaviour([focused](Behaviour* b) { b->OnApplicationFocus(focused); });
  if (!focused && prefs_) prefs_->Save();
}

void Engine::SendApplicationQuit() {
  ForEachBehaviour([](Behaviour* b) { b->OnApplicationQuit(); });
  if (prefs_) prefs_->Save();
}

}  // namespace eng
