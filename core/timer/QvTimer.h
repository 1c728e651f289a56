#pragma once
#include <any>
#include <functional>
#include <memory>
#include <string>

#include "core/timer/TimerCallback.h"
#include "engine/object/Ref.h"
#include "engine/scene/Behaviour.h"

namespace Kel {

// Timed callbacks on the main thread: once, a number of times or for ever (iterations 0).
// An interval of -1 takes the delay. Events are pooled and reused under fresh ids (from 1,
// never given twice), so a Handle of a finished or cancelled event stays inactive and can
// never touch someone else's schedule. Each frame the component on the persistent object
// "Timers" walks the active events in scheduling order, at most 500 visits and at most one
// visit per event, carrying its position over to the next frame.
//
// Loading a scene cancels nothing; an owner that may go first keeps a Handle and cancels
// it, or binds the callback to itself (TimerCallback(owner, &T::Method, "Method")).
class QvTimer : public eng::Behaviour {
  ENG_TYPE(QvTimer, eng::Behaviour)
  struct Event;
  struct State;
  static State& S();
  static bool IgnoresTimeScale();

 public:
  using Callback = TimerCallback<>;
  using ArgCallback = TimerCallback<const std::any&>;

  static constexpr int MaxEventsPerFrame = 500;

  // Owned by the caller; binds to at most one pending event.
  class Handle {
   public:
    bool Active() const;
    void Cancel();
    // Makes the event due now: it runs at the walk's next visit.
    void Execute();
    bool Paused() const;
    void SetPaused(bool paused);
    int Id() const { return m_Id; }
    // Binds to the active event with that id (0 cancels the bound event).
    void SetId(int id);
    float TimeOfInitiation() const;
    float TimeOfFirstIteration() const { return m_FirstDueTime; }
    float TimeOfNextIteration() const;
    float TimeUntilNextIteration() const;
    float DurationLeft() const;
    float TimeOfLastIteration() const;
    float Delay() const;
    float DurationTotal() const;
    float Duration() const;
    float Interval() const;
    int IterationsLeft() const;
    int IterationsTotal() const { return m_StartIterations; }
    std::string MethodName() const;
    std::string MethodInfo() const;
    bool CancelOnLoad() const;
    void SetCancelOnLoad(bool value);

   private:
    friend class QvTimer;
    void Unbind() { m_Event.reset(); }
    std::shared_ptr<Event> m_Event;
    int m_Id = 0;
    int m_StartIterations = 1;
    float m_FirstDueTime = 0;
  };

  struct Stats {
    int Created = 0;
    int Inactive = 0;
    int Active = 0;
  };

  static void In(float delay, Callback callback, Handle* timerHandle = nullptr);
  static void In(float delay, Callback callback, int iterations, Handle* timerHandle = nullptr);
  static void In(float delay, Callback callback, int iterations, float interval, Handle* timerHandle = nullptr);
  static void In(float delay, ArgCallback callback, std::any arguments, Handle* timerHandle = nullptr);
  static void In(float delay, ArgCallback callback, std::any arguments, int iterations,
                 Handle* timerHandle = nullptr);
  static void In(float delay, ArgCallback callback, std::any arguments, int iterations, float interval,
                 Handle* timerHandle = nullptr);
  // A do-nothing run in 3,650 days: keeps the handle active so it can be read and paused.
  static void Start(Handle* timerHandle);

  static void CancelAll();
  static void CancelAll(const std::string& methodName);
  // Drops every event at once; none of them runs again.
  static void DestroyAll();

  static Stats EditorGetStats();
  static std::string EditorGetMethodInfo(int eventIndex);
  static int EditorGetMethodId(int eventIndex);

  // Where the clock comes from: scaled game time unless the selector answers true
  // (the time utility's ignoreTimeScale).
  static void SetIgnoreTimeScaleSelector(std::function<bool()> selector);
  static eng::GameObject* mainObject();
  static int eventCount();  // the last id given
  // Drops every event and the root object, and starts ids from 1 again.
  static void ResetForTests();

  bool WasAddedCorrectly() const { return wasAddedCorrectly_; }
  void Awake() override;
  void Update() override;

 private:
  static void Schedule(float time, Callback func, ArgCallback argFunc, std::any args, Handle* timerHandle,
                       int iterations, float interval);
  static float Now();
  static float Step();
  static void Walk();
  static void Run(const std::shared_ptr<Event>& e);
  static void Recycle(const std::shared_ptr<Event>& e);
  static void CancelEvent(Event& e);
  static std::string NameOf(const Event& e);
  static std::string InfoOf(const Event& e);

  bool wasAddedCorrectly_ = false;
};

}  // namespace Kel
