/*
 * Runs callbacks at set times from one State shared by the whole program. Schedule turns each In
 * call into an Event at the end of m_Active, reusing one from m_Pool when it can. Walk visits that
 * list every frame, and Run calls what is due, then either sets the next due time or passes the
 * event to Recycle. Cancelling only sets an event's Id to 0; the event leaves the list when Walk
 * next reaches it. A Handle shares the event and compares ids, so it turns inactive without being
 * told. Nothing here is locked, so the calls belong on one thread.
 */
#include "core/timer/QvTimer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <exception>
#include <utility>
#include <vector>

#include "core/log/LogPart.h"
#include "core/render/QvTimeUtility.h"
#include "engine/console/Console.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Engine.h"
#include "engine/time/Time.h"

namespace Kel {

ENG_REGISTER(QvTimer) {}

struct QvTimer::Event {
  // 0 marks an event that is cancelled, pooled or dropped; Walk recycles a listed one with this
  // value, whatever its due time.
  int Id = 0;
  // Schedule fills either Function or ArgFunction, never both, and Recycle clears the two before
  // the event is used again.
  Callback Function;
  ArgCallback ArgFunction;
  std::any Arguments;
  int Iterations = 1;
  float Interval = -1;
  float DueTime = 0;
  float StartTime = 0;
  // Time spent waiting: Walk adds one frame step per visit while the event is neither due nor
  // paused.
  float LifeTime = 0;
  bool Paused = false;
  bool CancelOnLoad = true;
  uint64_t visitedInWalk = 0;  // the walk that last visited it: one visit per frame
};

struct QvTimer::State {
  eng::Ref<eng::GameObject> m_MainObject;
  std::vector<std::shared_ptr<Event>> m_Active;
  std::deque<std::shared_ptr<Event>> m_Pool;
  int m_EventCount = 0;
  int m_EventBatch = 0;
  // Kept between frames, so a walk stopped by the visit limit resumes where it left off.
  size_t m_EventIterator = 0;
  // Raised before each walk, so the first walk is 1 and an event's mark of 0 means not visited
  // yet.
  uint64_t walk = 0;
  std::function<bool()> ignoreTimeScale;
  const Event* running = nullptr;  // the event whose function is being called
};

QvTimer::State& QvTimer::S() {
  static State state;
  return state;
}

namespace {

// any_cast matches the exact type only, so a value of an unlisted type, such as unsigned, ends as
// "object". A null C string gives an empty text.
std::string AnyText(const std::any& value) {
  if (!value.has_value()) return {};
  if (auto* s = std::any_cast<std::string>(&value)) return *s;
  if (auto* s = std::any_cast<const char*>(&value)) return *s ? *s : "";
  if (auto* v = std::any_cast<int>(&value)) return std::string(LogPart(*v).text());
  if (auto* v = std::any_cast<int64_t>(&value)) return std::string(LogPart(*v).text());
  if (auto* v = std::any_cast<float>(&value)) return std::string(LogPart(*v).text());
  if (auto* v = std::any_cast<double>(&value)) return std::string(LogPart(*v).text());
  if (auto* v = std::any_cast<bool>(&value)) return *v ? "True" : "False";
  return "object";
}

// Returns false and leaves out untouched when the value is not a vector of T, which lets
// ArgumentsText try one element type after another. An empty vector still counts as a match and
// adds nothing.
template <class T>
bool JoinList(const std::any& value, std::string& out) {
  const auto* list = std::any_cast<std::vector<T>>(&value);
  if (!list) return false;
  for (size_t i = 0; i < list->size(); ++i) {
    if (i > 0) out += ", ";
    // For T = std::any this copies the element instead of wrapping it a second time, so AnyText
    // sees the inner value.
    out += AnyText(std::any((*list)[i]));
  }
  return true;
}

std::string ArgumentsText(const std::any& args) {
  std::string out;
  if (JoinList<std::any>(args, out) || JoinList<int>(args, out) || JoinList<float>(args, out) ||
      JoinList<double>(args, out) || JoinList<std::string>(args, out))
    return out;
  return AnyText(args);
}

}  // namespace

// The game's switch for unscaled timers, unless a test chose its own.
bool QvTimer::IgnoresTimeScale() {
  return S().ignoreTimeScale ? S().ignoreTimeScale() : QvTimeUtility::ignoreTimeScale;
}

// Due times are absolute readings of this clock. Now and Step must follow the same switch, because
// Walk moves a paused event's due time by Step and compares it with Now.
float QvTimer::Now() {
  if (!eng::Engine::HasCurrent()) return 0;
  return IgnoresTimeScale() ? eng::Time::unscaledTime() : eng::Time::time();
}

float QvTimer::Step() {
  if (!eng::Engine::HasCurrent()) return 0;
  return IgnoresTimeScale() ? eng::Time::unscaledDeltaTime() : eng::Time::deltaTime();
}

void QvTimer::SetIgnoreTimeScaleSelector(std::function<bool()> selector) { S().ignoreTimeScale = std::move(selector); }

eng::GameObject* QvTimer::mainObject() { return S().m_MainObject.get(); }

int QvTimer::eventCount() { return S().m_EventCount; }

// ---- scheduling

void QvTimer::In(float delay, Callback callback, Handle* timerHandle) {
  // An interval of -1 tells Schedule to repeat at the delay; with a single iteration it is never
  // used for a second run.
  Schedule(delay, std::move(callback), nullptr, {}, timerHandle, 1, -1);
}
void QvTimer::In(float delay, Callback callback, int iterations, Handle* timerHandle) {
  Schedule(delay, std::move(callback), nullptr, {}, timerHandle, iterations, -1);
}
void QvTimer::In(float delay, Callback callback, int iterations, float interval, Handle* timerHandle) {
  Schedule(delay, std::move(callback), nullptr, {}, timerHandle, iterations, interval);
}
void QvTimer::In(float delay, ArgCallback callback, std::any arguments, Handle* timerHandle) {
  Schedule(delay, nullptr, std::move(callback), std::move(arguments), timerHandle, 1, -1);
}
void QvTimer::In(float delay, ArgCallback callback, std::any arguments, int iterations, Handle* timerHandle) {
  Schedule(delay, nullptr, std::move(callback), std::move(arguments), timerHandle, iterations, -1);
}
void QvTimer::In(float delay, ArgCallback callback, std::any arguments, int iterations, float interval,
                 Handle* timerHandle) {
  Schedule(delay, nullptr, std::move(callback), std::move(arguments), timerHandle, iterations, interval);
}

void QvTimer::Start(Handle* timerHandle) {
  // A due time this large moves in steps of 32 seconds as a float. Elapsed time is better read
  // from Duration, which adds up small frame steps from 0 and stands still during a pause.
  In(315360000.0f, Callback([] {}), timerHandle);
}

void QvTimer::Schedule(float time, Callback func, ArgCallback argFunc, std::any args, Handle* timerHandle,
                       int iterations, float interval) {
  // Both early returns leave the caller's handle as it was, so an event it already holds stays
  // scheduled.
  if (!func && !argFunc) {
    eng::Console::Error("Error: (Tavrin) Aborted event because function is null.");
    return;
  }
  if (!eng::Engine::HasCurrent()) {
    eng::Console::Error("Error: (QvTimer) no engine is running; the event is dropped.");
    return;
  }
  State& s = S();
  if (!s.m_MainObject) {
    eng::GameObject* root = eng::GameObject::Create("Timers");
    eng::SceneManager::Get().MoveToPersistent(root);
    // Set before the component is added, because Awake compares its own game object with this
    // reference and removes the component if they differ.
    s.m_MainObject = root;
    root->AddComponent<QvTimer>();
  }
  const float delay = std::max(time, 0.0f);
  // With a delay of 2, an interval of -1 becomes 2, while any other negative interval becomes 0,
  // which makes the event due again at the next walk.
  interval = interval == -1.0f ? delay : std::max(interval, 0.0f);

  std::shared_ptr<Event> e;
  if (!s.m_Pool.empty()) {
    e = std::move(s.m_Pool.front());
    s.m_Pool.pop_front();
  } else {
    e = std::make_shared<Event>();
  }
  e->Id = ++s.m_EventCount;
  if (func) {
    e->Function = std::move(func);
  } else {
    e->ArgFunction = std::move(argFunc);
    e->Arguments = std::move(args);
  }
  const float now = Now();
  e->StartTime = now;
  e->DueTime = now + delay;
  e->Interval = interval;
  e->LifeTime = 0;
  // A negative count becomes 0, which Run treats as endless.
  e->Iterations = std::max(iterations, 0);
  e->Paused = false;
  // A pooled event may have been visited earlier in the current walk. With its old mark Walk would
  // take it for the end of a full pass and stop early.
  e->visitedInWalk = 0;
  // The event must be in the list before SetId runs, since SetId finds it there by id.
  s.m_Active.push_back(e);

  if (timerHandle) {
    if (timerHandle->Active()) timerHandle->Cancel();  // one handle, one pending event
    timerHandle->SetId(e->Id);
  }
}

// ---- cancelling and tools

void QvTimer::CancelEvent(Event& e) {
  e.Id = 0;
  e.DueTime = 0;
}

void QvTimer::CancelAll() {
  auto& active = S().m_Active;
  for (size_t i = active.size(); i-- > 0;) CancelEvent(*active[i]);
}

// Unnamed function objects all carry the name "delegate", so passing that name cancels every one
// of them.
void QvTimer::CancelAll(const std::string& methodName) {
  auto& active = S().m_Active;
  for (size_t i = active.size(); i-- > 0;)
    if (active[i]->Id != 0 && NameOf(*active[i]) == methodName) CancelEvent(*active[i]);
}

void QvTimer::DestroyAll() {
  State& s = S();
  // A handle may outlive its event: the event lets go of its function, which often holds
  // the handle's owner. The one being called keeps its own until its run is over.
  std::vector<std::shared_ptr<Event>> dropped;
  // The lists are emptied before any function is released. Releasing one can run destructors that
  // schedule or cancel, and those then work on fresh lists, not on the one being looped over.
  dropped.swap(s.m_Active);
  dropped.insert(dropped.end(), s.m_Pool.begin(), s.m_Pool.end());
  s.m_Pool.clear();
  for (auto& e : dropped) {
    e->Id = 0;
    if (e.get() == s.running) continue;
    e->Function = nullptr;
    e->ArgFunction = nullptr;
    e->Arguments.reset();
  }
}

QvTimer::Stats QvTimer::EditorGetStats() {
  const State& s = S();
  Stats stats;
  // Cancelled events that the walk has not reached yet are still counted as active.
  stats.Active = static_cast<int>(s.m_Active.size());
  stats.Inactive = static_cast<int>(s.m_Pool.size());
  stats.Created = stats.Active + stats.Inactive;
  return stats;
}

std::string QvTimer::EditorGetMethodInfo(int eventIndex) {
  const auto& active = S().m_Active;
  if (eventIndex < 0 || static_cast<size_t>(eventIndex) >= active.size()) return "Argument out of range.";
  return InfoOf(*active[eventIndex]);
}

int QvTimer::EditorGetMethodId(int eventIndex) {
  const auto& active = S().m_Active;
  if (eventIndex < 0 || static_cast<size_t>(eventIndex) >= active.size()) return 0;
  return active[eventIndex]->Id;
}

std::string QvTimer::NameOf(const Event& e) {
  if (e.Function) return e.Function.name();
  if (e.ArgFunction) return e.ArgFunction.name();
  return {};
}

std::string QvTimer::InfoOf(const Event& e) {
  const std::string name = NameOf(e);
  if (name.empty()) return "(function = null)";
  return name + "(" + (e.Arguments.has_value() ? ArgumentsText(e.Arguments) : std::string()) + ")";
}

// Ids repeat after this, yet older handles stay inactive: each compares with its own event, whose
// Id DestroyAll has set to 0.
void QvTimer::ResetForTests() {
  DestroyAll();
  State& s = S();
  if (eng::GameObject* root = s.m_MainObject.get()) eng::Object::DestroyImmediate(root);
  s.m_MainObject = nullptr;
  s.m_EventCount = 0;
  s.m_EventBatch = 0;
  s.m_EventIterator = 0;
  s.ignoreTimeScale = nullptr;
}

// ---- the walk

void QvTimer::Awake() {
  // One walk per frame: only the component on the root object works.
  wasAddedCorrectly_ = S().m_MainObject && gameObject() == S().m_MainObject.get();
  if (!wasAddedCorrectly_) eng::Object::Destroy(this);
}

void QvTimer::Update() {
  // The flag keeps a rejected component idle, and the second test stops the component of a former
  // root from walking beside a new one.
  if (wasAddedCorrectly_ && gameObject() == S().m_MainObject.get()) Walk();
}

void QvTimer::Walk() {
  State& s = S();
  const float now = Now();
  const float step = Step();
  ++s.walk;
  s.m_EventBatch = 0;
  // With 1200 events the first frame visits 0 to 499, the second 500 to 999, and the third 1000 to
  // 1199 and then 0 to 299.
  while (!s.m_Active.empty() && s.m_EventBatch < MaxEventsPerFrame) {
    if (s.m_EventIterator >= s.m_Active.size()) s.m_EventIterator = 0;
    // A copy of the pointer, because the callback may empty or regrow m_Active while the event is
    // still in use.
    std::shared_ptr<Event> e = s.m_Active[s.m_EventIterator];
    if (e->visitedInWalk == s.walk) break;  // a full pass: the rest waits for the next frame
    e->visitedInWalk = s.walk;
    // The due test comes before the pause test, so Handle::Execute also runs a paused event.
    if (now >= e->DueTime || e->Id == 0) {
      Run(e);
    } else if (e->Paused) {
      // Moving the due time along with the clock keeps the remaining wait unchanged during the
      // pause.
      e->DueTime += step;
    } else {
      e->LifeTime += step;
    }
    // Also past an event that just left the list: the one that moved into its place waits.
    ++s.m_EventBatch;
    ++s.m_EventIterator;
  }
}

void QvTimer::Run(const std::shared_ptr<Event>& e) {
  if (e->Id == 0) {
    Recycle(e);
    return;
  }
  const bool hasFunction = static_cast<bool>(e->Function);
  if (!hasFunction && !e->ArgFunction) {
    eng::Console::Error("Error: (Event) Aborted event because function is null.");
    Recycle(e);
    return;
  }
  // An owner destroyed before its event: the event goes without touching it.
  if (hasFunction ? !e->Function.ownerAlive() : !e->ArgFunction.ownerAlive()) {
    Recycle(e);
    return;
  }
  State& s = S();
  // Marks the event so that DestroyAll, called from inside the callback, does not destroy the
  // function being executed. The former value is put back afterwards, which keeps a nested run
  // from clearing the outer mark.
  const Event* outer = std::exchange(s.running, e.get());
  // An exception ends only this run: it is logged, the iteration counts as used, and a repeating
  // event is scheduled again.
  try {
    if (hasFunction)
      e->Function();
    else
      e->ArgFunction(e->Arguments);
  } catch (const std::exception& ex) {
    eng::Console::Error(std::string("Error: (Event) ") + NameOf(*e) + " failed: " + ex.what());
  } catch (...) {
    eng::Console::Error("Error: (Event) " + NameOf(*e) + " failed.");
  }
  s.running = outer;
  // A count of 0 fails the first test and is never decremented, which is what makes the event
  // endless.
  if (e->Iterations > 0 && --e->Iterations == 0) {
    Recycle(e);
    return;
  }
  // Counted from this run, not from the planned time: with interval 1, an event due at 5.0 but run
  // at 5.25 is next due at 6.25. An event cancelled by its own callback also passes here, but its
  // Id of 0 sends it to Recycle on the next visit.
  e->DueTime = Now() + e->Interval;
}

void QvTimer::Recycle(const std::shared_ptr<Event>& e) {
  e->Id = 0;
  e->DueTime = 0;
  e->StartTime = 0;
  e->Function = nullptr;
  e->ArgFunction = nullptr;
  e->Arguments.reset();
  e->CancelOnLoad = true;
  State& s = S();
  auto& active = s.m_Active;
  // Looked up only after the functions are released, since destroying captures can change the
  // list. Usually the event is at the walk's position; the search covers a list that changed
  // meanwhile.
  auto it = s.m_EventIterator < active.size() && active[s.m_EventIterator] == e
                ? active.begin() + static_cast<std::ptrdiff_t>(s.m_EventIterator)
                : std::find(active.begin(), active.end(), e);
  if (it == active.end()) return;  // dropped by DestroyAll meanwhile
  active.erase(it);
  s.m_Pool.push_back(e);
}

// ---- handles

bool QvTimer::Handle::Active() const { return m_Event && m_Id != 0 && m_Event->Id == m_Id; }

void QvTimer::Handle::Cancel() {
  if (!Active()) return;
  CancelEvent(*m_Event);
  m_Id = 0;
}

void QvTimer::Handle::Execute() {
  if (Active()) m_Event->DueTime = Now();
}

bool QvTimer::Handle::Paused() const { return Active() && m_Event->Paused; }

void QvTimer::Handle::SetPaused(bool paused) {
  if (Active()) m_Event->Paused = paused;
}

// Binding to another id does not cancel the event bound before, which is why Schedule cancels it
// first. If no event has the id, the handle keeps the number but stays inactive.
void QvTimer::Handle::SetId(int id) {
  if (id == 0) {
    // Only a live binding cancels: a stale one must not reach the event's new schedule.
    if (Active()) CancelEvent(*m_Event);
    m_Id = 0;
    Unbind();
    return;
  }
  m_Id = id;
  Unbind();
  const auto& active = S().m_Active;
  // New events sit at the end, so searching backwards finds a just scheduled one first.
  for (size_t i = active.size(); i-- > 0;) {
    if (active[i]->Id != id) continue;
    m_Event = active[i];
    // Copies, so IterationsTotal and TimeOfFirstIteration still answer after the event is gone.
    // Binding to an event that has already run records the count and due time it has at that
    // moment.
    m_StartIterations = m_Event->Iterations;
    m_FirstDueTime = m_Event->DueTime;
    return;
  }
  eng::Console::Error("Error: (Handle) Failed to assign event with Id '" + std::to_string(id) + "'.");
}

float QvTimer::Handle::TimeOfInitiation() const { return Active() ? m_Event->StartTime : 0; }
float QvTimer::Handle::TimeOfNextIteration() const { return Active() ? m_Event->DueTime : 0; }
float QvTimer::Handle::TimeUntilNextIteration() const { return Active() ? m_Event->DueTime - Now() : 0; }

float QvTimer::Handle::DurationLeft() const {
  if (!Active()) return 0;
  // With 3 iterations left, an interval of 2 and the next run in 1 second, this gives 1 + 2 * 2 =
  // 5.
  return TimeUntilNextIteration() + m_Event->Interval * static_cast<float>(m_Event->Iterations - 1);
}

float QvTimer::Handle::TimeOfLastIteration() const { return Active() ? Now() + DurationLeft() : 0; }

float QvTimer::Handle::Delay() const {
  const double start = Active() ? m_Event->StartTime : 0.0;
  // Rounding to milliseconds removes float error: a delay of 0.1 set at time 100 is stored as
  // about 100.099998, and the difference comes back as 0.1.
  return static_cast<float>(std::nearbyint((static_cast<double>(m_FirstDueTime) - start) * 1000.0) / 1000.0);
}

float QvTimer::Handle::DurationTotal() const {
  return Delay() + static_cast<float>(m_StartIterations) * (m_StartIterations > 1 ? Interval() : 0.0f);
}

float QvTimer::Handle::Duration() const { return Active() ? m_Event->LifeTime : 0; }
float QvTimer::Handle::Interval() const { return Active() ? m_Event->Interval : 0; }
int QvTimer::Handle::IterationsLeft() const { return Active() ? m_Event->Iterations : 0; }
std::string QvTimer::Handle::MethodName() const { return Active() ? NameOf(*m_Event) : std::string(); }
std::string QvTimer::Handle::MethodInfo() const { return Active() ? InfoOf(*m_Event) : std::string(); }
bool QvTimer::Handle::CancelOnLoad() const { return Active() ? m_Event->CancelOnLoad : true; }

void QvTimer::Handle::SetCancelOnLoad(bool value) {
  if (!Active()) {
    eng::Console::Warning("Warning: (Handle) Tried to set CancelOnLoad on inactive timer handle.");
    return;
  }
  m_Event->CancelOnLoad = value;
}

}  // namespace Kel
