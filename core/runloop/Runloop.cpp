#include "core/runloop/Runloop.h"

#include <deque>
#include <exception>
#include <mutex>
#include <unordered_map>

#include "core/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Engine.h"

namespace Kel {

ENG_REGISTER(Runloop) {}

namespace {

struct RunloopState {
  std::mutex lock;  // guards the queue, the recycle store and the flag
  std::deque<std::unique_ptr<RunloopObserver>> queue;
  std::unordered_map<std::type_index, std::deque<std::unique_ptr<RunloopObserver>>> recycle;
  bool isDestroy = false;
  eng::Ref<Runloop> instance;  // main thread only
};

RunloopState& S() {
  static RunloopState state;
  return state;
}

}  // namespace

Runloop* Runloop::Instance() {
  RunloopState& s = S();
  if (!s.instance && eng::Engine::HasCurrent()) {
    // Workers report here for the whole run, so the run loop must outlive scene loads.
    eng::GameObject* go = eng::GameObject::Create("Runloop");
    eng::SceneManager::Get().MoveToPersistent(go);
    go->AddComponent<Runloop>();
  }
  return s.instance.get();
}

bool Runloop::HasInstance() { return static_cast<bool>(S().instance); }

void Runloop::Add(std::unique_ptr<RunloopObserver> item) {
  if (!item) return;
  RunloopState& s = S();
  // On the main thread the run loop is made when missing; a worker cannot make one, so its
  // items wait for it (the callers that post to workers make it first).
  if (eng::Engine::HasCurrent() && eng::Engine::Current().IsMainThread() && !isDestroyed()) Instance();
  std::lock_guard guard(s.lock);
  if (s.isDestroy) return;
  s.queue.push_back(std::move(item));
}

void Runloop::AddObserver(std::unique_ptr<RunloopObserver> item) { Add(std::move(item)); }

std::unique_ptr<RunloopObserver> Runloop::CreateObserverFromRecycle(std::type_index type) {
  RunloopState& s = S();
  std::lock_guard guard(s.lock);
  auto it = s.recycle.find(type);
  if (it == s.recycle.end() || it->second.empty()) return nullptr;
  auto item = std::move(it->second.front());
  it->second.pop_front();
  return item;
}

void Runloop::RecycleObserver(std::unique_ptr<RunloopObserver> item) {
  if (!item) return;
  RunloopState& s = S();
  std::lock_guard guard(s.lock);
  const RunloopObserver& observer = *item;
  auto& kept = s.recycle[std::type_index(typeid(observer))];
  if (kept.size() >= static_cast<size_t>(MaxRecycle)) return;  // dropped
  item->Reset();
  kept.push_back(std::move(item));
}

RunloopObserver* Runloop::Front() {
  RunloopState& s = S();
  std::lock_guard guard(s.lock);
  return s.queue.empty() ? nullptr : s.queue.front().get();
}

std::unique_ptr<RunloopObserver> Runloop::Pop() {
  RunloopState& s = S();
  std::lock_guard guard(s.lock);
  if (s.queue.empty()) return nullptr;
  auto item = std::move(s.queue.front());
  s.queue.pop_front();
  return item;
}

size_t Runloop::queuedCount() {
  std::lock_guard guard(S().lock);
  return S().queue.size();
}

size_t Runloop::recycledCount(std::type_index type) {
  std::lock_guard guard(S().lock);
  auto it = S().recycle.find(type);
  return it == S().recycle.end() ? 0 : it->second.size();
}

bool Runloop::isDestroyed() {
  std::lock_guard guard(S().lock);
  return S().isDestroy;
}

void Runloop::ResetForTests() {
  RunloopState& s = S();
  std::deque<std::unique_ptr<RunloopObserver>> queue;
  decltype(s.recycle) recycle;
  {
    std::lock_guard guard(s.lock);
    queue.swap(s.queue);
    recycle.swap(s.recycle);
    s.isDestroy = false;
  }
  s.instance = nullptr;
}

void Runloop::Awake() {
  RunloopState& s = S();
  s.instance = eng::Ref<Runloop>(this);
  std::lock_guard guard(s.lock);
  s.isDestroy = false;  // a new run loop takes work again
}

void Runloop::OnDestroy() {
  RunloopState& s = S();
  if (s.instance.raw() != this) return;
  s.instance = nullptr;
  std::deque<std::unique_ptr<RunloopObserver>> dropped;
  {
    std::lock_guard guard(s.lock);
    s.isDestroy = true;
    dropped.swap(s.queue);
  }
}

void Runloop::Update() {
  if (S().instance.get() != this) return;
  Drain();
}

void Runloop::Drain() {
  // Items queued while this runs (by an item or by a worker) run in the same frame.
  while (std::unique_ptr<RunloopObserver> item = Pop()) {
    try {
      item->Operate();
    } catch (const std::exception& e) {
      Log::Error("Runloop: a work item failed:", e.what());
    } catch (...) {
      Log::Error("Runloop: a work item failed");
    }
    if (!alive()) return;  // destroyed by the item: the rest was dropped with the queue
    RecycleObserver(std::move(item));
  }
}

}  // namespace Kel
